/*
 * Follows the last level's ending from the device to the final panel. It starts either with the
 * hacker running into the device or with a direct call to bitir; both save the finished game, and
 * the steps after that drive the credits and the panel by completion time. The last test builds
 * the shipped level instead of the goal scene, to check the drawing order of its real display.
 */
#include <gtest/gtest.h>

#include "content/prefabs/game_prefabs.h"
#include "content/scenes/level_scenes.h"
#include "core/saved_keys.h"
#include "ending/goal_scene.h"

namespace sr {
namespace {

using test::GoalScene;

// An empty reference counts as not shown. This reads the object's own flag and ignores its
// parents, so a child of a hidden parent can still count as shown.
bool shown(const Ref<Object>& o) { return o && o->activeSelf(); }

TEST(FinalDevice, ATouchFinishesTheGameAndPlaysAt07WithTheSoundOff) {
    GoalScene g(30, true);
    g.prefs().set(keys::ses, 0);
    g.prefs().set(keys::levelsayisi, 30);
    g.runRight();
    ASSERT_TRUE(g.game().stepUntil([&] { return g.device().completing(); }, 300));
    EXPECT_EQ(g.prefs().get(keys::bitti), 1);
    EXPECT_EQ(g.prefs().get(keys::levelsayisi), 31);
    EXPECT_TRUE(g.sound().isPlaying());
    EXPECT_FLOAT_EQ(g.sound().volume, 0.7f) << "set after the level-wide muting, so it is heard";
    EXPECT_FALSE(g.collider().enabled());
    EXPECT_TRUE(shown(g.finalDevice().fisek));
}

TEST(FinalDevice, BitirFinishesTheGameSilentlyWithTheSoundOff) {
    GoalScene g(30, true);
    g.prefs().set(keys::ses, 0);
    g.game().step();
    // The second call must change nothing: the level count goes from 30 to 31 once, not on to 32.
    g.device().bitir();
    g.device().bitir();
    EXPECT_EQ(g.prefs().get(keys::bitti), 1);
    EXPECT_EQ(g.prefs().get(keys::levelsayisi), 31);
    // Unlike the touch, which sets the volume to 0.7, this way of finishing leaves the muted sound
    // at 0 and does not play it.
    EXPECT_FLOAT_EQ(g.sound().volume, 0);
    EXPECT_EQ(g.sound().playCount(), 0u);
    EXPECT_FALSE(g.picture().visible);
}

// The credits come at the first step past 4.5 s and rise 30 units a second over the black
// backdrop, with the controls other than the music button still on screen; the panel comes
// at the first step past 60.5 s, when the credits, the backdrop and the rest of the display go.
TEST(FinalDevice, RollsTheCreditsFrom45SecondsAndShowsThePanelAfter605) {
    GoalScene g(30, true);
    g.prefs().set(keys::ses, 1);
    g.runRight();
    ASSERT_TRUE(g.game().stepUntil([&] { return g.device().completing(); }, 300));
    sonlevelozel& f = g.finalDevice();
    const test::HackerLevel& l = g.level;

    float creditsAt = 0;
    // Goes one fixed step at a time, so creditsAt ends as the completion time of the very step
    // that showed the credits. The check inside makes sure the backdrop does not come earlier than
    // they do.
    while (!shown(f.about_text)) {
        ASSERT_FALSE(shown(f.siyaharkplan));
        g.fixedSteps(1);
        creditsAt = f.completionTime();
    }
    EXPECT_GT(creditsAt, 4.5f);
    // The slack is one fixed step of 0.02 s plus a little for rounding, so appearing a step late
    // fails.
    EXPECT_LT(creditsAt, 4.5f + 0.021f);
    EXPECT_TRUE(shown(f.siyaharkplan));
    EXPECT_FALSE(shown(g.bossDisplay));
    EXPECT_FALSE(shown(l.display.controls.music));
    EXPECT_FALSE(g.sound().isPlaying());
    EXPECT_EQ(g.hacker().object().get<Body>(), nullptr);
    for (const Ref<Object>& o : {l.display.controls.left, l.display.controls.right, l.display.controls.jump,
                                 l.display.controls.shock, l.display.controls.pause})
        EXPECT_TRUE(shown(o)) << o->name << " stays over the credits";

    // Measures the rise from here because the credits may already have moved. At 0.02 s a step, 50
    // steps are one second, or 30 units.
    const float y = f.about_text->position().y;
    g.fixedSteps(50);
    EXPECT_NEAR(f.about_text->position().y - y, 30 * 50 * GoalScene::kStep, 1e-3f);

    float panelAt = 0;
    while (!shown(f.denemeler)) {
        g.fixedSteps(1);
        panelAt = f.completionTime();
    }
    EXPECT_GT(panelAt, 60.5f);
    EXPECT_LT(panelAt, 60.5f + 0.021f);
    for (const Ref<Object>& o :
         {f.about_text, f.siyaharkplan, l.display.controls.left, l.display.controls.right, l.display.controls.jump,
          l.display.controls.shock, l.display.controls.pause, l.display.starIndicators[0], l.display.starIndicators[1],
          l.display.starIndicators[2], Ref<Object>(g.winter->object())})
        EXPECT_FALSE(shown(o)) << o->name;
    // The flags are read between steps, so the credits may come on within a step as long as they
    // are off again at its end.
    g.fixedSteps(5);
    EXPECT_FALSE(shown(f.about_text)) << "later steps show and hide it within one step";
    EXPECT_TRUE(shown(f.denemeler));
    EXPECT_EQ(g.game().ads.showCount(), 0) << "the last level shows no ad";
}

TEST(FinalDevice, StopsTheWinterStopwatch) {
    GoalScene g(30, true);
    g.game().step();
    g.device().bitir();
    g.fixedSteps(1);
    EXPECT_FALSE(g.winter->enabled());
}

// In the shipped last level, what stays on screen over the black backdrop (buttons, stars,
// the stopwatch) is drawn under the rolling credits, so that no line of them is covered.
TEST(FinalDevice, TheCreditsAreDrawnOverEverythingLeftOnScreen) {
    // Declared before the game so that it outlives it, as the scene builder holds it by reference.
    LevelScenes levels(defaultLevelFolder(), gamePrefabs());
    test::TestGame t(30, [&](Scene& s) { levels.buildFrom(levelFile(defaultLevelFolder(), 30), s); });
    t.step();
    sonlevelozel* device = nullptr;
    for (auto& o : t.scene().objects())
        if (auto* d = o->get<sonlevelozel>()) device = d;
    ASSERT_NE(device, nullptr);
    device->bitir();
    ASSERT_TRUE(t.stepUntil([&] { return shown(device->about_text); }, 400));
    const int credits = device->about_text->get<UiRect>()->sortingOrder;
    int under = 0;
    for (auto& o : t.scene().objects()) {
        const UiRect* rect = o->get<UiRect>();
        // Leaves out objects without a place on the interface, the credits themselves and whatever
        // is hidden, including through a parent, which shown would not notice.
        if (!rect || o.get() == device->about_text.get() || !o->activeInHierarchy()) continue;
        // An equal order is refused too: the credits have to be strictly above.
        EXPECT_LT(rect->sortingOrder, credits) << o->name;
        ++under;
    }
    // Guards against passing because the loop found next to nothing to compare.
    EXPECT_GT(under, 8) << "the backdrop, buttons, stars and stopwatch";
}

}  // namespace
}  // namespace sr
