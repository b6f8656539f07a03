#include "platform/assets/synth.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/assets/assets.h"

namespace sr {

namespace {

constexpr float kRate = static_cast<float>(AssetLibrary::kSampleRate);
constexpr float kTwoPi = 6.28318530717958647692f;

float envelopeAt(float t, float held, const Voice& v) {
    float level;
    if (t < v.attack)
        level = t / v.attack;
    else if (t < v.attack + v.decay)
        level = 1 - (1 - v.sustain) * (t - v.attack) / v.decay;
    else
        level = v.sustain;
    if (t >= held) {
        // The release starts from whatever level the note had reached when it was let go.
        const float atRelease = held < v.attack             ? held / v.attack
                                : held < v.attack + v.decay ? 1 - (1 - v.sustain) * (held - v.attack) / v.decay
                                                            : v.sustain;
        level = v.release <= 0 ? 0 : atRelease * std::max(0.0f, 1 - (t - held) / v.release);
    }
    return level;
}

constexpr std::size_t kControlSamples = 32;
constexpr std::size_t kSineSize = 4096;

float semitones(float s) { return std::exp2(s / 12.0f); }

const std::array<float, kSineSize>& sineTable() {
    static const std::array<float, kSineSize> table = [] {
        std::array<float, kSineSize> t{};
        for (std::size_t i = 0; i < kSineSize; ++i) t[i] = std::sin(kTwoPi * static_cast<float>(i) / kSineSize);
        return t;
    }();
    return table;
}

}  // namespace

std::size_t noteSamples(const Note& note, const Voice& voice) {
    // The small allowance keeps float rounding from adding a sample to an exact length.
    return static_cast<std::size_t>(std::ceil((note.held + voice.release) * kRate - 1e-3f));
}

namespace {

// The correction that turns a step of 2 at phase 0 into a band-limited one (PolyBLEP): without
// it a square or saw wave's steps fold harmonics above half the sample rate back down, which is
// heard as a rough, off-key hiss on high notes. `step` is the phase advance per sample.
float polyBlep(float phase, float step) {
    if (phase < step) {
        const float t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const float t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

// How much of a crackle's spark is left after each sample: a click of a few samples.
constexpr float kSparkFade = 0.6f;

struct Oscillator {
    float phase = 0;
    float held = 0;
    std::uint32_t noise = 1;

    std::uint32_t nextNoise() {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        return noise;
    }

    // One sample of the wave, then a step of `increment` periods.
    template <Wave W>
    float next(float increment, float duty) {
        if constexpr (W == Wave::Crackle) {
            // Sparks at random moments, `increment` of them a sample on average, each of its own
            // size and sign.
            const std::uint32_t r = nextNoise();
            if (static_cast<float>(r & 0xFFFF) < increment * 65536) held = static_cast<float>(r >> 16) / 32767.5f - 1;
            const float sample = held;
            held *= kSparkFade;
            return sample;
        }
        const float step = std::min(increment, 0.5f);
        float sample;
        if constexpr (W == Wave::Square) {
            const float fall = phase - duty < 0 ? phase - duty + 1 : phase - duty;
            // Less the wave's mean, so thin duties carry no offset that thumps at the start and end.
            sample = (phase < duty ? 1.0f : -1.0f) + polyBlep(phase, step) - polyBlep(fall, step) - (2 * duty - 1);
        } else if constexpr (W == Wave::Triangle)
            sample = 4 * std::fabs(phase - 0.5f) - 1;
        else if constexpr (W == Wave::Saw)
            sample = 2 * phase - 1 - polyBlep(phase, step);
        else if constexpr (W == Wave::Sine)
            sample = sineTable()[static_cast<std::size_t>(phase * kSineSize) & (kSineSize - 1)];
        else
            sample = held;
        phase += increment;
        if (phase >= 1) {
            phase -= std::floor(phase);
            held = static_cast<float>(nextNoise() & 0xFFFF) / 32767.5f - 1;
        }
        return sample;
    }
};

}  // namespace

NotePlayer::NotePlayer(const Note& note, const Voice& voice)
    : note_(note), voice_(&voice), count_(noteSamples(note, voice)), noise_(voice.seed ? voice.seed : 1) {}

template <Wave W>
void NotePlayer::run(float* out, std::size_t n) {
    const Voice& v = *voice_;
    const bool filter = v.lowpassStart > 0;
    Oscillator osc{phase_, held_, noise_};
    n = std::min(n, samplesLeft());
    for (std::size_t i = 0; i < n;) {
        // Pitch, filter and envelope change slowly next to the sample rate: they are worked out
        // at the edges of short blocks, the envelope interpolated in between.
        if (done_ % kControlSamples == 0) {
            const std::size_t block = std::min(kControlSamples, count_ - done_);
            const float t = static_cast<float>(done_) / kRate;
            const float tEnd = static_cast<float>(done_ + block) / kRate;
            float frequency = note_.frequency;
            if (v.bend != 0) frequency *= semitones(v.bend * std::min(1.0f, t / std::max(1e-6f, v.bendTime)));
            if (v.vibratoDepth != 0) frequency *= semitones(v.vibratoDepth * std::sin(kTwoPi * v.vibratoRate * t));
            if (note_.jumpAt >= 0 && t >= note_.jumpAt) frequency *= note_.jumpFactor;
            increment_ = frequency / kRate;
            if (filter) {
                const float length = std::max(1e-6f, note_.held + v.release);
                const float cutoff = v.lowpassStart + (v.lowpassEnd - v.lowpassStart) * std::min(1.0f, t / length);
                filterCoefficient_ = 1 - std::exp(-kTwoPi * std::max(10.0f, cutoff) / kRate);
            }
            level_ = envelopeAt(t, note_.held, v) * v.volume;
            levelStep_ = (envelopeAt(tEnd, note_.held, v) * v.volume - level_) / static_cast<float>(block);
        }
        const std::size_t end = std::min(n, i + kControlSamples - done_ % kControlSamples);
        for (; i < end; ++i, ++done_, level_ += levelStep_) {
            float sample = osc.next<W>(increment_, v.duty);
            if (filter) {
                filtered_ += filterCoefficient_ * (sample - filtered_);
                sample = filtered_;
            }
            if (out) out[i] += sample * level_;
        }
    }
    phase_ = osc.phase;
    held_ = osc.held;
    noise_ = osc.noise;
}

void NotePlayer::addTo(float* out, std::size_t n) {
    switch (voice_->wave) {
        case Wave::Square: run<Wave::Square>(out, n); break;
        case Wave::Triangle: run<Wave::Triangle>(out, n); break;
        case Wave::Saw: run<Wave::Saw>(out, n); break;
        case Wave::Sine: run<Wave::Sine>(out, n); break;
        case Wave::Noise: run<Wave::Noise>(out, n); break;
        case Wave::Crackle: run<Wave::Crackle>(out, n); break;
    }
}

void NotePlayer::skip(std::size_t n) { addTo(nullptr, n); }

void addNote(std::vector<float>& out, std::size_t start, const Note& note, const Voice& v, bool wrap) {
    if (out.empty()) return;
    NotePlayer player(note, v);
    for (std::size_t at = start; player.samplesLeft() > 0; at = 0) {
        if (at >= out.size()) {
            if (!wrap) return;
            at %= out.size();
        }
        player.addTo(out.data() + at, out.size() - at);
        if (!wrap) return;
    }
}

void clampSamples(std::vector<float>& samples) {
    for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
}

}  // namespace sr
