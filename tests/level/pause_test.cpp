/*
 * Pauses and resumes a level through dur() and devam() and checks what each hides, shows, mutes
 * and freezes. The rig wires a controller to buttons, stars, a panel and sounds, and stores the
 * two sound switches before ready(). Its starting volumes differ from those that resuming sets, so
 * a volume chosen by the switches cannot be mistaken for one that was merely kept. Further tests
 * cover the boss display, which returns as it was, and the text that a pause hides only during the
 * first unpaused second.
 */
#include <gtest/gtest.h>

#include "harness/test_game.h"
#include "level/durdevam.h"

namespace sr {
namespace {

struct PauseRig {
    test::TestGame t;
    Object& left = t.scene().create("left");
    Object& right = t.scene().create("right");
    Object& jump = t.scene().create("jump");
    Object& shock = t.scene().create("shock");
    Object& musicButton = t.scene().create("music button");
    Object& panel = t.scene().create("pause panel");
    Object& text = t.scene().create("text");
    Object& star1 = t.scene().create("star1");
    Object& star2 = t.scene().create("star2");
    Object& star3 = t.scene().create("star3");
    Object& pauseButton = t.scene().create("pause button");
    Image& pausePicture = pauseButton.add<Image>();
    AudioSource& music = t.scene().create("music").add<AudioSource>();
    AudioSource& saw1 = t.scene().create("saw1").add<AudioSource>();
    AudioSource& saw2 = t.scene().create("saw2").add<AudioSource>();
    Object& controllerObject = t.scene().create("pause controller");
    durdevam& pause = controllerObject.add<durdevam>();
    AudioSource& click = controllerObject.add<AudioSource>();

