/*
 * Renders notes by adding their samples to a shared float buffer. Each sample passes through
 * pitch, waveform, optional low-pass filter and envelope in turn. Since addNote() adds to what is
 * there, notes mix and their sum may exceed 1, so clampSamples() belongs after the last note.
 */
#include "platform/synth.h"

#include <algorithm>
#include <cmath>

#include "platform/assets.h"

namespace sr {

namespace {

constexpr float kRate = static_cast<float>(AssetLibrary::kSampleRate);
constexpr float kTwoPi = 6.28318530717958647692f;

// With attack 0.1, decay 0.2 and sustain 0.5, the level at 0.2 s is 0.75. If the note is let go
// there with a release of 0.1, the level at 0.25 s is 0.375. A zero attack or decay skips its
// branch, so nothing is divided by zero.
float envelopeAt(float t, float held, const Voice& v) {
    float level;
    if (t < v.attack) level = t / v.attack;
    else if (t < v.attack + v.decay) level = 1 - (1 - v.sustain) * (t - v.attack) / v.decay;
    else level = v.sustain;
    if (t >= held) {
        // The release starts from whatever level the note had reached when it was let go.
        const float atRelease = held < v.attack ? held / v.attack
                                : held < v.attack + v.decay ? 1 - (1 - v.sustain) * (held - v.attack) / v.decay
                                                            : v.sustain;
        level = v.release <= 0 ? 0 : atRelease * std::max(0.0f, 1 - (t - held) / v.release);
    }
    return level;
}

// A frequency factor: 12 doubles the pitch and -12 halves it.
float semitones(float s) { return std::exp2(s / 12.0f); }

}  // namespace

std::size_t noteSamples(const Note& note, const Voice& voice) {
    return static_cast<std::size_t>(std::ceil((note.held + voice.release) * kRate));
}

void addNote(std::vector<float>& out, std::size_t start, const Note& note, const Voice& v, bool wrap) {
    if (out.empty()) return;
    const std::size_t count = noteSamples(note, v);
    float phase = 0;
    float filtered = 0;
    float held = 0;
    // The shifts below would keep a zero state at zero for good, so 1 stands in for it.
    std::uint32_t noise = v.seed ? v.seed : 1;
    float filterCoefficient = 1;
    const bool filter = v.lowpassStart > 0;
    const float length = std::max(1e-6f, note.held + v.release);
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        float frequency = note.frequency;
        // Glides from no bend to the full bend over bendTime, then stays there.
        if (v.bend != 0) frequency *= semitones(v.bend * std::min(1.0f, t / std::max(1e-6f, v.bendTime)));
        if (v.vibratoDepth != 0) frequency *= semitones(v.vibratoDepth * std::sin(kTwoPi * v.vibratoRate * t));
        if (note.jumpAt >= 0 && t >= note.jumpAt) frequency *= note.jumpFactor;

        float sample = 0;
        switch (v.wave) {
            case Wave::Square: sample = phase < v.duty ? 1.0f : -1.0f; break;
            case Wave::Triangle: sample = 4 * std::fabs(phase - 0.5f) - 1; break;
            case Wave::Saw: sample = 2 * phase - 1; break;
            case Wave::Sine: sample = std::sin(kTwoPi * phase); break;
            case Wave::Noise: sample = held; break;
        }
        // Phase is accumulated rather than computed from t, so a change of frequency does not make
        // the wave jump.
        phase += frequency / kRate;
        if (phase >= 1) {
            phase -= std::floor(phase);
            // Noise takes a new value once per wave cycle, so the frequency sets its coarseness.
            // The low 16 bits map 0 to -1 and 65535 to 1.
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            held = static_cast<float>(noise & 0xFFFF) / 32767.5f - 1;
        }
        if (filter) {
            // Refreshed every 32 samples to spare the exponential; sample 0 sets it before its
            // first use.
            if (i % 32 == 0) {
                const float cutoff = v.lowpassStart + (v.lowpassEnd - v.lowpassStart) * std::min(1.0f, t / length);
                filterCoefficient = 1 - std::exp(-kTwoPi * std::max(10.0f, cutoff) / kRate);
            }
            filtered += filterCoefficient * (sample - filtered);
            sample = filtered;
        }
        std::size_t at = start + i;
        if (at >= out.size()) {
            // With wrap, a tail past the end continues at the start: in a buffer of 1000, position
            // 1005 becomes 5.
            if (!wrap) break;
            at %= out.size();
        }
        out[at] += sample * v.volume * envelopeAt(t, note.held, v);
    }
}

void clampSamples(std::vector<float>& samples) {
    for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
}

}  // namespace sr
