/*
 * Checks when a requested scene takes over from the running one, using a builder that writes the
 * scene index into an object's name. A plain load waits for the end of a frame, even when asked
 * for between frames, while a background load leaves the old scene running through the asking
 * frame and reports through its done flag. The remaining tests cover how audio sources depend on
 * their object being active.
 */
#include <gtest/gtest.h>

#include "harness/test_game.h"
#include "platform/audio.h"

namespace sr {
namespace {

// A scene builder that names one object after the scene index.
void nameScene(Scene& s) { s.create("scene" + std::to_string(s.index())); }

TEST(SceneLoading, SynchronousLoadReplacesTheSceneAtTheEndOfTheFrame) {
    test::TestGame t(0, nameScene);
    // The request comes from a behaviour of the scene being replaced, so an immediate swap would
    // destroy the object whose method is still running.
    struct Loader : Behaviour {
        void frame() override { game().loadScene(7); }
    };
    t.scene().create("loader").add<Loader>();
    t.step(1);
    EXPECT_EQ(t.game.sceneIndex(), 7);
    EXPECT_EQ(t.scene().objects().front()->name, "scene7");
}

TEST(SceneLoading, BackgroundLoadReportsDoneAndReplacesTheOldScene) {
    test::TestGame t(3, nameScene);
    // A Ref tests false once its object is destroyed, so the last check can ask about the old
    // scene without touching a dangling pointer.
    Ref<Object> old = t.scene().objects().front().get();
    auto load = t.game.loadSceneInBackground(5);
    EXPECT_FALSE(load->done);
    t.step(1);  // the asking frame draws its loading screen
    EXPECT_FALSE(load->done);
    EXPECT_EQ(t.game.sceneIndex(), 3);
    t.step(1);
    EXPECT_TRUE(load->done);
    EXPECT_EQ(t.game.sceneIndex(), 5);
    EXPECT_FALSE(old);
}

TEST(SceneLoading, TwoBackgroundLoadsLoadTwice) {
    int builds = 0;
    test::TestGame t(1, [&](Scene& s) {
        ++builds;
        nameScene(s);
    });
    // Building the starting scene has already raised the count, so it is cleared to measure the
    // two requests alone. Both ask for scene 2 and must not be merged into one build.
    builds = 0;
    auto first = t.game.loadSceneInBackground(2);
    auto second = t.game.loadSceneInBackground(2);
    t.step(3);
    EXPECT_TRUE(first->done);
    EXPECT_TRUE(second->done);
    EXPECT_EQ(builds, 2);
}

TEST(SceneLoading, ActiveAudioSourcesSkipInactiveObjects) {
    test::TestGame t;
    auto& a = t.scene().create("a").add<AudioSource>();
    Object& hidden = t.scene().create("b");
    hidden.add<AudioSource>();
    hidden.setActive(false);
    auto sources = t.scene().activeAudioSources();
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0], &a);
}

}  // namespace
}  // namespace sr

namespace sr {
namespace {

TEST(SceneLoading, LoadAskedBetweenFramesWaitsForTheNextFrame) {
    test::TestGame t(2, nameScene);
    // The asker must outlive the call, since a handler may still use its own object after asking
    // for a scene; it goes only with the next step.
    Ref<Object> asker = t.scene().objects().front().get();
    t.game.loadScene(4);  // as a button handler would, outside a frame
    EXPECT_TRUE(asker);
    EXPECT_EQ(t.game.sceneIndex(), 2);
    t.step(1);
    EXPECT_EQ(t.game.sceneIndex(), 4);
    EXPECT_FALSE(asker);
}

TEST(SceneLoading, SoundsMarkedToPlayOnStartPlayOnceWhenFirstActive) {
    test::TestGame t;
    auto& now = t.scene().create("now").add<AudioSource>();
    now.playOnStart = true;
    Object& later = t.scene().create("later");
    later.setActive(false);
    auto& waiting = later.add<AudioSource>();
    waiting.playOnStart = true;
    // Several steps on each side of the activation show that a source starts once, not once a
    // frame, and that the wait while inactive does not use up its start.
    t.step(3);
    EXPECT_EQ(now.playCount(), 1u);
    EXPECT_EQ(waiting.playCount(), 0u);
    later.setActive(true);
    t.step(3);
    EXPECT_EQ(waiting.playCount(), 1u);
}

}  // namespace
}  // namespace sr
