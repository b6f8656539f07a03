/*
 * Plays short levels built with the game's real prefabs and checks pausing, the death menu, the
 * loading screen, the tips and the stopwatch together. LevelGame writes a level file and opens it;
 * a test then steps time, taps buttons by name and reads the state of the components it finds in
 * the scene. The time scale links most of these parts: pausing and the death menu set it to 0,
 * which halts the stopwatch, and the buttons that leave them set it back to 1. Objects are looked
 * up again after a scene has been loaded. Tests of level rules write only the file and pass it to
 * the checker.
 */
#include "content/prefabs/level_flow_prefabs.h"

#include <gtest/gtest.h>

#include "content/level_fixture.h"
#include "content/map/level_checker.h"
#include "content/prefabs/level_display.h"
#include "core/saved_keys.h"
#include "level/durdevam.h"
#include "level/levelyonetimi_script.h"
#include "level/stopwatch.h"
#include "level/tip_controller.h"
#include "platform/ui_layout.h"
#include "player/hacker_script.h"
#include "runs/level_focus.h"

namespace sr {
namespace {

// Searches the scene on each call, so it gives the parts of the level that is open at that moment.
// The level must have been built, as the result of the search is used directly.
const LevelDisplay& display(test::LevelGame& level) { return level.find<LevelDisplayParts>()->parts; }

Button& button(test::LevelGame& level, const char* name) {
    Button* b = buttonNamed(level.t.scene(), name);
    // GoogleTest's fatal assertions work only in functions returning void, so this one records the
    // name and goes on. The button has to be present and pressable when this is called.
    EXPECT_NE(b, nullptr) << name;
    return *b;
}

void tap(test::LevelGame& level, const char* name) {
    Button& b = button(level, name);
    b.press();
    b.release();
}

TEST(PausePrefab, ThePauseButtonPausesAndResumeGoesOn) {
    test::LevelGame level(2);
    // A level that did not build has none of the objects used below, so the test stops here.
    ASSERT_FALSE(level.levels.takeFailure());
    level.t.stepSeconds(1.5f);
    tap(level, "pause");
    auto* pause = level.find<durdevam>();
    EXPECT_EQ(level.t.game.time().timeScale(), 0);
    EXPECT_TRUE(pause->durdurpanel->activeSelf());
    EXPECT_FALSE(display(level).controls.left->activeSelf());
    EXPECT_FALSE(display(level).starIndicators[0]->activeSelf());
    EXPECT_EQ(buttonNamed(level.t.scene(), "pause"), nullptr) << "its picture is off: it cannot be pressed";
    // The pause component must hold the very source that plays the level's music, not another one
    // with the same sound.
    EXPECT_EQ(pause->ses.get(), level.named("level music")->get<AudioSource>());

    // Thirty steps at time scale 0 must leave the countdown exactly where it was, hence the
    // comparison for equality.
    const float left = level.find<SeasonStopwatch>()->remaining();
    level.t.step(30);
    EXPECT_EQ(level.find<SeasonStopwatch>()->remaining(), left);

    tap(level, "resume");
    EXPECT_EQ(level.t.game.time().timeScale(), 1);
    EXPECT_FALSE(pause->durdurpanel->activeSelf());
    EXPECT_TRUE(display(level).controls.left->activeSelf());
    EXPECT_NE(buttonNamed(level.t.scene(), "pause"), nullptr);
}

// The saws of a shipped level play as loud before the first pause as after it.
TEST(PausePrefab, SawsPlayAtTheSameVolumeBeforeAndAfterAPause) {
    // Uses the shipped level folder in place of a written file, since the saws and their volumes
    // come from a real level.
    LevelScenes levels(defaultLevelFolder(), gamePrefabs());
    test::TestGame t(5, [&](Scene& s) { levels.build(s); });
    // Set after the scene has opened but before the first step, so it is in place when the level
    // begins to run.
    t.prefs.set(keys::ses, 1);
    t.step();
    auto* pause = [&]() -> durdevam* {
        for (auto& o : t.scene().objects())
            if (auto* p = o->get<durdevam>()) return p;
        return nullptr;
    }();
    ASSERT_NE(pause, nullptr);
    ASSERT_FALSE(pause->testereler.empty());
    const float before = pause->testereler.front()->volume;
    // A volume of 0 would make the comparison after the pause pass without proving anything.
    EXPECT_GT(before, 0);
    pause->dur();
    pause->devam();
    // All saws are held to the first one's volume, so they must also be as loud as each other.
    for (const auto& saw : pause->testereler) EXPECT_EQ(saw->volume, before);
}

TEST(PausePrefab, PausingEarlyHidesTheLevelBanner) {
    test::LevelGame level(2);
    level.t.stepSeconds(0.3f);
    tap(level, "pause");
    EXPECT_FALSE(display(level).levelBanner->activeSelf());
}

TEST(PausePrefab, ThePausePanelsButtonsLoadBehindTheLoadingScreenWithTimeRunning) {
    for (const char* which : {"retry", "menu"}) {
        // Each button leaves the level, so each gets a new one.
        test::LevelGame level(2);
        level.t.step();
        tap(level, "pause");
        auto* manager = level.find<levelyonetimi_script>();
        tap(level, which);
        // Both checks come before any step: the tap itself must restart time and show the loading
        // screen. The manager is not used after the steps, when another scene is open.
        EXPECT_EQ(level.t.game.time().timeScale(), 1);
        EXPECT_TRUE(manager->loading->activeSelf());
        level.t.step(3);
        EXPECT_EQ(level.t.game.sceneIndex(), std::string(which) == "retry" ? 2 : 0) << which;
    }
}

TEST(LevelManagerPrefab, TheDeathMenuRetriesInTheBackgroundAndReturnsToTheMenu) {
    {
        test::LevelGame level(4);
        level.t.step();
        // The death is skipped: time is stopped and the menu switched on by hand, as they are when
        // the hacker has died.
        level.t.game.time().setTimeScale(0);
        display(level).deathMenu->setActive(true);
        tap(level, "retry");
        EXPECT_EQ(level.t.game.time().timeScale(), 1);
        level.t.step(3);
        EXPECT_EQ(level.t.game.sceneIndex(), 4);
        // The scene number was 4 before the retry too, so it cannot show a reload. The manager is
        // looked up anew, and its hidden loading screen shows that this is a new scene.
        EXPECT_FALSE(level.find<levelyonetimi_script>()->loading->activeSelf()) << "a fresh level";
    }
    {
        test::LevelGame level(4);
        level.t.step();
        display(level).deathMenu->setActive(true);
        tap(level, "menu");
        level.t.step();
        EXPECT_EQ(level.t.game.sceneIndex(), 0);
    }
}

TEST(LevelManagerPrefab, TheLoadingScreenStartsHiddenAndCoversEverythingOnceShown) {
    test::LevelGame level(2);
    auto* manager = level.find<levelyonetimi_script>();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->loading->activeSelf());
    EXPECT_EQ(manager->loadingText->text, "LOADING");
    EXPECT_FALSE(manager->hackers.empty());
    manager->loading->setActive(true);
    // The point 1220, 60 lies on the pause button near the right edge. The loading screen's own
    // button must be the one found there, so that a tap cannot reach what is beneath.
    EXPECT_EQ(buttonAt(level.t.scene(), {1280 - 60, 60}), manager->loading->get<Button>())
        << "the pause button is covered";
}

TEST(FocusLoss, PausesARunningLevelOnce) {
    test::LevelGame level(2);
    level.t.stepSeconds(2);
    EXPECT_TRUE(pauseTheLevel(level.t.game));
    EXPECT_EQ(level.t.game.time().timeScale(), 0);
    EXPECT_TRUE(level.find<durdevam>()->durdurpanel->activeSelf());
    // The count of click sounds shows whether the second call did anything: it must return false
    // and play nothing.
    const unsigned clicks = level.find<durdevam>()->button->playCount();
    EXPECT_FALSE(pauseTheLevel(level.t.game));
    EXPECT_EQ(level.find<durdevam>()->button->playCount(), clicks);
}

TEST(FocusLoss, LeavesTheDeathMenuAndTheMainMenuAlone) {
    {
        test::LevelGame level(2);
        level.t.step();
        // Time stands still with no pause panel open, and pauseTheLevel must not lay its panel
        // over that state.
        level.t.game.time().setTimeScale(0);  // the death menu is up
        EXPECT_FALSE(pauseTheLevel(level.t.game));
        EXPECT_FALSE(level.find<durdevam>()->durdurpanel->activeSelf());
    }
    {
        test::LevelGame level(2);
        level.t.game.openScene(0);
        EXPECT_FALSE(pauseTheLevel(level.t.game));
    }
}

// The screen stays on while a level is played: not while it is paused, nor on the main menu.
TEST(FocusLoss, ALevelIsRunningOnlyWhileTimeRunsInIt) {
    test::LevelGame level(2);
    level.t.stepSeconds(1);
    EXPECT_TRUE(levelIsRunning(level.t.game));
    ASSERT_TRUE(pauseTheLevel(level.t.game));
    EXPECT_FALSE(levelIsRunning(level.t.game));
    // Only the time scale is changed and the pause panel is left open, so the answer is shown to
    // depend on time, not on the panel.
    level.t.game.time().setTimeScale(1);
    EXPECT_TRUE(levelIsRunning(level.t.game));
    level.t.game.openScene(0);
    level.t.step();
    EXPECT_FALSE(levelIsRunning(level.t.game));
}

// There is no comma at the end, as this is used alone or with a further object appended after a
// comma.
const char* const kTips = R"({"id":1,"type":"tips","x":0,"y":0,"point":true})";

TEST(TipsPrefab, TheFirstPlayShowsTheTipsAndHoldsTheStopwatch) {
    test::LevelGame level(1, kTips);
    ASSERT_FALSE(level.levels.takeFailure());
    level.t.stepSeconds(2);
    auto* watch = level.find<stopWatch>();
    // Two seconds have passed and the full 90 remain, so the stopwatch is held and not merely
    // slow.
    EXPECT_EQ(watch->remaining(), 90);
    EXPECT_TRUE(level.named("tip1")->activeSelf());
    // Closing tip i brings up tip i + 1, so three taps lead from tip1 to tip4, and the fourth tap
    // below ends the tips.
    for (int i = 1; i <= 3; ++i) {
        tap(level, "close");
        level.t.step();
        EXPECT_TRUE(level.named("tip" + std::to_string(i + 1))->activeSelf());
    }
    tap(level, "close");
    level.t.stepSeconds(1);
    EXPECT_LT(watch->remaining(), 89.5f);
    // A hidden tip can still be found by name, as the next test does with tip1, so finding nothing
    // means that tip4 is gone from the scene.
    EXPECT_EQ(level.named("tip4"), nullptr);
}

TEST(TipsPrefab, LaterPlaysRunTheStopwatchAtOnce) {
    test::LevelGame level(1, kTips);
    level.t.prefs.set("tipgoster", 1);
    // The level was opened before the preference was set, so it is opened again to start with the
    // tips already seen.
    level.t.game.openScene(1);
    level.t.stepSeconds(1);
    EXPECT_LT(level.find<stopWatch>()->remaining(), 89.5f);
    EXPECT_FALSE(level.named("tip1")->activeSelf());
}

TEST(TipsPrefab, OnlyInSpringLevelsAndOnlyOnce) {
    {
        test::LevelFile autumn(12, kTips);
        const auto problems = checkLevels({autumn.file()}, gamePrefabs());
        // Guards the access to the first problem. The number is left open here, while the second
        // case demands exactly one.
        ASSERT_FALSE(problems.empty());
        EXPECT_NE(problems[0].find("the tips hold the spring stopwatch"), std::string::npos) << problems[0];
    }
    {
        test::LevelFile two(3, std::string(kTips) + R"(,{"id":2,"type":"tips","x":0,"y":0,"point":true})");
        const auto problems = checkLevels({two.file()}, gamePrefabs());
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find("expected at most one \"tips\", found 2"), std::string::npos) << problems[0];
    }
}

}  // namespace
}  // namespace sr

