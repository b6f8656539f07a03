/*
 * Drives a level manager through its three scene-loading handlers and its retry and menu calls,
 * and checks sound, time scale, the loading screen and which scenes get built. The rig starts in
 * level 7 and notes the index of each scene built, while a probe object copies the screen at the
 * end of each frame, because a finished load replaces the scene that holds the label and picture.
 * The handler tests run once per handler, with a table for the points where they differ. The rig
 * steps one frame and clears both records first, so they hold only what the test itself caused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "harness/test_game.h"
#include "level/levelyonetimi_script.h"

namespace sr {
namespace {

enum class Handler { Ileri, Olum, DurDevam };

// What the loading screen showed at the end of a frame, before a finished load swapped scenes.
struct Snapshot {
    std::string picture;
    int siraI;
    std::string label;
};

// Runs an action inside a frame, as a button does, and records the screen after each frame.
class Probe : public Behaviour {
public:
    std::function<void()> inFrame;
    std::function<void()> afterEachFrame;
    void frame() override {
        // The exchange empties inFrame before the call, so an action runs in one frame only and is
        // not repeated in the next.
        if (auto f = std::exchange(inFrame, nullptr)) f();
    }
    // Must be set before the first frame runs, since calling an empty std::function throws.
    void afterFrame() override { afterEachFrame(); }
};

// A level 7 with a level manager, its loading screen and a few other sounds.
struct ManagerRig {
    // Declared before t because the builder handed to t appends to it, and members are initialised
    // in declaration order.
    std::vector<int> built;
    test::TestGame t{7, [this](Scene& s) { built.push_back(s.index()); }};
    // These references belong to the first scene. Tests that let a load finish read only t, built,
    // screens or values copied earlier.
    Object& panel = t.scene().create("loading screen");
    Object& managerObject = t.scene().create("level manager");
    levelyonetimi_script& manager = managerObject.add<levelyonetimi_script>();
    AudioSource& click = managerObject.add<AudioSource>();
    AudioSource& music = t.scene().create("music").add<AudioSource>();
    AudioSource& saw = t.scene().create("saw").add<AudioSource>();
    TextLabel& label = panel.add<TextLabel>();
    Image& picture = panel.add<Image>();
    Probe& probe = t.scene().create("probe").add<Probe>();
    std::vector<Snapshot> screens;

    explicit ManagerRig(int ses = 1) {
        t.prefs.set("ses", ses);
        panel.setActive(false);
        label.text = "LOADING";
        manager.loading = panel;
        manager.loadingText = label;
        manager.hackerImage = picture;
        // Three pictures, so siraI runs from 0 to 2 and goes back to 0 after run2.
        manager.hackers = {{"run0"}, {"run1"}, {"run2"}};
        manager.button = click;
        // The three volumes are neither 0 nor 1, so a handler that mutes a sound or turns it fully
        // up can be told from one that leaves it alone.
        music.volume = 0.4f;
        saw.volume = 0.05f;
        click.volume = 0.3f;
        probe.afterEachFrame = [this] { screens.push_back({picture.sprite.name, manager.siraI, label.text}); };
        t.ready();
        t.step();
        built.clear();
        screens.clear();
    }

    void call(Handler h, int sceneIndex) {
        switch (h) {
            case Handler::Ileri: manager.ileriseviye(sceneIndex); break;
            case Handler::Olum: manager.olumileriseviye(sceneIndex); break;
            case Handler::DurDevam: manager.durDevamileriseviye(sceneIndex); break;
        }
    }
};

// How the handlers differ: whether the call sets a frozen time scale back to 1, and whether
// showing a picture adds to the log.
struct TaskCase {
    Handler handler;
    bool restartsTime;
    bool logsPicture;
};

class LoadTask : public ::testing::TestWithParam<TaskCase> {};

TEST_P(LoadTask, SilencesTheSceneButKeepsTheClickWhenSoundIsOn) {
    ManagerRig rig(1);
    rig.call(GetParam().handler, 8);
    EXPECT_EQ(rig.click.playCount(), 1u);
    EXPECT_EQ(rig.click.volume, 1);
    EXPECT_EQ(rig.music.volume, 0);
    EXPECT_EQ(rig.saw.volume, 0);
    EXPECT_TRUE(rig.panel.activeSelf());
}

TEST_P(LoadTask, SilencesEverythingWhenSoundIsOff) {
    // Here 2 counts as off just like 0, so the click is muted too.
    for (int ses : {0, 2}) {
        ManagerRig rig(ses);
        rig.call(GetParam().handler, 8);
        EXPECT_EQ(rig.click.playCount(), 1u);  // the click plays whatever the switch says
        EXPECT_EQ(rig.click.volume, 0);
        EXPECT_EQ(rig.music.volume, 0);
        EXPECT_EQ(rig.saw.volume, 0);
    }
}

TEST_P(LoadTask, FromFrozenTimeOnlyTheDeathMenuAndPausePanelLoadsRestartIt) {
    ManagerRig rig;
    rig.t.game.time().setTimeScale(0);
    rig.call(GetParam().handler, 8);
    EXPECT_EQ(rig.t.game.time().timeScale(), GetParam().restartsTime ? 1 : 0);
}

TEST_P(LoadTask, LoadsTheSceneInTheBackgroundAndEndsWithIt) {
    ManagerRig rig;
    rig.call(GetParam().handler, 12);
    // The call returns with level 7 still current; the scene changes in a later frame.
    EXPECT_EQ(rig.t.game.sceneIndex(), 7);
    ASSERT_TRUE(rig.t.stepUntil([&] { return rig.t.game.sceneIndex() == 12; }, 5));
    EXPECT_EQ(rig.built, (std::vector<int>{12}));
}

TEST_P(LoadTask, ASecondTapStartsASecondLoad) {
    ManagerRig rig;
    rig.call(GetParam().handler, 12);
    rig.call(GetParam().handler, 12);
    rig.t.step(5);
    // The second call neither cancels the first nor joins it, so scene 12 is built twice.
    EXPECT_EQ(rig.built, (std::vector<int>{12, 12}));
}

TEST_P(LoadTask, ThePictureCyclesOneFrameAStepAndLogsOnlyWhenItShould) {
    ManagerRig rig;
    // Starting at 1 shows that the picture is chosen by siraI: run1 comes first, not run0.
    rig.manager.siraI = 1;
    const std::size_t logBefore = rig.t.log.history().size();
    rig.call(GetParam().handler, 12);  // the first step, within the call: 0 s, no frame yet
    EXPECT_EQ(rig.picture.sprite.name, "");
    rig.t.step(1, 0.04f);  // more than 0.035 s
    EXPECT_EQ(rig.picture.sprite.name, "run1");
    EXPECT_EQ(rig.manager.siraI, 2);
    // The counter goes back to 0 instead of keeping the 0.005 s beyond 0.035, so surplus time is
    // not carried into the next picture.
    EXPECT_EQ(rig.manager.sayacI, 0);
    rig.manager.siraI = 2;
    rig.t.step(1, 0.1f);  // one frame however long the step; the load finishes in this frame
    ASSERT_EQ(rig.screens.size(), 2u);
    EXPECT_EQ(rig.screens[1].picture, "run2");
    EXPECT_EQ(rig.screens[1].siraI, 0);
    EXPECT_EQ(rig.t.log.history().size() > logBefore, GetParam().logsPicture);
}

TEST_P(LoadTask, TheLabelGainsADotATickAndStartsAgainAtElevenCharacters) {
    ManagerRig rig;
    rig.manager.sayac2 = 0.2f;  // the scene's starting value: the first step ticks at once
    rig.call(GetParam().handler, 12);
    EXPECT_EQ(rig.label.text, "LOADING.");
    // This text has ten characters. One more dot would make eleven, so the next tick writes the
    // bare word instead.
    rig.label.text = "LOADING...";
    rig.t.step(1, 0.11f);
    EXPECT_EQ(rig.label.text, "LOADING");
    rig.label.text = "LOAD";
    // Too short for a tick, so the text stays as set. The load finishes in this step, which is why
    // the label is read from the snapshot.
    rig.t.step(1, 0.05f);
    ASSERT_EQ(rig.screens.size(), 2u);
    EXPECT_EQ(rig.screens[1].label, "LOAD");
}

INSTANTIATE_TEST_SUITE_P(Tasks, LoadTask,
                         ::testing::Values(TaskCase{Handler::Ileri, false, true}, TaskCase{Handler::Olum, true, false},
                                           TaskCase{Handler::DurDevam, true, true}));

TEST(LoadTask, FromTheCompletionPanelTheScreenStandsStillWhileTimeIsFrozen) {
    ManagerRig rig;
    // The counter already holds some time, so a dot would be close if frozen frames still added to
    // it.
    rig.manager.sayac2 = 0.09f;
    rig.t.game.time().setTimeScale(0);
    rig.manager.ileriseviye(12);
    rig.t.step(2);
    ASSERT_EQ(rig.screens.size(), 2u);
    EXPECT_EQ(rig.screens[1].label, "LOADING");
    EXPECT_EQ(rig.screens[1].picture, "");
}

TEST(LevelManager, RetryReloadsThisLevelAndTheMenuButtonLoadsTheMenuWithoutMuting) {
    struct Case {
        void (levelyonetimi_script::*handler)();
        int loads;
    };
    for (const Case c : {Case{&levelyonetimi_script::leveltekrar, 7}, Case{&levelyonetimi_script::anamenu, 0}}) {
        ManagerRig rig;
        rig.t.game.time().setTimeScale(0);
        // Copied inside the frame, because by the time step() returns the new scene has replaced
        // the objects these values come from.
        unsigned clicks = 0;
        bool panelShown = false;
        float music = 0, click = 0;
        rig.probe.inFrame = [&] {
            (rig.manager.*c.handler)();
            clicks = rig.click.playCount();
            panelShown = rig.panel.activeSelf();
            music = rig.music.volume;
            click = rig.click.volume;
        };
        rig.t.step();
        EXPECT_EQ(clicks, 1u);
        EXPECT_TRUE(panelShown);
        EXPECT_EQ(music, 0.4f);
        EXPECT_EQ(click, 0.3f);
        // Retry builds the rig's own level, 7, and the menu call builds scene 0, once each.
        EXPECT_EQ(rig.built, (std::vector<int>{c.loads}));
        EXPECT_EQ(rig.t.game.time().timeScale(), 0);  // the loaded scene's set-up restarts time
    }
}

TEST(LevelManager, SetUpStartsThePictureFromItsFirstFrame) {
    test::TestGame t;
    auto& manager = t.scene().create("level manager").add<levelyonetimi_script>();
    // Set-up clears siraI and sayacI but leaves sayac2 as the scene gave it, and the frame after
    // adds nothing to it because no load is running.
    manager.siraI = 3;
    manager.sayacI = 0.5f;
    manager.sayac2 = 0.07f;
    t.ready();
    t.step();
    EXPECT_EQ(manager.siraI, 0);
    EXPECT_EQ(manager.sayacI, 0);
    EXPECT_EQ(manager.sayac2, 0.07f);
}

}  // namespace
}  // namespace sr
