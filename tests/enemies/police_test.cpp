/*
 * Runs a police chaser through simulated fixed steps and checks how it runs, jumps at triggers,
 * halts at a stop marker and catches the hacker. A level lambda places obstacles while the scene
 * is being built; the chaser starts switched off, so a test brings it in with callPolice() or a
 * trigger, then steps the game until state() changes and measures from that step. Landing takes
 * Jump back to Run, Stop ends with the chaser destroyed, and Catch plays out on a clock read
 * through sinceCatch(). Removal is observed through Ref handles, which test false once their
 * target is gone. The last test needs no chaser.
 */
#include <gtest/gtest.h>

#include "content/prefabs/hazard_prefabs.h"
#include "enemies/police_level.h"
#include "hazards/spikes.h"

namespace sr {
namespace {

using test::HackerLevel;
using test::PoliceLevel;
using test::PoliceParts;

constexpr float kStep = PoliceLevel::kStep;

TEST(PoliceChase, GainsAFiftiethOfAUnitASecondOnAHackerRunningRight) {
    PoliceLevel level(2, {-10, 0, 0});
    level.callPolice();
    level.runRight();
    // Half a second of run-up: measuring earlier would mix acceleration into the difference in
    // speed.
    level.steps(25);  // both at full speed
    EXPECT_EQ(level.chaserObject().get<Body>()->velocity().x, polis_script::kSpeed);
    const float before = level.position().x - level.chaserObject().position().x;
    level.steps(200);
    const float after = level.position().x - level.chaserObject().position().x;
    EXPECT_NEAR(before - after, 4 * 0.05f, 0.002f);
    EXPECT_EQ(level.chaser().state(), polis_script::Run);
}

// The hacker waits at x = -30, behind a chaser that starts at -10 and runs right, so the stop
// marker at 0 is reached without a catch coming first.
TEST(PoliceChase, AStopMarkerHaltsItStopsTheFogsAndRemovesItASecondLater) {
    PoliceLevel level(2, {-10, 0, 0}, {-30, HackerLevel::kStandY, 0}, [](Scene& s, PoliceParts&) {
        HackerLevel::box(s, tags::polis_dur, {0, 2}, {0.5f, 4}, true);
    });
    level.callPolice();
    // A handle of its own, because the chaser is destroyed within the test and has to be asked
    // about afterwards. The plain reference `o` below is used only while the object still exists.
    Ref<polis_script> chaser = level.chase.chaser;
    ASSERT_TRUE(level.game.stepUntil([&] { return chaser->state() == polis_script::Stop; }, 200, kStep));
    // The checks come one step after the state change, by when the velocity, gravity and both
    // colliders have been switched off. With gravity still on and no colliders the chaser would
    // drop through the ground.
    level.steps();
    Object& o = chaser->object();
    EXPECT_EQ(o.get<Body>()->velocity().x, 0);
    EXPECT_EQ(o.get<Body>()->gravityScale(), 0);
    EXPECT_FALSE(o.get<PolygonCollider>()->enabled());
    EXPECT_FALSE(o.get<CapsuleCollider>()->enabled());
    EXPECT_FALSE(level.chase.fog1->get<ParticleSystem>()->playing);
    EXPECT_FALSE(level.chase.fog2->get<ParticleSystem>()->playing);
    level.steps(3);  // 0.06 s: the first stop frame on the fourth step
    EXPECT_EQ(o.get<SpriteDrawer>()->sprite.name, "police/stop/0");
    // Brings the count since the stop to 1 + 3 + 44 = 48 steps, or 0.96 s, when the chaser must
    // still exist. Three more make 51 steps, or 1.02 s, just past the one-second limit.
    level.steps(44);
    EXPECT_TRUE(chaser);
    level.steps(3);
    EXPECT_FALSE(chaser) << "gone 1 s after the stop";
}

// Runs the same jump for both tags that set it off. The spike box is 0.5 high and centred at 0.25,
// the marker 4 high and centred at 2, so both have their lower edge on the ground in the chaser's
// path.
TEST(PoliceChase, JumpsAtSpikesAndMarkersAndLandsRunning) {
    for (std::string_view trigger : {tags::diken, tags::p_zipla}) {
        SCOPED_TRACE(trigger);
        PoliceLevel level(2, {-10, 0, 0}, {-30, HackerLevel::kStandY, 0}, [trigger](Scene& s, PoliceParts&) {
            HackerLevel::box(s, trigger, {-4, trigger == tags::diken ? 0.25f : 2.0f},
                             {0.5f, trigger == tags::diken ? 0.5f : 4.0f}, true);
        });
        level.callPolice();
        polis_script& chaser = level.chaser();
        ASSERT_TRUE(level.game.stepUntil([&] { return chaser.state() == polis_script::Jump; }, 200, kStep));
        level.steps();
        // 3000 over one 0.02 s step on a mass of 4: 15 units a second up, less a step of gravity.
        const Body& body = *level.chaserObject().get<Body>();
        // One step of gravity takes 9.81 * 2.87 * 0.02, about 0.56, off the push of 15, which
        // leaves roughly 14.44.
        EXPECT_NEAR(body.velocity().y, 15 - 9.81f * 2.87f * kStep, 0.05f);
        EXPECT_EQ(body.velocity().x, polis_script::kSpeed);
        float top = 0;
        std::vector<std::string> frames;
        // The limit of 200 samples keeps a chaser that fails to land from hanging the test; the
        // state check after the loop then reports it.
        while (chaser.state() == polis_script::Jump && frames.size() < 200) {
            level.steps();
            top = std::max(top, level.chaserObject().position().y);
            frames.push_back(level.chaserObject().get<SpriteDrawer>()->sprite.name);
        }
        EXPECT_EQ(chaser.state(), polis_script::Run) << "landing on the ground ends the jump";
        // The height is compared with 5, somewhat under the ideal peak: 15 squared over twice the
        // gravity of 28.15 is a rise of about 4.0, and stepping loses a little of it.
        EXPECT_GT(top, 1.5f + 3.5f) << "it rises about 4 units";
        // Has to stop the test on failure, since the next line indexes the last element and an
        // empty list has none.
        ASSERT_GT(frames.size(), 20u);
        EXPECT_EQ(frames[frames.size() - 1], "police/jump/4") << "the jump holds its fifth frame";
        // Rearranged, this says that exactly 13 samples show something other than the fifth frame:
        // a jump of 50 samples must hold it for 37. The step taken before the loop is not among
        // the samples.
        EXPECT_EQ(std::count(frames.begin(), frames.end(), "police/jump/4") + 15, static_cast<long>(frames.size()) + 2);
    }
}

// The second marker is centred at y = 6 and 4 high, so it hangs from 4 to 8, where the jump
// started by the first marker carries the chaser into it.
TEST(PoliceChase, AJumpTriggerInTheAirStartsTheJumpAgainWithAnotherPush) {
    PoliceLevel level(2, {-10, 0, 0}, {-30, HackerLevel::kStandY, 0}, [](Scene& s, PoliceParts&) {
        HackerLevel::box(s, tags::p_zipla, {-6, 2}, {0.5f, 4}, true);
        HackerLevel::box(s, tags::p_zipla, {-3, 6}, {0.5f, 4}, true);
    });
    level.callPolice();
    polis_script& chaser = level.chaser();
    const Body& body = *level.chaserObject().get<Body>();
    ASSERT_TRUE(level.game.stepUntil([&] { return chaser.state() == polis_script::Jump; }, 200, kStep));
    level.steps();
    float vy = body.velocity().y;
    bool pushedAgain = false;
    for (int i = 0; i < 60 && !pushedAgain; ++i) {
        level.steps();
        // Gravity lowers the velocity by about 0.56 a step, so a gain of more than 10 within one
        // step can come only from a new push. Comparing with the previous step, not with the start
        // of the jump, is what makes this work; the 60 steps last 1.2 s, a little longer than one
        // whole jump.
        pushedAgain = body.velocity().y > vy + 10;
        vy = body.velocity().y;
    }
    EXPECT_TRUE(pushedAgain);
    EXPECT_EQ(chaser.state(), polis_script::Jump);
    // Two steps are too few for the restarted animation to leave its first frame. Had the frames
    // carried on from the first jump, a later one would be showing here.
    level.steps(2);
    EXPECT_EQ(level.chaserObject().get<SpriteDrawer>()->sprite.name, "police/jump/0") << "the frames start again";
}

// The chaser starts 4 units ahead of the hacker and runs at almost the same speed, so it reaches
// the spike first and the hacker crosses the same spot afterwards.
TEST(PoliceChase, ASpikeItRunsOverIsDisarmedForTheHackerBehind) {
    // Declared before the level because the lambda fills it while the level is being constructed.
    Ref<diken_script> spike;
    // The hacker starts at the left edge of what the camera allows, behind the chaser.
    PoliceLevel level(2, {-12, 0, 0}, {-16, HackerLevel::kStandY, 0}, [&](Scene& s, PoliceParts&) {
        Object& o = s.create("spikes");
        o.tag = std::string(tags::diken);
        o.setPosition({-4, 0.25f, 0});
        o.add<Body>(BodyType::Static);
        o.add<PolygonCollider>(std::vector<Vec2>{{-1, -0.25f}, {1, -0.25f}, {1, 0.25f}, {-1, 0.25f}}).setTrigger(true);
        spike = o.add<diken_script>();
    });
    level.callPolice();
    level.runRight();
    ASSERT_TRUE(level.game.stepUntil([&] { return !spike->armed(); }, 200, kStep));
    // The spike covers x = -5 to -3, so a hacker beyond -1 has crossed it completely, and its
    // unchanged point shows that the disarmed spike did no harm.
    ASSERT_TRUE(level.game.stepUntil([&] { return level.position().x > -1; }, 300, kStep));
    EXPECT_EQ(level.hacker().can, 1);
}

// One scene index and the stopwatch a catch there must disable. The values in use sit on both
// sides of the season borders: 10 is spring and 11 autumn, 20 is autumn and 21 winter.
struct CatchCase {
    int scene;
    int disabled;  // 1 spring, 2 autumn, 3 winter
};

// Parameterised tests are registered as Seasons/PoliceCatch, so the plain tests below that use the
// same suite name form a separate suite and receive no parameter.
class PoliceCatch : public ::testing::TestWithParam<CatchCase> {};

// Puts three separate stopwatches into the chaser so that it shows which one a catch picks. In
// scene 15, for example, the second must end up disabled and the other two still enabled.
TEST_P(PoliceCatch, DisablesTheStopwatchOfTheLevelsSeason) {
    const CatchCase cc = GetParam();
    Ref<stopWatch> spring;
    Ref<stopWatchAutumn> autumn;
    Ref<stopWatchWinter> winter;
    PoliceLevel level(cc.scene, {-6, 0, 0}, {0, HackerLevel::kStandY, 0}, [&](Scene& s, PoliceParts&) {
        spring = s.create("sw1").add<stopWatch>();
        autumn = s.create("sw2").add<stopWatchAutumn>();
        winter = s.create("sw3").add<stopWatchWinter>();
    });
    // Replaces the references made when the level was wired, which is why the level's own
    // stopwatch keeps running here although the next plain test sees it stop.
    level.chaser().sw1 = spring;
    level.chaser().sw2 = autumn;
    level.chaser().sw3 = winter;
    level.callPolice();
    ASSERT_TRUE(level.game.stepUntil([&] { return level.chaser().state() == polis_script::Catch; }, 100, kStep));
    EXPECT_EQ(spring->enabled(), cc.disabled != 1);
    EXPECT_EQ(autumn->enabled(), cc.disabled != 2);
    EXPECT_EQ(winter->enabled(), cc.disabled != 3);
    EXPECT_TRUE(level.stopwatch->enabled()) << "only the chaser's own references are stopped";
    // The hacker's own caught state is looked at two steps after the chaser enters Catch, not in
    // the same step.
    level.steps(2);
    EXPECT_TRUE(level.hacker().caught());
}

INSTANTIATE_TEST_SUITE_P(Seasons, PoliceCatch,
                         ::testing::Values(CatchCase{10, 1}, CatchCase{11, 2}, CatchCase{15, 2}, CatchCase{20, 2},
                                           CatchCase{21, 3}));

// Keeps the wiring made by the level. Besides the enabled flag it compares the remaining time
// across 100 steps, 2 s, which would show a clock that still counted down.
TEST(PoliceCatch, TheLevelsOwnStopwatchStops) {
    PoliceLevel level(15, {-6, 0, 0});
    level.callPolice();
    ASSERT_TRUE(level.game.stepUntil([&] { return level.chaser().state() == polis_script::Catch; }, 100, kStep));
    EXPECT_FALSE(level.stopwatch->enabled());
    const float left = level.stopwatch->remaining();
    level.steps(100);
    EXPECT_EQ(level.stopwatch->remaining(), left);
}

// Follows one catch along its timeline: the blow on step 21, the busted sign at 0.8 s and the
// panel at 1.4 s. The order of the checks matters, because each stage is also tested for not
// having come too early.
TEST(PoliceCatch, RunsTheBlowOnceThenSilencesAllButBirlesikAndShowsTheBustedPanel) {
    PoliceLevel level(2, {-6, 0, 0});
    level.callPolice();
    ASSERT_TRUE(level.game.stepUntil([&] { return level.chaser().state() == polis_script::Catch; }, 100, kStep));
    AudioSource& siren = *level.chaserObject().get<AudioSource>();
    AudioSource& hit = *level.chaserObject().child(0)->get<AudioSource>();
    // Catch frames every third step: the seventh on the 21st.
    level.steps(20);
    EXPECT_FALSE(level.chaser().blowLanded());
    // Taken one step before the blow; the tolerances below leave room for what the chaser still
    // moves in that step.
    const float x = level.chaserObject().position().x, y = level.chaserObject().position().y;
    level.steps();
    EXPECT_TRUE(level.chaser().blowLanded());
    EXPECT_EQ(hit.playCount(), 1u);
    // Searches the scene afresh on each call, since the explosion is destroyed later. The pointers
    // it returns are meant for use before the next step.
    auto booms = [&] {
        std::vector<Object*> out;
        for (auto& o : level.scene().objects())
            if (o->name == "boom") out.push_back(o.get());
        return out;
    };
    ASSERT_EQ(booms().size(), 1u);
    EXPECT_NEAR(booms()[0]->position().x, x + 1.6f, 0.2f) << "on the hacker's side, the right";
    EXPECT_NEAR(booms()[0]->position().y, y + 0.45f, 0.05f);
    EXPECT_NEAR(cameraShake::instance->timeRemaining(), 1.2f, 0.05f);

    // 0.8 s after the catch: the sign and its music; everything else silent.
    level.game.stepUntil([&] { return level.chaser().sinceCatch() > 0.79f; }, 100, kStep);
    EXPECT_FALSE(level.chase.busted->activeSelf());
    level.steps();
    EXPECT_TRUE(level.chase.busted->activeSelf());
    AudioSource& birlesik = *level.chase.busted->get<AudioSource>();
    EXPECT_EQ(birlesik.volume, 1);
    EXPECT_EQ(siren.volume, 0);
    // At this stage the music is merely turned down and its source still exists; the handle turns
    // false only at the later stage.
    EXPECT_EQ(level.musicSource->volume, 0);
    EXPECT_EQ(level.hacker().object().get<AudioSource>()->volume, 0);
    EXPECT_FALSE(level.chase.panel->activeSelf());
    EXPECT_TRUE(level.display.controls.left->activeSelf());

    // 1.4 s: music gone, controls and stars hidden, the panel up, the frames frozen.
    level.game.stepUntil([&] { return level.chaser().sinceCatch() > 1.41f; }, 100, kStep);
    level.steps();
    EXPECT_FALSE(level.musicSource);
    for (const Ref<Object>* o :
         {&level.display.controls.left, &level.display.controls.right, &level.display.controls.jump,
          &level.display.controls.shock, &level.display.controls.pause, &level.display.controls.music,
          &level.display.starIndicators[0], &level.display.starIndicators[1], &level.display.starIndicators[2]})
        EXPECT_FALSE((*o)->activeSelf()) << (*o)->name;
    EXPECT_TRUE(level.chase.panel->activeSelf());
    // With a new catch frame every third step, a running animation would advance ten times in the
    // 30 steps that follow, so an unchanged sprite means that it has stopped.
    const Sprite frozen = level.chaserObject().get<SpriteDrawer>()->sprite;
    level.steps(30);
    EXPECT_EQ(level.chaserObject().get<SpriteDrawer>()->sprite, frozen);
    EXPECT_EQ(hit.playCount(), 1u) << "the blow came once although the frames looped";
    EXPECT_EQ(booms().size(), 0u) << "its explosion has played out";
    EXPECT_EQ(level.chaser().state(), polis_script::Catch);
}

// Both markers start far to the left of a chaser that runs right, so neither can affect it before
// the catch. They are moved onto it only once it is in Catch.
TEST(PoliceCatch, MarkersMetAfterTheCatchChangeNothingButTheFogs) {
    Ref<Object> jump, stop;
    PoliceLevel level(2, {-6, 0, 0}, {0, HackerLevel::kStandY, 0}, [&](Scene& s, PoliceParts&) {
        jump = HackerLevel::box(s, tags::p_zipla, {-30, 2}, {0.5f, 4}, true);
        stop = HackerLevel::box(s, tags::polis_dur, {-40, 2}, {0.5f, 4}, true);
    });
    level.callPolice();
    ASSERT_TRUE(level.game.stepUntil([&] { return level.chaser().state() == polis_script::Catch; }, 100, kStep));
    // Markers moved onto the chaser meet it as if it had run into them.
    const Vec3 at = level.chaserObject().position();
    jump->setPosition(at);
    stop->setPosition(at);
    const float vy = level.chaserObject().get<Body>()->velocity().y;
    level.steps(3);
    EXPECT_EQ(level.chaser().state(), polis_script::Catch);
    // A jump would add about 15 to the vertical velocity, far outside the tolerance of 0.5. The
    // collider check after it does the same for the stop, which would have disabled the capsule.
    EXPECT_NEAR(level.chaserObject().get<Body>()->velocity().y, vy, 0.5f) << "no jump";
    EXPECT_TRUE(level.chaserObject().get<CapsuleCollider>()->enabled());
    EXPECT_FALSE(level.chase.fog1->get<ParticleSystem>()->playing) << "the stop marker stops the fogs all the same";
}

// The chaser pressed against a wall at x = 10; the hacker runs into its back from the left.
struct CaughtFromBehind {
    // Adds a floor whose top is at `groundY`, reaching from x = -10 to 20, and stands both runners
    // on it. Height is a parameter because it decides whether a catch on the left includes a blow:
    // about 1.5 above the floor each, the two heights add up to 43 for 20 but to -7 for -5.
    explicit CaughtFromBehind(float groundY)
        : level(2, {8, groundY, 0}, {0, groundY + HackerLevel::kStandY, 0}, [groundY](Scene& s, PoliceParts&) {
              HackerLevel::box(s, tags::yer, {5, groundY - 0.5f}, {30, 1});
              HackerLevel::box(s, tags::tas, {11, groundY + 2}, {1, 4});
          }) {}
    PoliceLevel level;
};

TEST(PoliceCatch, AHackerOnItsLeftTurnsItAroundAndTheBlowLandsLeft) {
    CaughtFromBehind c(20);
    c.level.callPolice();
    c.level.runRight();
    ASSERT_TRUE(c.level.game.stepUntil([&] { return c.level.chaser().state() == polis_script::Catch; }, 200, kStep));
    EXPECT_TRUE(c.level.chaser().turnedLeft());
    EXPECT_EQ(c.level.chaserObject().localScale(), Vec3(-0.4f, 0.4f, 0.4f));
    ASSERT_TRUE(c.level.game.stepUntil([&] { return c.level.chaser().blowLanded(); }, 40, kStep));
    Object* boom = nullptr;
    for (auto& o : c.level.scene().objects())
        if (o->name == "boom") boom = o.get();
    ASSERT_NE(boom, nullptr);
    EXPECT_NEAR(boom->position().x, c.level.chaserObject().position().x - 1.6f, 0.2f);
}

// blowLanded() is true from the moment of the catch here, so it does not prove that a blow was
// played. The sound count and the search for an explosion settle that, after 80 steps or 1.6 s,
// when the panel is due as well.
TEST(PoliceCatch, CaughtLowOnItsLeftThereIsNoBlowButTheBustedPanelAllTheSame) {
    CaughtFromBehind c(-5);  // both stand about 3.5 below 0: together below -6
    c.level.callPolice();
    c.level.runRight();
    ASSERT_TRUE(c.level.game.stepUntil([&] { return c.level.chaser().state() == polis_script::Catch; }, 200, kStep));
    EXPECT_TRUE(c.level.chaser().blowLanded()) << "counted as done: it will not happen";
    AudioSource& hit = *c.level.chaserObject().child(0)->get<AudioSource>();
    c.level.steps(80);
    EXPECT_EQ(hit.playCount(), 0u);
    for (auto& o : c.level.scene().objects()) EXPECT_NE(o->name, "boom");
    EXPECT_TRUE(c.level.chase.panel->activeSelf());
}

// The stop marker at -5 lies between the chaser's start at -10 and the hacker, so the chaser is
// removed before it can catch anyone.
TEST(PoliceCaller, BringsInTheChaserAndItsFogsAndDoesNothingOnceTheyAreGone) {
    PoliceLevel level(2, {-10, 0, 0}, {0, HackerLevel::kStandY, 0}, [](Scene& s, PoliceParts& parts) {
        buildPoliceCaller(s, {3, 2}, {1, 4}, parts.chase);
        HackerLevel::box(s, tags::polis_dur, {-5, 2}, {0.5f, 4}, true);
    });
    Ref<polis_script> chaser = level.chase.chaser;
    // The hacker stands at 0, short of the trigger at 3; a chaser that were active from the start
    // would show up here.
    level.steps(5);
    EXPECT_FALSE(chaser->object().activeSelf());
    level.runRight();
    ASSERT_TRUE(level.game.stepUntil([&] { return chaser->object().activeSelf(); }, 100, kStep));
    EXPECT_TRUE(level.chase.fog1->activeSelf());
    EXPECT_TRUE(level.chase.fog2->activeSelf());
    ASSERT_TRUE(level.game.stepUntil([&] { return !chaser; }, 200, kStep)) << "stopped at its marker and gone";

    // Back through the trigger and in again.
    level.button(level.display.controls.right).release();
    level.button(level.display.controls.left).press();
    // Going left past 0 and then right past 6 crosses the trigger in both directions while the
    // chaser it refers to no longer exists.
    ASSERT_TRUE(level.game.stepUntil([&] { return level.position().x < 0; }, 200, kStep));
    level.button(level.display.controls.left).release();
    level.button(level.display.controls.right).press();
    ASSERT_TRUE(level.game.stepUntil([&] { return level.position().x > 6; }, 200, kStep));
    EXPECT_TRUE(level.chase.fog1->activeSelf());
    EXPECT_EQ(level.hacker().can, 1);
}

// The log is solid, not a trigger, and covers x = -5.5 to -4.5. It has to go on first contact,
// while the chaser's centre is still left of -5.5.
TEST(PoliceCourse, ALogInTheWayBreaksWhenTheChaserRunsIntoIt) {
    Ref<Object> log;
    PoliceLevel level(2, {-10, 0, 0}, {-30, HackerLevel::kStandY, 0}, [&](Scene& s, PoliceParts&) {
        Object& o = s.create("log");
        o.setPosition({-5, 0.5f, 0});
        o.add<Body>(BodyType::Static);
        o.add<PolygonCollider>(std::vector<Vec2>{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
        o.add<zipla_polis>();
        log = o;
    });
    level.callPolice();
    ASSERT_TRUE(level.game.stepUntil([&] { return !log; }, 200, kStep));
    const float broke = level.chaserObject().position().x;
    EXPECT_LT(broke, -5 - 0.5f) << "it broke the log on running into it";
    level.steps(20);
    // Twenty steps are 0.4 s, so the chaser must cover 0.4 times its full speed; being held up by
    // the log would leave it short of that.
    EXPECT_NEAR(level.chaserObject().position().x, broke + 20 * kStep * polis_script::kSpeed, 0.2f) << "and runs on";
}

// The wall is in place from the start but its collider is off, and touching the trigger at x = 4
// turns it on. The left face of the wall is at 7.5, which the hacker's centre must not pass in the
// 2 s of running that follow.
TEST(PoliceCourse, AOneTimeTriggerSwitchesItsColliderOnAndGoes) {
    Ref<Object> trigger;
    Ref<BoxCollider> wall;
    HackerLevel level(2, [&](Scene& s) {
        Object& w = HackerLevel::box(s, tags::yer, {8, 2}, {1, 4});
        wall = w.get<BoxCollider>();
        wall->setEnabled(false);
        Object& t = s.create("polCol");
        t.setPosition({4, 2, 0});
        t.add<Body>(BodyType::Static);
        t.add<BoxCollider>(Vec2{1, 4}).setTrigger(true);
        t.add<polCol>().col = wall;
        trigger = t;
    });
    level.game.step(5, kStep);
    EXPECT_FALSE(wall->enabled());
    level.button(level.display.controls.right).press();
    ASSERT_TRUE(level.game.stepUntil([&] { return !trigger; }, 100, kStep));
    EXPECT_TRUE(wall->enabled());
    level.game.step(100, kStep);
    EXPECT_LT(level.position().x, 8 - 0.5f) << "the wall now stops the hacker";
}

}  // namespace
}  // namespace sr
