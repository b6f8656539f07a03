/*
 * Turns the sound files' text into entries the library can render later. readSounds() finds a
 * header and passes the block to readEffect() or readMusic(), which read keys up to the next
 * header and return its line, where the outer loop goes on. Values are checked while loading, but
 * mixing waits: an effect is stored as a closure over its layers, music as lists of notes timed in
 * beats. Both kinds read their voice settings through readVoiceKey().
 */
#include "platform/assets/asset_sounds.h"

#include <cmath>
#include <set>

#include "platform/assets/music_stream.h"
#include "platform/assets/synth.h"

namespace sr {

namespace {

constexpr float kRate = static_cast<float>(AssetLibrary::kSampleRate);

bool isHeader(std::string_view key) { return key == "effect" || key == "music"; }

// Voice keys shared by effect layers and music tracks; false when the key is not one of them.
bool readVoiceKey(const WordReader& w, Voice& v) {
    const std::string_view key = w.key();
    if (key == "wave") {
        w.expectValues(1, "square, triangle, saw, sine, noise or crackle");
        const std::string_view name = w.word(1);
        if (name == "square")
            v.wave = Wave::Square;
        else if (name == "triangle")
            v.wave = Wave::Triangle;
        else if (name == "saw")
            v.wave = Wave::Saw;
        else if (name == "sine")
            v.wave = Wave::Sine;
        else if (name == "noise")
            v.wave = Wave::Noise;
        else if (name == "crackle")
            v.wave = Wave::Crackle;
        else
            w.fail("'wave' expects square, triangle, saw, sine, noise or crackle, not '" + std::string(name) + "'");
    } else if (key == "duty") {
        w.expectValues(1, "the share of the period that is high, 0.05 to 0.95");
        v.duty = w.number(1, 0.05f, 0.95f);
    } else if (key == "volume") {
        w.expectValues(1, "a level from 0 to 1");
        v.volume = w.number(1, 0, 1);
    } else if (key == "envelope") {
        w.expectValues(4, "attack, decay, sustain level and release");
        // Attack and decay have a lower limit above zero, while release may be 0 for a note that
        // ends at once.
        v.attack = w.number(1, 0.0005f, 10);
        v.decay = w.number(2, 0.0005f, 10);
        v.sustain = w.number(3, 0, 1);
        v.release = w.number(4, 0, 10);
    } else if (key == "bend") {
        w.expectValues(2, "semitones and the seconds they take");
        v.bend = w.number(1, -96, 96);
        v.bendTime = w.number(2, 0.001f, 10);
    } else if (key == "vibrato") {
        w.expectValues(2, "a rate in Hz and a depth in semitones");
        v.vibratoRate = w.number(1, 0, 50);
        v.vibratoDepth = w.number(2, 0, 12);
    } else if (key == "lowpass") {
        w.expectValues(2, "the cutoff in Hz at the start and at the end");
        v.lowpassStart = w.number(1, 20, 22000);
        v.lowpassEnd = w.number(2, 20, 22000);
    } else if (key == "seed") {
        w.expectValues(1, "a whole number");
        v.seed = static_cast<std::uint32_t>(w.integer(1, 1, 1 << 30));
    } else {
        // The error is left to the caller, which can then list the keys its own kind of block
        // accepts.
        return false;
    }
    return true;
}

// One voice of an effect as it is read. A length or frequency of 0 means the key has not been
// given yet, which prepareEffect() reports with the layer's line.
struct Layer {
    Voice voice;
    Note note{0};
    float length = 0;
    float pitchEnd = 0;
    // Samples from the start of the effect to the start of this layer.
    std::size_t start = 0;
    int line = 0;
};

// Checks the layers and turns their pitch glides into bends; the samples the effect lasts.
std::size_t prepareEffect(const AssetText& file, int headerLine, std::vector<Layer>& layers) {
    std::size_t total = 0;
    for (Layer& layer : layers) {
        if (layer.length <= 0) file.fail(layer.line, "this layer needs 'length' in seconds");
        if (layer.note.frequency <= 0) file.fail(layer.line, "this layer needs 'pitch' (start and end in Hz)");
        // The glide from the start to the end pitch is a bend over the held part of the sound.
        layer.note.held = std::max(0.0f, layer.length - layer.voice.release);
        if (layer.pitchEnd > 0 && layer.pitchEnd != layer.note.frequency) {
            // An octave is a factor of 2 and 12 semitones, so 440 to 880 Hz bends by 12 and 880 to
            // 220 Hz by -24.
            layer.voice.bend = 12 * std::log2(layer.pitchEnd / layer.note.frequency);
            // The glide takes the layer's full length and replaces the values of a 'bend' key.
            // With equal start and end pitches that key keeps its effect.
            layer.voice.bendTime = layer.length;
        }
        // The effect lasts until its latest layer has ended, not for the sum of the layers.
        total = std::max(total, layer.start + noteSamples(layer.note, layer.voice));
    }
    if (layers.empty()) file.fail(headerLine, "an effect needs at least one layer");
    return total;
}

SoundSamples renderEffect(const std::vector<Layer>& layers, std::size_t total) {
    // `total` must come from prepareEffect() for these same layers, so that the buffer reaches to
    // the end of the last one.
    std::vector<float> mix(total, 0);
    for (const Layer& layer : layers) addNote(mix, layer.start, layer.note, layer.voice, false);
    // Layers are summed and can pass full level together, so clamping comes after the last of
    // them.
    clampSamples(mix);
    return stereoSamples(mix, false);
}

int readEffect(const AssetText& file, int line, AssetLibrary::SoundRender& out) {
    const int header = line;
    // The first layer exists without a 'layer' key, and its errors point at the header. A 'layer'
    // line therefore begins the second or a later one; written directly under the header it leaves
    // the first without a length, which is an error.
    std::vector<Layer> layers(1);
    layers.back().line = header;
    for (++line; line <= file.lineCount(); ++line) {
        if (isBlank(file.line(line)) || isComment(file.line(line))) continue;
        WordReader w(file, line);
        if (isHeader(w.key())) break;
        Layer& layer = layers.back();
        if (w.key() == "layer") {
            w.expectValues(0, "nothing after it");
            // Growing the vector can move the layers, so the reference above is not used after
            // this and is taken anew for each line.
            layers.emplace_back().line = line;
        } else if (w.key() == "length") {
            w.expectValues(1, "seconds");
            layer.length = w.number(1, 0.001f, 30);
        } else if (w.key() == "pitch") {
            w.expectValues(2, "the start and the end frequency in Hz");
            layer.note.frequency = w.number(1, 1, 20000);
            layer.pitchEnd = w.number(2, 1, 20000);
        } else if (w.key() == "start") {
            w.expectValues(1, "seconds after the start of the effect");
            // Seconds become a sample position: 0.25 s is 0.25 * 44100 = 11025.
            layer.start = static_cast<std::size_t>(std::lround(w.number(1, 0, 30) * kRate));
        } else if (w.key() == "jump") {
            w.expectValues(2, "a time in seconds and a pitch factor");
            layer.note.jumpAt = w.number(1, 0, 30);
            layer.note.jumpFactor = w.number(2, 0.01f, 100);
        } else if (!readVoiceKey(w, layer.voice)) {
            w.fail(
                "expected an effect key: layer, length, start, pitch, jump, wave, duty, volume, envelope, bend, "
                "vibrato, lowpass or seed");
        }
    }
    // Checking here, not in the closure, makes a mistake in the file fail the load. It also has to
    // happen before the layers are moved into the closure.
    const std::size_t total = prepareEffect(file, header, layers);
    out = [layers = std::move(layers), total](std::stop_token) { return renderEffect(layers, total); };
    return line;
}

// A track as it is read: the notes so far and where the next one starts.
struct TrackReading {
    MusicPiece::Track track;
    float defaultBeats = 1;
    float beats = 0;
    int line = 0;
    std::string name;
};

// Appends the notes from word `first` on, `times` times over. Each note starts where the one
// before it ended, also across several lines of the same track.
void readNotes(const WordReader& w, std::size_t first, int times, TrackReading& reading) {
    for (int n = 0; n < times; ++n) {
        for (std::size_t i = first; i < w.count(); ++i) {
            const std::string_view token = w.word(i);
            const std::size_t colon = token.find(':');
            float beats = reading.defaultBeats;
            // In "C4+E4:2" the colon stands at 5, so the length is 2 beats and the pitches are
            // "C4+E4". Without a colon the default length stays.
            if (colon != std::string_view::npos && !parseFloat(token.substr(colon + 1), beats)) {
                w.fail("'" + std::string(token) + "': the length after ':' must be a number of beats");
            }
            if (beats <= 0) w.fail("'" + std::string(token) + "': a note lasts more than 0 beats");
            MusicPiece::Hit hit{reading.beats, beats, {}};
            const std::string_view pitches = token.substr(0, colon);
            // A rest is stored as a hit without frequencies and still moves the time on.
            if (pitches != "r") {
                std::size_t start = 0;
                // For "C4+E4" the start goes 0, 3, 6 and the loop ends past size 5. Because of the
                // <=, a '+' at the end yields an empty name, which noteFrequency() refuses.
                while (start <= pitches.size()) {
                    const std::size_t plus = std::min(pitches.find('+', start), pitches.size());
                    float hz = 0;
                    if (!noteFrequency(pitches.substr(start, plus - start), hz)) {
                        w.fail("'" + std::string(token) +
                               "' is not a note: use names like C4, F#3 or Bb5 "
                               "(joined by '+' for a chord), 'r' for a rest, and ':beats' for the length");
                    }
                    hit.frequencies.push_back(hz);
                    start = plus + 1;
                }
            }
            reading.track.hits.push_back(std::move(hit));
            reading.beats += beats;
        }
    }
}

int readMusic(const AssetText& file, int line, MusicPiece& piece) {
    const int header = line;
    float tempo = 0, master = 1;
    bool& loops = piece.loops;
    std::vector<TrackReading> tracks;
    for (++line; line <= file.lineCount(); ++line) {
        if (isBlank(file.line(line)) || isComment(file.line(line))) continue;
        WordReader w(file, line);
        if (isHeader(w.key())) break;
        if (w.key() == "track") {
            w.expectValues(1, "a track name");
            TrackReading& t = tracks.emplace_back();
            t.line = line;
            t.name = std::string(w.word(1));
        } else if (tracks.empty()) {
            // Until the first track, 'volume' is the level of the whole piece. After it, the same
            // word reaches readVoiceKey() and sets that track alone, so header keys must come
            // first.
            if (w.key() == "tempo") {
                w.expectValues(1, "beats per minute");
                tempo = w.number(1, 20, 400);
            } else if (w.key() == "loop") {
                w.expectValues(1, "yes or no");
                if (w.word(1) != "yes" && w.word(1) != "no") w.fail("'loop' expects yes or no");
                loops = w.word(1) == "yes";
            } else if (w.key() == "volume") {
                w.expectValues(1, "a level from 0 to 1");
                master = w.number(1, 0, 1);
            } else {
                w.fail("expected 'tempo', 'loop', 'volume' or the first 'track'");
            }
        } else if (w.key() == "notes") {
            readNotes(w, 1, 1, tracks.back());
        } else if (w.key() == "repeat") {
            // Word 1 is the count and the notes begin at word 2: "repeat 4 C4 E4" adds 8 hits.
            readNotes(w, 2, w.integer(1, 1, 256), tracks.back());
        } else if (w.key() == "step") {
            w.expectValues(1, "the default note length in beats");
            // Applies to the note lines below it, as lengths are fixed when a note is read.
            tracks.back().defaultBeats = w.number(1, 0.01f, 64);
        } else if (w.key() == "pan") {
            w.expectValues(1, "a place from -1 (left) to 1 (right)");
            tracks.back().track.pan = w.number(1, -1, 1);
        } else if (!readVoiceKey(w, tracks.back().track.voice)) {
            w.fail(
                "expected a track key: notes, repeat, step, pan, wave, duty, volume, envelope, bend, vibrato, "
                "lowpass or seed");
        }
    }
    // 0 can only mean that the key is missing, since a given tempo is at least 20.
    if (tempo == 0) file.fail(header, "music needs a 'tempo'");
    if (tracks.empty()) file.fail(header, "music needs at least one 'track'");
    const float beats = tracks.front().beats;
    for (const TrackReading& t : tracks) {
        if (t.beats == 0) file.fail(t.line, "track '" + t.name + "' has no notes");
        // The piece's length is taken from the first track, so the others must match it. The small
        // tolerance absorbs rounding in summed lengths such as thirds of a beat.
        if (std::fabs(t.beats - beats) > 1e-3f) {
            file.fail(t.line, "track '" + t.name + "' lasts " + std::to_string(t.beats) + " beats, but track '" +
                                  tracks.front().name + "' lasts " + std::to_string(beats));
        }
    }
    piece.secondsPerBeat = 60.0f / tempo;
    // At tempo 120 a beat lasts 0.5 s, so 16 beats are 8 s or 352800 samples.
    piece.length = static_cast<std::size_t>(std::lround(beats * piece.secondsPerBeat * kRate));
    // A piece that ends gets room for the longest release, so its last notes can fade: 0.25 s adds
    // 11025 samples. A loop gets none, which keeps its repeat on the beat.
    if (!loops) {
        float tail = 0;
        for (const TrackReading& t : tracks) tail = std::max(tail, t.track.voice.release);
        piece.length += static_cast<std::size_t>(std::ceil(tail * kRate));
    }
    for (TrackReading& t : tracks) {
        // The piece keeps no level of its own, so it is multiplied into each track: 0.5 of a track
        // at 0.8 gives 0.4.
        t.track.voice.volume *= master;
        piece.tracks.push_back(std::move(t.track));
    }
    return line;
}

}  // namespace

// Accepts a letter A to G, an optional '#' or 'b', and an octave digit 0 to 8. `hz` is left
// untouched when the name is refused.
bool noteFrequency(std::string_view name, float& hz) {
    static constexpr int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    // At least two characters are needed before name[1] may be read below.
    if (name.size() < 2 || name.size() > 3 || name[0] < 'A' || name[0] > 'G') return false;
    int step = kSteps[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#')
        ++step, ++i;
    else if (name[i] == 'b')
        --step, ++i;
    // Exactly one character must remain, the octave. "C#" is refused by the length test before
    // name[2] would be read.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return false;
    const int octave = name[i] - '0';
    // Counts semitones from A4, where A is step 9: C4 gives -9, about 261.6 Hz, and Bb5 gives 12 +
    // 10 - 9 = 13, about 932.3 Hz. A flat C goes to step -1, so Cb4 equals B3.
    const int fromA4 = (octave - 4) * 12 + step - 9;
    hz = 440.0f * std::exp2(static_cast<float>(fromA4) / 12.0f);
    return true;
}

void readSounds(const AssetText& file, AssetLibrary& into) {
    int line = 1;
    while (line <= file.lineCount()) {
        if (isBlank(file.line(line)) || isComment(file.line(line))) {
            ++line;
            continue;
        }
        WordReader w(file, line);
        if (!isHeader(w.key()) || w.count() != 2) file.fail(line, "expected 'effect NAME' or 'music NAME'");
        const std::string name(w.word(1));
        // The library is asked, not a list for this file, so a name may not repeat across files
        // either.
        if (into.hasSound(name)) file.fail(line, "sound '" + name + "' is already defined");
        if (w.key() == "effect") {
            AssetLibrary::SoundRender render;
            // The returned line is the next header or one past the end, so it is not advanced
            // again here.
            line = readEffect(file, line, render);
            into.addSound(name, std::move(render));
        } else {
            // Shared because the library's render closure and its streams both keep hold of the
            // piece.
            auto piece = std::make_shared<MusicPiece>();
            line = readMusic(file, line, *piece);
            into.addMusic(name, std::move(piece));
        }
    }
}

}  // namespace sr
