#include "platform/sdl/audio_mixer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "harness/test_game.h"
#include "platform/assets/asset_sounds.h"
#include "platform/audio.h"

namespace sr {
namespace {

SoundSamples tone(float seconds, float level = 0.5f) {
    std::vector<float> mono;
    const int n = static_cast<int>(seconds * AssetLibrary::kSampleRate);
    for (int i = 0; i < n; ++i)
        mono.push_back(level * std::sin(2 * 3.14159265f * 440 * static_cast<float>(i) / AssetLibrary::kSampleRate));
    return stereoSamples(mono, false);
}

// Sound through SDL_mixer on the dummy audio driver: no sound card, but the mixer runs.
class AudioMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        assets.addSound("blip", tone(0.03f));
        assets.addSound("theme", tone(0.03f));
        assets.addSound("long", tone(10));
        ASSERT_TRUE(mixer.open(game.log)) << game.log.history();
    }
    AudioSource& source(const char* clip, float volume = 1) {
        Object& o = game.scene().create(clip);
        auto& s = o.add<AudioSource>();
        s.clip = {clip};
        s.volume = volume;
        return s;
    }
    void sync() { mixer.sync(game.scene(), assets); }
    // Syncs every few milliseconds until the condition holds or two seconds pass.
    bool syncUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 400; ++i) {
            sync();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    test::TestGame game;
    AssetLibrary assets;
    AudioMixer mixer;
};

TEST_F(AudioMixerTest, PlayRestartsVolumeFollowsAndStopSilences) {
    AudioSource& s = source("long", 0.5f);
    sync();
    EXPECT_FALSE(mixer.voiceOf(s).has_value());
    s.play();
    sync();
    ASSERT_TRUE(mixer.voiceOf(s).has_value());
    EXPECT_TRUE(mixer.voiceOf(s)->sounding);
    EXPECT_EQ(mixer.voiceOf(s)->volume, 64);
    EXPECT_EQ(mixer.voiceOf(s)->starts, 1u);
    s.volume = 0.25f;
    sync();
    EXPECT_EQ(mixer.voiceOf(s)->volume, 32);
    sync();
    EXPECT_EQ(mixer.voiceOf(s)->starts, 1u);  // playing on is not a restart
    s.play();
    sync();
    EXPECT_EQ(mixer.voiceOf(s)->starts, 2u);
    s.stop();
    sync();
    EXPECT_FALSE(mixer.voiceOf(s).has_value());
}

TEST_F(AudioMixerTest, ShortClipEndsAndLoopingMusicGoesOn) {
    AudioSource& blip = source("blip");
    AudioSource& music = source("theme");
    music.loop = true;
    blip.play();
    music.play();
    ASSERT_TRUE(syncUntil([&] { return !blip.isPlaying(); }));
    EXPECT_FALSE(mixer.voiceOf(blip).has_value());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    sync();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(mixer.voiceOf(music)->sounding);
    EXPECT_TRUE(mixer.voiceOf(music)->loops);
}

// Music plays as it is synthesised: a piece that does not loop ends and is reported to its
// source, unless the source loops it; one that loops goes on.
TEST_F(AudioMixerTest, MusicThatDoesNotLoopEndsUnlessItsSourceLoopsIt) {
    readSounds(AssetText("test.txt",
                         "music fanfare\ntempo 400\nloop no\ntrack a\nnotes C5:0.5 E5:0.5\n"
                         "music tune\ntempo 400\ntrack a\nnotes C5:0.5 E5:0.5\n"),
               assets);
    AudioSource& once = source("fanfare");
    AudioSource& again = source("fanfare");
    again.loop = true;
    AudioSource& tune = source("tune");
    for (AudioSource* s : {&once, &again, &tune}) s->play();
    sync();
    EXPECT_TRUE(mixer.voiceOf(once)->sounding);
    EXPECT_FALSE(mixer.voiceOf(once)->loops);
    ASSERT_TRUE(syncUntil([&] { return !once.isPlaying(); }));
    EXPECT_FALSE(mixer.voiceOf(once).has_value());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sync();
    for (AudioSource* s : {&again, &tune}) {
        EXPECT_TRUE(s->isPlaying());
        EXPECT_TRUE(mixer.voiceOf(*s)->sounding);
        EXPECT_TRUE(mixer.voiceOf(*s)->loops);
        EXPECT_EQ(mixer.voiceOf(*s)->starts, 1u);
    }
}

