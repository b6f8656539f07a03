/*
 * Drives a goal device through its swing, the hacker's touch, a direct call of bitir() and the
 * timed completion that either of these starts. Each scene is built afresh, so saved values and
 * completion time do not carry over between tests or loop passes. A test that depends on the saved
 * sound switch or level count sets it before the completion begins, because the device acts on it
 * then. touch() walks the hacker into the collider, while bitir() completes without a contact and
 * without the chime. The tests advance time themselves and then read the device, its sound, the
 * saved count and the display.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/prefabs/glow_effects.h"
#include "core/saved_keys.h"
#include "ending/goal_scene.h"
#include "platform/graphics.h"

namespace sr {
namespace {

using test::GoalScene;

// The arcsine of 0.15 is about 8.627 degrees, so the doubled angle is about 17.254. Counting from
// 0 in steps of 2 degrees, 16 is still inside the bound and 18 is the first angle past it.
constexpr float kSwingBoundDegrees = 17.25f;  // twice the arcsine of 0.15

// An empty reference counts as not shown, so a check for absence passes both for a hidden object
// and for one that is gone.
bool shown(const Ref<Object>& o) { return o && o->activeSelf(); }

// Walks the hacker into the device and returns once the touch has happened.
void touch(GoalScene& g) {
    // The button is pressed and stays pressed, so the hacker keeps running until the device
    // reports completion. A failed ASSERT leaves only this helper, not the test that called it.
    g.runRight();
    ASSERT_TRUE(g.game().stepUntil([&] { return g.device().completing(); }, 300));
}

TEST(GoalDeviceSwing, StartsAnticlockwiseAndTurnsBackAtAbout17Degrees) {
    GoalScene g(2);
    g.fixedSteps(1);
    EXPECT_FLOAT_EQ(g.device().object().rotation(), 2) << "the first step turns anticlockwise by 2 degrees";
    float lowest = 0, highest = 0;
    int turns = 0;
    // The first step has already turned anticlockwise, so the count starts from that direction and
    // the first change seen is the turn at the upper bound.
    bool anticlockwise = true;
    for (int i = 0; i < 200; ++i) {
        g.fixedSteps(1);
        const float r = g.device().object().rotation();
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
        if (g.device().swingsAnticlockwise() != anticlockwise) {
            anticlockwise = !anticlockwise;
            ++turns;
        }
    }
    EXPECT_GT(highest, kSwingBoundDegrees);
    // The 2.2 is one step of 2 degrees plus a little room for rounding: 18 passes, while a second
    // step beyond the bound, 20, would exceed 19.45.
    EXPECT_LT(highest, kSwingBoundDegrees + 2.2f) << "it overshoots the bound by at most one step";
    EXPECT_LT(lowest, -kSwingBoundDegrees);
    EXPECT_GT(lowest, -kSwingBoundDegrees - 2.2f);
    // At 2 degrees a step the first turn comes after about 9 steps and each full sweep from 18 to
    // -18 takes 18 more, which gives about 11 turns in 200 steps. Asking for 8 leaves room for
    // small differences.
    EXPECT_GE(turns, 8);
}

TEST(GoalDeviceSwing, KeepsSwingingWhileHiddenAndAfterCompletion) {
    GoalScene g(2);
    g.device().bitir();
    // At 0.02 s a step this is 6 s, well past the 3 s at which the panel shows, so the whole
    // sequence has run before the swing is measured.
    g.fixedSteps(300);
    const float before = g.device().object().rotation();
    g.fixedSteps(1);
    // One step is enough to compare, because the device moves in every step, even in one where it
    // turns back.
    EXPECT_NE(g.device().object().rotation(), before);
}

TEST(GoalDeviceTouch, OpensTheNextLevelWithFireworksAndTheChime) {
    GoalScene g(5);
    g.prefs().set(keys::ses, 1);
    touch(g);
    EXPECT_FALSE(g.collider().enabled()) << "no second touch";
    EXPECT_TRUE(g.sound().isPlaying());
    EXPECT_FLOAT_EQ(g.sound().volume, 0.7f);
    EXPECT_TRUE(shown(g.goal().fisek));
    EXPECT_EQ(g.prefs().get(keys::levelsayisi), 6);
    // stepUntil stops at the step in which completion begins, so the picture is checked before the
    // 0.2 s are over. With bitir() it would be hidden already.
    EXPECT_TRUE(g.picture().visible) << "a touched device stays in sight for 0.2 s";
    EXPECT_EQ(g.sound().playCount(), 1u);
}

TEST(GoalDeviceTouch, WithTheSoundOffTheChimePlaysAtVolume0) {
    GoalScene g(5);
    g.prefs().set(keys::ses, 0);
    touch(g);
    // Switching the sound off does not skip the playing. The source runs as usual and only its
    // volume is 0.
    EXPECT_TRUE(g.sound().isPlaying());
    EXPECT_FLOAT_EQ(g.sound().volume, 0);
}

TEST(GoalDeviceTouch, IgnoresEverythingButTheHacker) {
    GoalScene g(5, false, 8, [](Scene& s) {
        // The box starts above the device, at the same x and at y = 6 against the device's 1.25.
        // It must be dynamic to fall, and its tag is what sets it apart from the hacker.
        Object& rock = test::HackerLevel::box(s, tags::tas, {8, 6}, {1, 1});
        rock.get<Body>()->setType(BodyType::Dynamic);
    });
    g.game().stepSeconds(1);
    EXPECT_FALSE(g.device().completing());
    EXPECT_TRUE(g.collider().enabled());
}

// The saved count before level 5 is completed, and the count that must be there afterwards.
struct UnlockCase {
    int saved;
    int expected;
};

class GoalDeviceUnlock : public ::testing::TestWithParam<UnlockCase> {};

// Level 5 opens level 6; an old level replayed leaves a higher count alone.
TEST_P(GoalDeviceUnlock, RaisesTheUnlockedCountToTheNextLevelOnly) {
    // Both ways of completing must save the same count. The scene is built inside the loop, so the
    // second pass does not start from the count that the first one raised.
    for (bool byBitir : {false, true}) {
        GoalScene g(5);
        g.prefs().set(keys::levelsayisi, GetParam().saved);
        if (byBitir) {
            g.game().step();
            g.device().bitir();
        } else {
            touch(g);
        }
        EXPECT_EQ(g.prefs().get(keys::levelsayisi), GetParam().expected) << (byBitir ? "bitir" : "touch");
    }
}

// Completing level 5 asks for 6. A saved 5 rises to 6, while a saved 12 is already higher and must
// not drop to 6.
INSTANTIATE_TEST_SUITE_P(SavedCounts, GoalDeviceUnlock, ::testing::Values(UnlockCase{5, 6}, UnlockCase{12, 12}));

TEST(GoalDeviceBitir, HidesAtOnceStaysSilentAndRepeatsHarmlessly) {
    GoalScene g(10);
    g.prefs().set(keys::ses, 1);
    g.game().step();
    g.device().bitir();
    EXPECT_FALSE(g.picture().visible);
    EXPECT_FALSE(g.collider().enabled());
    EXPECT_EQ(g.sound().playCount(), 0u);
    EXPECT_FLOAT_EQ(g.sound().volume, 0.7f) << "set by the sound switch, not played";
    EXPECT_TRUE(shown(g.goal().fisek));
    EXPECT_EQ(g.prefs().get(keys::levelsayisi), 11);

    // A dead boss calls it at every step.
    for (int i = 0; i < 200; ++i) {
        // 200 calls with a step of 0.02 s after each make 4 s of completion. If a call restarted
        // the sequence, the time would stay near one step, the panel would not show and the last
        // check would fail.
        g.device().bitir();
        g.fixedSteps(1);
    }
    EXPECT_TRUE(shown(g.goal().denemeler));
    EXPECT_EQ(g.sound().playCount(), 0u);
    EXPECT_EQ(g.prefs().get(keys::levelsayisi), 11);
    EXPECT_GT(g.device().completionTime(), 3.9f) << "repeated calls do not restart the sequence";
}

TEST(GoalDeviceBitir, FollowsTheSoundSwitchWhenOff) {
    GoalScene g(10);
    g.prefs().set(keys::ses, 0);
    g.game().step();
    g.device().bitir();
    EXPECT_FLOAT_EQ(g.sound().volume, 0);
}

// The device hides at the first step past 0.2 s of completion, the panel shows at the first
// past 3 s, and then the hacker's body, the controls, the stars and the boss display go.
TEST(GoalDeviceSequence, HidesAfterPoint2AndShowsThePanelAfter3Seconds) {
    GoalScene g(4);
    g.game().step();
    g.device().bitir();
    g.picture().visible = true;  // as after a touch, to see when the sequence hides it
    // Zero stands for "not seen yet" in hiddenAt and panelAt. This works because the completion
    // time is above zero after any step, and it also ends the loop once the panel is up.
    float hiddenAt = 0, panelAt = 0, lastBefore = 0;
    for (int i = 0; i < 200 && panelAt == 0; ++i) {
        // The time is read on both sides of the step to prove that a change came at the first step
        // past its limit: the time before must be at most 0.2 and the time after must be above it,
        // for example 0.20 and then 0.22. The panel is bracketed in the same way around 3 s.
        const float before = g.device().completionTime();
        g.fixedSteps(1);
        const float now = g.device().completionTime();
        if (hiddenAt == 0 && !g.picture().visible) {
            hiddenAt = now;
            EXPECT_LE(before, 0.2f);
        }
        if (shown(g.goal().denemeler)) {
            panelAt = now;
            lastBefore = before;
        }
    }
    EXPECT_GT(hiddenAt, 0.2f);
    EXPECT_GT(panelAt, 3.0f);
    EXPECT_LE(lastBefore, 3.0f);
    g.game().step();
    const test::HackerLevel& l = g.level;
    EXPECT_EQ(g.hacker().object().get<Body>(), nullptr) << "the body alone goes";
    // Only the Body component is taken off, so the hacker's object stays in the scene and active.
    EXPECT_TRUE(g.hacker().object().activeSelf());
    for (const Ref<Object>& o :
         {l.display.controls.left, l.display.controls.right, l.display.controls.jump, l.display.controls.shock,
          l.display.controls.pause, l.display.controls.music, l.display.starIndicators[0], l.display.starIndicators[1],
          l.display.starIndicators[2], g.bossDisplay})
        EXPECT_FALSE(shown(o)) << o->name;
    // The completion leaves the game running at normal speed; it does not pause it.
    EXPECT_FLOAT_EQ(g.game().game.time().timeScale(), 1);
}

TEST(GoalDeviceSequence, ALevelWithoutABossDisplayCompletesTheSame) {
    GoalScene g(4);
    // The reference is emptied after the scene is built, so the step that hides the display at 3 s
    // meets a null one and must still show the panel.
    g.goal().bossImage = nullptr;
    touch(g);
    g.game().stepSeconds(3.2f);
    EXPECT_TRUE(shown(g.goal().denemeler));
}

struct StopwatchCase {
    int scene;
    const char* stopped;
};

class GoalDeviceStopwatch : public ::testing::TestWithParam<StopwatchCase> {};

TEST_P(GoalDeviceStopwatch, StopsTheSeasonsStopwatchOnly) {
    GoalScene g(GetParam().scene);
    g.game().step();
    g.device().bitir();
    g.fixedSteps(1);
    const std::string stopped = GetParam().stopped;
    // Each line checks both directions. On level 11 the spring line compares false with false, so
    // it demands that the spring stopwatch still runs, while the autumn line demands that its own
    // has stopped.
    EXPECT_EQ(!g.spring->enabled(), stopped == "spring");
    EXPECT_EQ(!g.autumn->enabled(), stopped == "autumn");
    EXPECT_EQ(!g.winter->enabled(), stopped == "winter");
    // This local hides the helper of the same name for the rest of the test.
    const float shown = g.spring->remaining();
    g.game().stepSeconds(1);
    if (stopped == "spring") {
        EXPECT_EQ(g.spring->remaining(), shown) << "a stopped stopwatch keeps its time";
    }
}

// The cases stand on both sides of each change of season: 10 is the last spring level, 11 and 20
// are the first and last of autumn, and 21 is the first of winter. The last argument names the
// runs after their level, such as Level10.
INSTANTIATE_TEST_SUITE_P(Levels, GoalDeviceStopwatch,
                         ::testing::Values(StopwatchCase{10, "spring"}, StopwatchCase{11, "autumn"},
                                           StopwatchCase{20, "autumn"}, StopwatchCase{21, "winter"}),
                         [](const auto& test) { return "Level" + std::to_string(test.param.scene); });

// The halo and sparkles stand with the device; the touch fires one burst and a flash that
// grows, fades and is gone after half a second, on both devices.
TEST(GoalDeviceGlow, StandsWithTheDeviceAndFlashesOnceAsItGoes) {
    for (bool final : {false, true}) {
        GoalScene g(5, final);
        g.game().step();
        DeviceGlow* glow = nullptr;
        // The glow sits on a child of the device, not on the device itself, so the children are
        // searched for it.
        for (const Object* child : g.device().object().children())
            if (auto* d = child->get<DeviceGlow>()) glow = d;
        ASSERT_NE(glow, nullptr);
        EXPECT_TRUE(glow->halo->visible);
        EXPECT_TRUE(glow->sparkles->playing);
        EXPECT_FALSE(glow->flash->visible);
        EXPECT_EQ(glow->burst->burst, 0);
        touch(g);
        g.game().step();
        EXPECT_FALSE(glow->halo->visible) << "the halo goes with the device";
        EXPECT_FALSE(glow->sparkles->playing);
        EXPECT_TRUE(glow->flash->visible);
        EXPECT_EQ(glow->burst->burst, DeviceGlow::kBurstSparks);
        // Taken while the flash is young, as the values that the later ones are compared with:
        // less opaque and larger after 0.25 s.
        const float alpha = glow->flash->tint.a, size = glow->flash->object().localScale().x;
        g.game().stepSeconds(0.25f);
        EXPECT_LT(glow->flash->tint.a, alpha);
        EXPECT_GT(glow->flash->object().localScale().x, size);
        // Together with the 0.25 s before, this makes 0.55 s, just past the half second that the
        // flash lasts.
        g.game().stepSeconds(0.3f);
        EXPECT_FALSE(glow->flash->visible);
        EXPECT_EQ(glow->burst->burst, DeviceGlow::kBurstSparks) << "one burst; nothing else takes them headless";
    }
}

}  // namespace
}  // namespace sr
