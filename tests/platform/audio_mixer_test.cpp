#include "platform/audio_mixer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "harness/test_game.h"
#include "platform/audio.h"

namespace sr {
namespace {

SoundSamples tone(float seconds, float level = 0.5f) {
    std::vector<float> mono;
    const int n = static_cast<int>(seconds * AssetLibrary::kSampleRate);
    for (int i = 0; i < n; ++i) mono.push_back(level * std::sin(2 * 3.14159265f * 440 * i / AssetLibrary::kSampleRate));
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
        const auto file = std::filesystem::temp_directory_path() / ("sparkrun_audio_test_" + std::to_string(getpid()) + ".raw");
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