TEST_F(AudioMixerTest, InactiveOrDestroyedSourcesFallSilent) {
    AudioSource& a = source("long");
    AudioSource& b = source("long");
    a.play();
    b.play();
    sync();
    a.object().setActive(false);
    game.scene().destroy(b.object());
    game.step();
    sync();
    EXPECT_FALSE(mixer.voiceOf(a).has_value());
    EXPECT_FALSE(a.isPlaying());
    // A clip the assets lack is reported, not fatal.
    AudioSource& missing = source("nothing");
    missing.play();
    sync();
    EXPECT_FALSE(mixer.voiceOf(missing).has_value());
    EXPECT_NE(game.log.history().find("no sound named \"nothing\""), std::string::npos);
}

// A piece is synthesised on a worker: a source that plays it before it is ready starts it once
// it is, from the beginning, and sync() never waits for it.
TEST_F(AudioMixerTest, PieceStillBeingSynthesisedStartsOnceReady) {
    assets.addSound("slow", AssetLibrary::SoundRender([](std::stop_token) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(200));
                        SoundSamples s = tone(1);
                        s.loops = true;
                        return s;
                    }));
    AudioSource& s = source("slow");
    s.play();
    const auto start = std::chrono::steady_clock::now();
    sync();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_FALSE(mixer.voiceOf(s).has_value());
    EXPECT_TRUE(s.isPlaying());
    ASSERT_TRUE(syncUntil([&] { return mixer.voiceOf(s).has_value(); }));
    EXPECT_TRUE(mixer.voiceOf(s)->sounding);
    EXPECT_TRUE(mixer.voiceOf(s)->loops);
    EXPECT_EQ(mixer.voiceOf(s)->starts, 1u);
}

TEST(AudioMixer, ClosedMixerDoesNothing) {
    test::TestGame game;
    AssetLibrary assets;
    assets.addSound("blip", tone(0.03f));
    AudioMixer mixer;
    auto& s = game.scene().create("s").add<AudioSource>();
    s.clip = {"blip"};
    s.play();
    mixer.sync(game.scene(), assets);
    EXPECT_FALSE(mixer.isOpen());
    EXPECT_FALSE(mixer.voiceOf(s).has_value());
    EXPECT_TRUE(s.isPlaying());
}

// The disk driver writes what the mixer outputs to a file: a playing clip is heard, a muted one is not.
TEST(AudioMixer, WhatPlaysReachesTheDevice) {
    for (float volume : {1.0f, 0.0f}) {
        SCOPED_TRACE(volume);
        // One file per process: several builds may run this test at once.
        const auto file =
            std::filesystem::temp_directory_path() / ("sparkrun_audio_test_" + std::to_string(getpid()) + ".raw");
        std::filesystem::remove(file);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        test::TestGame game;
        AssetLibrary assets;
        assets.addSound("long", tone(10));
        AudioMixer mixer;
        ASSERT_TRUE(mixer.open(game.log)) << game.log.history();
        auto& s = game.scene().create("s").add<AudioSource>();
        s.clip = {"long"};
        s.volume = volume;
        s.play();
        mixer.sync(game.scene(), assets);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        mixer.close();
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        std::filesystem::remove(file);
        ASSERT_GT(bytes.size(), 1000u);
        const bool heard = bytes.find_first_not_of('\0') != std::string::npos;
        EXPECT_EQ(heard, volume > 0);
    }
    unsetenv("SDL_DISKAUDIOFILE");
}

}  // namespace
}  // namespace sr

