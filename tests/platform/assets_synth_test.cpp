#include <chrono>
#include <cmath>
#include <thread>

#include <gtest/gtest.h>

#include "asset_folder.h"
#include "platform/assets/asset_sounds.h"
#include "platform/assets/asset_text.h"
#include "platform/assets/music_stream.h"
#include "platform/assets/synth.h"

namespace sr {
namespace {

constexpr double kRate = AssetLibrary::kSampleRate;

// The left channel in -1..1; both channels are alike.
struct Mono {
    std::vector<float> samples;
    bool loops = false;
};

Mono readOne(const std::string& text, const std::string& name) {
    AssetLibrary lib;
    readSounds(AssetText("test.txt", text), lib);
    const SoundSamples* s = lib.sound(name);
    Mono mono;
    if (!s) return mono;
    mono.loops = s->loops;
    for (std::size_t i = 0; i < s->samples.size(); i += SoundSamples::kChannels) {
        EXPECT_EQ(s->samples[i], s->samples[i + 1]);
        mono.samples.push_back(s->samples[i] / 32767.0f);
    }
    return mono;
}

// Zero crossings upwards per second: the pitch of a plain wave.
double pitchOf(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
    return crossings * kRate / static_cast<double>(to - from);
}

TEST(Synth, NoteNamesGiveEqualTemperedPitches) {
    struct Case {
        const char* name;
        float hz;
    };
    for (const Case c : {Case{"A4", 440}, Case{"A3", 220}, Case{"C4", 261.626f}, Case{"C#4", 277.183f},
                         Case{"Db4", 277.183f}, Case{"B0", 30.868f}, Case{"G8", 6271.93f}}) {
        float hz = 0;
        ASSERT_TRUE(noteFrequency(c.name, hz)) << c.name;
        EXPECT_NEAR(hz, c.hz, 0.01f) << c.name;
    }
    float hz = 0;
    for (const char* bad : {"", "A", "H4", "A9", "A#", "a4", "C##4"}) EXPECT_FALSE(noteFrequency(bad, hz)) << bad;
}

TEST(Synth, EffectHasItsLengthPitchAndEnvelope) {
    const Mono s =
        readOne("effect beep\nwave square\nlength 0.5\npitch 441 441\nenvelope 0.01 0.01 1 0.1\nvolume 0.5\n", "beep");
    ASSERT_EQ(s.samples.size(), static_cast<std::size_t>(0.5 * kRate));
    EXPECT_FALSE(s.loops);
    EXPECT_NEAR(pitchOf(s.samples, 4410, 17640), 441, 2);
    float peak = 0;
    for (float v : s.samples) peak = std::max(peak, std::fabs(v));
    EXPECT_NEAR(peak, 0.5f, 1e-3f);
    EXPECT_NEAR(s.samples.back(), 0, 0.01f);  // released to silence at the end
}

TEST(Synth, PitchGlidesFromStartToEnd) {
    const Mono s = readOne("effect up\nwave square\nlength 1\npitch 200 800\nenvelope 0.001 0.001 1 0.001\n", "up");
    EXPECT_NEAR(pitchOf(s.samples, 0, 4410), 207, 15);
    EXPECT_NEAR(pitchOf(s.samples, s.samples.size() - 4410, s.samples.size()), 780, 40);
}

TEST(Synth, LayersMixAndTheLongestSetsTheLength) {
    const Mono s =
        readOne("effect two\nlength 0.1\npitch 300 300\nlayer\nwave noise\nlength 0.3\npitch 4000 4000\n", "two");
    EXPECT_EQ(s.samples.size(), static_cast<std::size_t>(std::ceil(0.3 * kRate)));
}

TEST(Synth, RendersAreRepeatable) {
    const std::string text = "effect boom\nwave noise\nlength 0.4\npitch 900 100\nlowpass 3000 200\n";
    EXPECT_EQ(readOne(text, "boom").samples, readOne(text, "boom").samples);
}

TEST(Music, LengthFollowsTempoAndBeats) {
    const Mono s = readOne(
        "music tune\ntempo 120\nloop no\ntrack a\nenvelope 0.01 0.01 1 0.25\nnotes C4 E4:0.5 r:0.5 G4+C5:2\n"
        "track b\nstep 0.5\nrepeat 8 C3\n",
        "tune");
    // Four beats at 120 per minute, plus the longest release since the piece does not loop.
    EXPECT_EQ(s.samples.size(), static_cast<std::size_t>(2.0 * kRate + std::ceil(0.25 * kRate)));
    EXPECT_FALSE(s.loops);
}

TEST(Music, LoopingPieceWrapsItsTailToTheStart) {
    // A note on the last beat rings into the first beat when the piece loops; the first beat is a rest.
    const std::string notes = "tempo 60\ntrack a\nwave square\nenvelope 0.001 0.001 1 0.5\nnotes r C4\n";
    const Mono looped = readOne("music m\n" + notes, "m");
    const Mono once = readOne("music m\nloop no\n" + notes, "m");
    ASSERT_TRUE(looped.loops);
    ASSERT_EQ(looped.samples.size(), static_cast<std::size_t>(2 * kRate));
    auto energy = [](const std::vector<float>& s, std::size_t from, std::size_t to) {
        double e = 0;
        for (std::size_t i = from; i < to; ++i) e += std::fabs(s[i]);
        return e;
    };
    EXPECT_GT(energy(looped.samples, 0, 4410), 100);
    EXPECT_EQ(energy(once.samples, 0, 4410), 0);
}

// A sound is synthesised when first asked for: on a worker thread through soundReady(), which
// a move of the library (as load() returns it) must not disturb, or at once through sound().
TEST(Music, SoundSynthesisedOnAWorkerIsTheOneSynthesisedAtOnce) {
    const AssetText text(
        "test.txt", "music m\ntempo 240\ntrack a\nwave saw\nnotes C4 E4 G4 C5\neffect e\nlength 0.1\npitch 300 300\n");
    AssetLibrary worker, atOnce;
    readSounds(text, worker);
    readSounds(text, atOnce);
    EXPECT_FALSE(worker.soundReady("missing"));
    for (const char* name : {"m", "e"}) worker.soundReady(name);
    const AssetLibrary moved = std::move(worker);
    for (const char* name : {"m", "e"}) {
        SCOPED_TRACE(name);
        for (int i = 0; i < 1000 && !moved.soundReady(name); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(moved.soundReady(name));
        EXPECT_EQ(moved.sound(name)->samples, atOnce.sound(name)->samples);
    }
    EXPECT_EQ(moved.sound("m")->frames(), static_cast<std::size_t>(kRate));
    EXPECT_TRUE(moved.sound("m")->loops);
    EXPECT_FALSE(moved.sound("e")->loops);
}

// A piece made whole the plain way: each note added into a buffer of the whole piece, the
// notes past the end of a looping piece wrapped to its start.
std::vector<std::int16_t> madeWhole(const MusicPiece& piece) {
    std::vector<float> left(piece.length), right(piece.length), track(piece.length);
    for (const MusicPiece::Track& t : piece.tracks) {
        std::fill(track.begin(), track.end(), 0.0f);
        for (const MusicPiece::Hit& hit : t.hits)
            for (float hz : hit.frequencies) {
                Note note;
                note.frequency = hz;
                note.held = hit.beats * piece.secondsPerBeat;
                const auto at = static_cast<std::size_t>(std::lround(hit.beat * piece.secondsPerBeat * kRate));
                addNote(track, at, note, t.voice, piece.loops);
            }
        for (std::size_t i = 0; i < track.size(); ++i) {
            left[i] += track[i] * std::min(1.0f, 1 - t.pan);
            right[i] += track[i] * std::min(1.0f, 1 + t.pan);
        }
    }
    return stereoSamples(left, right, piece.loops).samples;
}

// A second of music at 240 beats a minute: chords, a rest, a bass whose last note rings on for
// one and a half times the piece (so at its start it sounds twice over), and noise.
MusicPiece testPiece(bool loops) {
    MusicPiece piece;
    piece.secondsPerBeat = 0.25f;
    piece.loops = loops;
    MusicPiece::Track tune;
    tune.voice.wave = Wave::Saw;
    tune.voice.release = 0.3f;
    tune.pan = -0.5f;
    tune.hits = {{0, 1, {261.6f}}, {1, 2, {329.6f, 392}}, {3, 0.5f, {}}, {3.5f, 0.5f, {523.3f}}};
    MusicPiece::Track bass;
    bass.voice.wave = Wave::Square;
    bass.voice.release = 1.5f;
    bass.voice.vibratoRate = 5;
    bass.voice.vibratoDepth = 0.3f;
    bass.voice.lowpassStart = 2000;
    bass.voice.lowpassEnd = 300;
    bass.pan = 0.7f;
    bass.hits = {{0, 3, {110}}, {3, 1, {55}}};
    MusicPiece::Track drums;
    drums.voice.wave = Wave::Noise;
    drums.voice.release = 0.05f;
    drums.voice.seed = 7;
    drums.hits = {{0, 1, {4000}}, {1, 1, {4000}}, {2, 1, {4000}}, {3, 1, {4000}}};
    piece.tracks = {tune, bass, drums};
    piece.length = static_cast<std::size_t>(kRate) + (loops ? 0 : static_cast<std::size_t>(1.5 * kRate));
    return piece;
}

// Streamed in blocks of any size, a piece is the piece made whole: round and round when it
// loops (its last notes ringing into its start the first time too), once and then silence when
// it does not, and afresh each time when it does not loop but is played over and over.
TEST(Music, AStreamInBlocksOfAnySizeIsThePieceMadeWhole) {
    struct Case {
        bool loops, repeat;
        int times;  // the piece made whole, one after the other
    };
    for (const Case c : {Case{true, false, 3}, Case{false, false, 1}, Case{false, true, 2}}) {
        SCOPED_TRACE(testing::Message() << "loops " << c.loops << ", repeat " << c.repeat);
        const auto piece = std::make_shared<const MusicPiece>(testPiece(c.loops));
        const std::vector<std::int16_t> whole = madeWhole(*piece);
        ASSERT_EQ(wholePiece(piece, {}).samples, whole);
        std::vector<std::int16_t> expected;
        for (int i = 0; i < c.times; ++i) expected.insert(expected.end(), whole.begin(), whole.end());
        if (!c.loops && !c.repeat) expected.resize(expected.size() + 2 * 3000, 0);  // then silence

        MusicStream stream(piece, c.repeat);
        std::vector<std::int16_t> streamed;
        const std::size_t blocks[] = {1, 7, 333, 1024, 4097, 20000};
        for (std::size_t i = 0; streamed.size() < expected.size(); ++i) {
            const std::size_t frames = std::min(blocks[i % 6], (expected.size() - streamed.size()) / 2);
            streamed.resize(streamed.size() + 2 * frames);
            stream.render(streamed.data() + streamed.size() - 2 * frames, frames);
            EXPECT_EQ(stream.ended(), !c.loops && !c.repeat && streamed.size() >= whole.size());
        }
        EXPECT_EQ(streamed, expected);
        EXPECT_EQ(stream.repeats(), c.loops || c.repeat);
    }
}

// A track sits where its pan puts it: the far speaker turned down, the near one at full level;
// a piece is marked as music, so the mixer leaves its spread alone.
TEST(Music, TracksArePannedBetweenTheSpeakers) {
    for (const float pan : {-1.0f, -0.5f, 0.0f, 0.5f}) {
        SCOPED_TRACE(pan);
        AssetLibrary lib;
        readSounds(AssetText("test.txt", "music m\ntempo 60\ntrack a\npan " + std::to_string(pan) +
                                             "\nwave square\nenvelope 0.001 0.001 1 0.001\nnotes A4\n"),
                   lib);
        const SoundSamples& s = *lib.sound("m");
        EXPECT_TRUE(s.music);
        double left = 0, right = 0;
        for (std::size_t i = 0; i < s.samples.size(); i += 2) {
            left += std::abs(s.samples[i]);
            right += std::abs(s.samples[i + 1]);
        }
        EXPECT_NEAR(left / std::max(left, right), std::min(1.0f, 1 - pan), 0.01);
        EXPECT_NEAR(right / std::max(left, right), std::min(1.0f, 1 + pan), 0.01);
    }
}

// A layer's start delays it within the effect, and the effect lasts until its last layer ends.
TEST(Synth, LayerStartsWhereItsStartPutsIt) {
    const Mono s =
        readOne("effect two\nlength 0.1\npitch 300 300\nlayer\nstart 0.25\nlength 0.1\npitch 600 600\n", "two");
    ASSERT_EQ(s.samples.size(),
              static_cast<std::size_t>(std::lround(0.25 * kRate)) + static_cast<std::size_t>(0.1 * kRate));
    auto loudest = [&](double from, double to) {
        float peak = 0;
        for (auto i = static_cast<std::size_t>(from * kRate); i < static_cast<std::size_t>(to * kRate); ++i)
            peak = std::max(peak, std::fabs(s.samples[i]));
        return peak;
    };
    EXPECT_GT(loudest(0, 0.09), 0.1f);
    EXPECT_EQ(loudest(0.11, 0.25), 0);
    EXPECT_GT(loudest(0.26, 0.34), 0.1f);
    EXPECT_NEAR(pitchOf(s.samples, static_cast<std::size_t>(0.26 * kRate), static_cast<std::size_t>(0.34 * kRate)), 600,
                30);
}

// Crackle is sparks, about its pitch of them a second, each a click that is over in a few
// samples: mostly quiet, with no tone and no offset.
TEST(Synth, CrackleFiresSparksAtItsRate) {
    for (const float rate : {200.0f, 2000.0f}) {
        SCOPED_TRACE(rate);
        const Mono s = readOne("effect sparks\nwave crackle\nlength 1\npitch " + std::to_string(rate) + " " +
                                   std::to_string(rate) + "\nenvelope 0.001 0.001 1 0.001\nvolume 1\n",
                               "sparks");
        int sparks = 0, quiet = 0;
        double sum = 0;
        for (std::size_t i = 1; i < s.samples.size(); ++i) {
            sparks += std::fabs(s.samples[i]) > 0.02f && std::fabs(s.samples[i]) > std::fabs(s.samples[i - 1]) * 1.01f;
            quiet += std::fabs(s.samples[i]) < 0.01f;
            sum += s.samples[i];
        }
        EXPECT_NEAR(sparks, rate, rate * 0.25);
        EXPECT_GT(quiet, static_cast<int>(s.samples.size()) / 2);
        EXPECT_NEAR(sum / static_cast<double>(s.samples.size()), 0, 0.01);
    }
}

// The share of a sound's energy above `hz`, from a Hann-windowed DFT of `n` samples from `from`.
double shareAbove(const std::vector<float>& s, std::size_t from, std::size_t n, double hz) {
    std::vector<double> x(n);
    double total = 0;
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = s[from + i] * (0.5 - 0.5 * std::cos(2 * M_PI * static_cast<double>(i) / static_cast<double>(n)));
        total += x[i] * x[i];
    }
    double above = 0;
    for (auto k = static_cast<std::size_t>(hz / kRate * static_cast<double>(n)); k <= n / 2; ++k) {
        double re = 0, im = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double angle = 2 * M_PI * static_cast<double>(k * i % n) / static_cast<double>(n);
            re += x[i] * std::cos(angle);
            im -= x[i] * std::sin(angle);
        }
        above += (k == n / 2 ? 1 : 2) * (re * re + im * im) / static_cast<double>(n);
    }
    return above / total;
}

// High notes of the square and saw waves keep their steps band-limited: the harmonics past half
// the sample rate that a plain step folds back down (all of it above 16 kHz for D8, whose own
// harmonics stop at 14 kHz) are a small part of what the plain waves had.
TEST(Synth, HighSquareAndSawNotesDoNotAlias) {
    struct Case {
        const char* wave;
        const char* hz;
        double plainShare;  // of the energy above 16 kHz, measured on the plain waves
    };
    for (const Case c : {Case{"square", "2093", 0.0267}, Case{"square", "4699", 0.0463}, Case{"saw", "2093", 0.0436}}) {
        const Mono s = readOne(std::string("effect hi\nwave ") + c.wave + "\nlength 0.3\npitch " + c.hz + " " + c.hz +
                                   "\nenvelope 0.001 0.001 1 0.001\n",
                               "hi");
        EXPECT_LT(shareAbove(s.samples, 2000, 4096, 16000), c.plainShare / 4) << c.wave << " " << c.hz;
    }
}

// A thin square wave carries no offset: its mean is zero, so it starts and stops without a thump.
TEST(Synth, ThinSquareWaveHasNoOffset) {
    const Mono s = readOne(
        "effect thin\nwave square\nduty 0.125\nlength 1\npitch 441 441\nenvelope 0.001 0.001 1 0.001\n", "thin");
    double sum = 0;
    for (std::size_t i = 0; i < 44100; ++i) sum += s.samples[i];
    EXPECT_NEAR(sum / 44100, 0, 0.01);
}

}  // namespace
}  // namespace sr