namespace sr {
namespace {

TEST(StopwatchPrefab, WhenTimeRunsOutTheHackerDiesAndTheDeathMenuFreezesTheCountdown) {
    test::LevelGame level(2);
    ASSERT_FALSE(level.levels.takeFailure());
    auto* watch = level.find<stopWatch>();
    // The reference stays good to the end because the death menu opens within the same scene.
    auto& hacker = *level.t.scene().findWithTag("hacker")->get<hacker_script>();
    // 896 steps of 0.1 s are 89.6 s of the 90. The label drops the fraction and shows 0:00, and
    // the hacker's can is already 0, but the menu has yet to come.
    level.t.step(896, 0.1f);  // 0.4 s left
    EXPECT_EQ(watch->object().get<TextLabel>()->text, "0:00");
    EXPECT_EQ(hacker.can, 0);
    EXPECT_FALSE(display(level).deathMenu->activeSelf());
    // Waits up to 40 steps, or 4 s, so the exact moment at which the menu opens does not matter.
    ASSERT_TRUE(level.t.stepUntil([&] { return display(level).deathMenu->activeSelf(); }, 40, 0.1f));
    EXPECT_EQ(level.t.game.time().timeScale(), 0);
    const float left = watch->remaining();
    level.t.step(50, 0.1f);
    EXPECT_EQ(watch->remaining(), left);
    // Allows one step below 0 but fails if the spent stopwatch goes on lowering the value.
    EXPECT_GE(hacker.can, -1);
}

}  // namespace
}  // namespace sr
