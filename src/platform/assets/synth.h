#pragma once
#include <cstdint>
#include <vector>

namespace sr {

// Our small synthesiser: one oscillator with an envelope, a pitch bend, vibrato and a
// low-pass filter. Sound effects are layers of voices; music is notes played on voices.
// Noise holds a random level for each period of its pitch; crackle fires short sparks at
// random moments, its pitch of them a second on average.
enum class Wave { Square, Triangle, Saw, Sine, Noise, Crackle };

struct Voice {
    Wave wave = Wave::Square;
    float duty = 0.5f;  // share of the period a square wave is high
    float volume = 0.5f;
    float attack = 0.005f;  // seconds to full level
    float decay = 0.05f;    // seconds from full level down to the sustain level
    float sustain = 0.7f;   // level held until the note is released
    float release = 0.05f;  // seconds from the release down to silence
    float bend = 0;         // semitones the pitch moves over bendTime (negative falls)
    float bendTime = 0.1f;
    float vibratoRate = 0;   // Hz
    float vibratoDepth = 0;  // semitones
    float lowpassStart = 0;  // cutoff in Hz at the start of the note; 0 leaves the sound unfiltered
    float lowpassEnd = 0;    // cutoff at the end of the note
    std::uint32_t seed = 1;  // noise generator start, so every render is the same
};

// A note: held for `held` seconds, then released. `jumpAt`/`jumpFactor` multiply the pitch once
// at that time (a second note).
struct Note {
    float frequency = 440;
    float held = 0.1f;
    float jumpAt = -1;
    float jumpFactor = 1;
};

// Samples a note lasts: held time plus release.
std::size_t noteSamples(const Note& note, const Voice& voice);

// A note played from its start, its samples added in pieces of any size: the same samples
// whatever the pieces. The voice must outlast the player.
class NotePlayer {
public:
    NotePlayer(const Note& note, const Voice& voice);
    std::size_t samplesLeft() const { return count_ - done_; }
    // Adds the next min(n, samplesLeft()) samples into out[0..].
    void addTo(float* out, std::size_t n);
    // Moves on by `n` samples without adding them anywhere.
    void skip(std::size_t n);

private:
    template <Wave W>
    void run(float* out, std::size_t n);

    Note note_;
    const Voice* voice_;
    std::size_t count_, done_ = 0;
    // The oscillator, the filter and the controls of the current block of samples.
    float phase_ = 0, held_ = 0;
    std::uint32_t noise_;
    float filtered_ = 0, increment_ = 0, filterCoefficient_ = 1, level_ = 0, levelStep_ = 0;
};

// Adds one note into `out` from sample `start`. Samples past the end of `out` wrap to its start
// when `wrap` is set (seamless loops) and are dropped otherwise.
void addNote(std::vector<float>& out, std::size_t start, const Note& note, const Voice& voice, bool wrap);

// Limits a mix to -1..1.
void clampSamples(std::vector<float>& samples);

}  // namespace sr