namespace sr {
namespace {

// A sound stopped while it plays fades out in a few milliseconds instead of stopping dead, and
// so does one restarted over itself: the output never steps much further than the tone does.
TEST(AudioMixer, StoppedAndRestartedSoundsFadeInsteadOfClicking) {
    test::TestGame game;
    AssetLibrary assets;
    assets.addSound("long", tone(10));
    auto& s = game.scene().create("s").add<AudioSource>();
    s.clip = {"long"};
    s.play();
    AudioMixer mixer;
    bool restarted = false;
    const auto mix = mixer.record(
        game.log,
        [&](double at) {
            if (at > 0.2 && !restarted) {
                s.play();
                restarted = true;
            }
            if (at > 0.4) s.stop();
            mixer.sync(game.scene(), assets);
            return at < 0.6;
        },
        0);
    ASSERT_TRUE(mix.has_value()) << game.log.history();
    // The tone's own steepest step: 0.5 * 2 pi * 440 / 44100 of full scale.
    const double toneStep = 0.5 * 2 * 3.14159265 * 440 / AssetLibrary::kSampleRate * 32768;
    int steepest = 0;
    for (std::size_t i = 2; i < mix->size(); ++i) steepest = std::max(steepest, std::abs((*mix)[i] - (*mix)[i - 2]));
    EXPECT_LT(steepest, 1.5 * toneStep);
    EXPECT_GT(steepest, 0.5 * toneStep);
}

// The game's own sounds through the mixer, recorded for `seconds` after the sources start.
class MixRecordingTest : public ::testing::Test {
protected:
    static const AssetLibrary& assets() {
        static const AssetLibrary library = AssetLibrary::load(SPARKRUN_ASSETS_DIR);
        return library;
    }
    AudioSource& source(const char* clip, float x, float volume = 1) {
        assets().sound(clip);  // synthesised now, so it starts with the recording
        Object& o = game.scene().create(clip);
        o.setPosition({x, 0, 0});
        auto& s = o.add<AudioSource>();
        s.clip = {clip};
        s.volume = volume;
        s.play();
        return s;
    }
    std::vector<std::int16_t> record(double seconds) {
        AudioMixer mixer;
        auto mix = mixer.record(
            game.log,
            [&](double at) {
                mixer.sync(game.scene(), assets());
                return at < seconds;
            },
            0);
        EXPECT_TRUE(mix.has_value()) << game.log.history();
        return mix.value_or(std::vector<std::int16_t>{});
    }
    test::TestGame game;
};

float peakOf(const std::vector<std::int16_t>& stereo, int channel) {
    int peak = 0;
    for (std::size_t i = static_cast<std::size_t>(channel); i < stereo.size(); i += 2)
        peak = std::max(peak, std::abs(stereo[i] + 0));
    return static_cast<float>(peak) / 32768;
}

// A pile of explosions over a boss's music and the saws stays below -1 dBFS, yet loud.
TEST_F(MixRecordingTest, PileOfLoudSoundsStaysBelowTheCeiling) {
    source("music_boss_soldier", 0).loop = true;
    for (int i = 0; i < 8; ++i) source("explosion", static_cast<float>(i % 3));
    for (int i = 0; i < 3; ++i) source("saw", 0).loop = true;
    const std::vector<std::int16_t> mix = record(1);
    const float peak = std::max(peakOf(mix, 0), peakOf(mix, 1));
    EXPECT_LT(peak, std::pow(10.0f, -1.0f / 20));
    EXPECT_GT(peak, 0.5f);
}

// An effect is heard from the side of the view it happens on; without a camera it is centred.
TEST_F(MixRecordingTest, EffectsArePannedToTheirSideOfTheView) {
    Object& camera = game.scene().create("camera");
    camera.tag = "MainCamera";
    camera.setPosition({100, 0, 0});
    source("explosion", 110, 0.5f);
    const std::vector<std::int16_t> right = record(0.5);
    EXPECT_GT(peakOf(right, 1), 1.5f * peakOf(right, 0));
    game.scene().destroy(camera);
    game.step();
    source("explosion", 90, 0.5f);
    const std::vector<std::int16_t> centred = record(0.5);
    EXPECT_NEAR(peakOf(centred, 0), peakOf(centred, 1), 1e-4f);
}

// Music keeps its own spread across the speakers wherever its source is.
TEST_F(MixRecordingTest, MusicIsSpreadAcrossTheSpeakers) {
    Object& camera = game.scene().create("camera");
    camera.tag = "MainCamera";
    camera.setPosition({100, 0, 0});
    source("music_spring", 0, 0.4f).loop = true;
    const std::vector<std::int16_t> mix = record(1);
    double difference = 0, sum = 0;
    for (std::size_t i = 0; i + 1 < mix.size(); i += 2) {
        difference += std::abs(mix[i] - mix[i + 1]);
        sum += std::abs(mix[i] + mix[i + 1]);
    }
    EXPECT_GT(difference, 0.05 * sum);
    EXPECT_LT(difference, 0.5 * sum);
}

}  // namespace
}  // namespace sr