    // By default both switches are on: ses governs the saws and sarki the music, where 3 is on and
    // 2 is off.
    explicit PauseRig(int ses = 1, int sarki = 3, bool withBoss = false) {
        t.prefs.set("ses", ses);
        t.prefs.set("sarki", sarki);
        panel.setActive(false);
        music.volume = 0.7f;
        saw1.volume = 0.3f;
        saw2.volume = 0.01f;
        pause.solbut = left;
        pause.sagbut = right;
        pause.zipbut = jump;
        pause.saldirbut = shock;
        pause.muzikbut = musicButton;
        pause.durdurpanel = panel;
        pause.ses = music;
        pause.durgorunum = pausePicture;
        pause.text = text;
        pause.button = click;
        pause.yildizsil1 = star1;
        pause.yildizsil2 = star2;
        pause.yildizsil3 = star3;
        pause.testereler = {saw1, saw2};
        // Without a boss the reference is left unset, so the default rig also takes pause and
        // resume through that case.
        if (withBoss) pause.bossImage = t.scene().create("boss image");
        t.ready();
    }
    bool controlsShown() const {
        return left.activeSelf() && right.activeSelf() && jump.activeSelf() && shock.activeSelf() &&
               musicButton.activeSelf() && star1.activeSelf() && star2.activeSelf() && star3.activeSelf();
    }
    // Not the opposite of controlsShown(): each needs all eight objects in one state, so a
    // half-hidden set fails both.
    bool controlsHidden() const {
        return !left.activeSelf() && !right.activeSelf() && !jump.activeSelf() && !shock.activeSelf() &&
               !musicButton.activeSelf() && !star1.activeSelf() && !star2.activeSelf() && !star3.activeSelf();
    }
};

TEST(Pause, FreezesTheLevelAndResumeUndoesIt) {
    for (bool withBoss : {false, true}) {
        PauseRig rig(1, 3, withBoss);
        // Two seconds in, the pause falls outside the first second, so the text plays no part
        // here.
        rig.t.stepSeconds(2);
        rig.pause.dur();
        EXPECT_EQ(rig.click.playCount(), 1u);
        EXPECT_TRUE(rig.controlsHidden());
        // The pause button is judged by its picture's enabled flag and not by its object's active
        // state, so it is left out of controlsHidden().
        EXPECT_FALSE(rig.pausePicture.enabled);
        EXPECT_EQ(rig.music.volume, 0);
        EXPECT_EQ(rig.saw1.volume, 0);
        EXPECT_EQ(rig.saw2.volume, 0);
        EXPECT_TRUE(rig.panel.activeSelf());
        EXPECT_EQ(rig.t.game.time().timeScale(), 0);
        if (withBoss) {
            EXPECT_FALSE(rig.pause.bossImage->activeSelf());
        }

        rig.pause.devam();
        EXPECT_EQ(rig.click.playCount(), 2u);
        EXPECT_TRUE(rig.controlsShown());
        EXPECT_TRUE(rig.pausePicture.enabled);
        // Not the 0.7 the rig began with: resuming writes a fixed volume when the switch is on.
        EXPECT_EQ(rig.music.volume, 0.4f);
        EXPECT_EQ(rig.saw1.volume, 0.05f);  // whatever they had before the pause
        EXPECT_EQ(rig.saw2.volume, 0.05f);
        EXPECT_FALSE(rig.panel.activeSelf());
        EXPECT_EQ(rig.t.game.time().timeScale(), 1);
        if (withBoss) {
            EXPECT_TRUE(rig.pause.bossImage->activeSelf());
        }
    }
}

// The boss display comes back only if it was up when the level was paused: a pause on the way
// to the arena must not put the bar on screen. Pausing twice keeps what the first pause saw.
TEST(Pause, ResumeRestoresTheBossDisplayAsItWasAtThePause) {
    for (bool shown : {false, true}) {
        PauseRig rig(1, 3, true);
        rig.pause.bossImage->setActive(shown);
        rig.t.step();
        rig.pause.dur();
        // By now the display is already hidden. If this call recorded that state, a display that
        // had been up would stay hidden after devam().
        rig.pause.dur();
        rig.pause.devam();
        EXPECT_EQ(rig.pause.bossImage->activeSelf(), shown);
    }
}

// Switch values and the volumes expected after one pause and resume. None equals the rig's 0.7,
// 0.3 or 0.01, so a sound that was never restored fails.
struct ResumeCase {
    int ses;
    int sarki;
    float music;
    float saws;
};

class Resume : public ::testing::TestWithParam<ResumeCase> {};

TEST_P(Resume, RestoresTheMusicAndSawsByTheSwitches) {
    const auto c = GetParam();
    PauseRig rig(c.ses, c.sarki);
    rig.t.step();
    rig.pause.dur();
    rig.pause.devam();
    EXPECT_EQ(rig.music.volume, c.music);
    EXPECT_EQ(rig.saw1.volume, c.saws);
    EXPECT_EQ(rig.saw2.volume, c.saws);
}

// The switches act separately: sarki 2 keeps only the music silent and ses 0 only the saws, so the
// rows cover all four on and off pairs.
INSTANTIATE_TEST_SUITE_P(Switches, Resume,
                         ::testing::Values(ResumeCase{1, 3, 0.4f, 0.05f}, ResumeCase{1, 2, 0, 0.05f},
                                           ResumeCase{0, 3, 0.4f, 0}, ResumeCase{0, 2, 0, 0},
                                           ResumeCase{2, 3, 0.4f, 0.05f}));  // any sound value but 0 counts as on

TEST(Pause, WithinTheFirstSecondHidesTheTextForTheRestOfTheLevel) {
    PauseRig rig;
    rig.t.stepSeconds(0.5f);
    rig.pause.dur();
    EXPECT_FALSE(rig.text.activeSelf());
    rig.pause.devam();
    EXPECT_FALSE(rig.text.activeSelf());  // resuming never shows it
    // Shown again by hand so that a second hide would be noticed. The next pause comes at about
    // 0.7 s, still under the limit.
    rig.text.setActive(true);
    rig.t.stepSeconds(0.2f);
    rig.pause.dur();  // still within the first second, but only once
    EXPECT_TRUE(rig.text.activeSelf());
}

TEST(Pause, AfterTheFirstSecondLeavesTheTextAlone) {
    PauseRig rig;
    rig.t.stepSeconds(1.2f);
    rig.pause.dur();
    EXPECT_TRUE(rig.text.activeSelf());
}

TEST(Pause, TheFirstSecondCountsOnlyUnpausedTime) {
    PauseRig rig;
    rig.t.stepSeconds(0.5f);
    rig.pause.dur();
    rig.t.stepSeconds(5);
    // The five paused seconds add nothing. The tolerance leaves room for time being counted in
    // whole frames.
    EXPECT_NEAR(rig.pause.say, 0.5f, 0.02f);
    rig.pause.devam();
    rig.t.stepSeconds(3);
    // About 3.5 unpaused seconds have passed, yet counting ended with the frame that took the
    // value past 1, so it rests just above that.
    EXPECT_GT(rig.pause.say, 1);
    EXPECT_LT(rig.pause.say, 1.02f);  // it stops growing once past 1
}

TEST(Pause, ButtonsCallItByName) {
    PauseRig rig;
    rig.t.step();
    // Buttons reach the handlers through these strings, so the strings must keep working if the
    // methods are renamed.
    rig.pause.callByName("dur");
    EXPECT_EQ(rig.t.game.time().timeScale(), 0);
    rig.pause.callByName("devam");
    EXPECT_EQ(rig.t.game.time().timeScale(), 1);
}

}  // namespace
}  // namespace sr
