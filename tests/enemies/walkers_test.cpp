/*
 * Checks the walking enemies step by step: how far they move, how they turn at markers, how the
 * robot pauses and how kupadam attacks and dies. An EnemyLevel lambda places the enemy while the
 * scene is being built, usually near x = 20 and so well away from the hacker at 0, and the tests
 * then read its fields after whole steps. `yon` gives the walking direction, 1 for right and -1
 * for left, and `can` is health, which for kupadam doubles as the signal to attack. Handles filled
 * by a lambda have to be constructed before the level that runs it.
 */
#include <gtest/gtest.h>

#include "enemies/enemy_level.h"

namespace sr {
namespace {

using test::EnemyLevel;

// An enemy kind with the distance it covers in one step: 0.1 is 5 units a second to the right,
// -0.16 is 8 a second to the left, and 0 stands still.
struct WalkCase {
    WalkerKind kind;
    float metresPerStep;  // signed: the first direction times the speed times 0.02
};

class Walking : public ::testing::TestWithParam<WalkCase> {};

// Ten steps of the robot, for example, must add 1 unit to x. The height is compared exactly, so
// even a slight fall or lift fails.
TEST_P(Walking, MovesItsPositionByTheStepAndKeepsItsHeight) {
    const WalkCase wc = GetParam();
    Ref<WalkingEnemy> enemy;
    EnemyLevel level([&](Scene& s, hacker_script& h) { enemy = EnemyLevel::walker(s, h, wc.kind, 20); });
    const Vec3 start = enemy->object().position();
    level.steps(10);
    const Vec3 now = enemy->object().position();
    EXPECT_NEAR(now.x - start.x, 10 * wc.metresPerStep, 1e-4f);
    EXPECT_EQ(now.y, start.y);
    EXPECT_EQ(enemy->object().localScale(), walkerLayout(wc.kind).scale) << "no turn, no change of scale";
}

INSTANTIATE_TEST_SUITE_P(EveryWalker, Walking,
                         ::testing::Values(WalkCase{WalkerKind::Robo, 0.1f}, WalkCase{WalkerKind::Kupadam, -0.1f},
                                           WalkCase{WalkerKind::Toprakadam, -0.1f},
                                           WalkCase{WalkerKind::Uzayli, -0.16f},
                                           WalkCase{WalkerKind::Yesilcanavar, -0.1f},
                                           WalkCase{WalkerKind::Etyiyen, 0}));

// The scale is listed for each kind because no common sign rule holds: when walking right, Kupadam
// has a positive x scale and the other three a negative one.
struct TurnCase {
    WalkerKind kind;
    Vec3 scaleAfter;  // heading right after the turn
};

class TurnMarkers : public ::testing::TestWithParam<TurnCase> {};

// The enemy starts at 20 walking left and meets the marker at 17. The scale is read on the very
// step in which `yon` becomes 1, so a turn that lagged behind the change of direction would fail.
TEST_P(TurnMarkers, TurnAtOnceWithTheirOwnScaleRule) {
    const TurnCase tc = GetParam();
    Ref<WalkingEnemy> enemy;
    EnemyLevel level([&](Scene& s, hacker_script& h) {
        enemy = EnemyLevel::walker(s, h, tc.kind, 20);
        EnemyLevel::turnMarker(s, 17);
    });
    ASSERT_TRUE(level.game.stepUntil([&] { return enemy->yon == 1; }, 200, EnemyLevel::kStep));
    EXPECT_EQ(enemy->object().localScale(), tc.scaleAfter);
    const float x = enemy->object().position().x;
    level.steps(5);
    EXPECT_GT(enemy->object().position().x, x) << "walks back to the right";
}

// Robo is left out because it pauses before it turns, and Etyiyen because it does not react to
// markers; both have tests of their own below.
INSTANTIATE_TEST_SUITE_P(Flippers, TurnMarkers,
                         ::testing::Values(TurnCase{WalkerKind::Kupadam, {0.4f, 0.4f, 0.4f}},
                                           TurnCase{WalkerKind::Toprakadam, {-0.4f, 0.4f, 0.4f}},
                                           TurnCase{WalkerKind::Uzayli, {-0.9f, 1, 1}},
                                           TurnCase{WalkerKind::Yesilcanavar, {-0.44f, 0.44f, 0.44f}}));

// The marker stands at the enemy's own x, so the two overlap from the start and no walking is
// needed to bring them together.
TEST(Etyiyen, IgnoresTurnMarkersAndLoopsItsIdleFramesForEver) {
    Ref<etyiyen_script> enemy;
    EnemyLevel level([&](Scene& s, hacker_script& h) {
        enemy = dynamic_cast<etyiyen_script*>(&EnemyLevel::walker(s, h, WalkerKind::Etyiyen, 20));
        EnemyLevel::turnMarker(s, 20);
    });
    const Vec3 start = enemy->object().position();
    std::set<std::string> shown;
    for (int i = 0; i < 300; ++i) {
        level.steps();
        shown.insert(enemy->object().get<SpriteDrawer>()->sprite.name);
    }
    EXPECT_EQ(enemy->yon, -1);
    EXPECT_EQ(enemy->object().position(), start);
    // The set drops repeats, so its size matches the sprite count only if each sprite has its own
    // name and was shown at least once in the 300 steps, which last 6 s.
    EXPECT_EQ(shown.size(), enemy->anim.sprites.size());
}

// The robot walks right into a marker at x = 23 and pauses there.
struct RobotAtMarker {
    // `attackFrames` sets the length of the attack animation, and with it which of two limits ends
    // the pause. resize() cuts the list or pads it with a repeated sprite, so the count is exact
    // whatever the robot was built with.
    explicit RobotAtMarker(int attackFrames = 4)
        : level([&](Scene& s, hacker_script& h) {
              robot = dynamic_cast<robo_script*>(&EnemyLevel::walker(s, h, WalkerKind::Robo, 20));
              robot->saldirianimlist.sprites.resize(static_cast<std::size_t>(attackFrames),
                                                    Sprite{"enemy/robo/attack/0"});
              EnemyLevel::turnMarker(s, 23);
          }) {}
    // Steps until the pause starts; then counts the steps until it walks again.
    int pauseSteps() {
        // Returns -1 if no pause begins, which no expected count can match. The step on which the
        // robot walks again is included in the count, and the limit of 200 ends the loop if it
        // stays paused.
        if (!level.game.stepUntil([&] { return !robot->yuruk; }, 200, EnemyLevel::kStep)) return -1;
        const float x = robot->object().position().x;
        int n = 0;
        while (!robot->yuruk && n < 200) {
            level.steps();
            ++n;
            if (!robot->yuruk) {
                EXPECT_EQ(robot->object().position().x, x) << "it does not move while it pauses";
            }
        }
        return n;
    }
    // Must stay above `level`: members are constructed in order of declaration, and the level's
    // constructor runs the lambda that assigns this handle.
    Ref<robo_script> robot;
    EnemyLevel level;
};

TEST(RobotPause, ShortAttackFramesEndThePauseOnTheStepAfterTheLastOne) {
    RobotAtMarker r;
    // Four frames at 0.095 s: one every fifth step of 0.02 s, the last on the 20th step.
    EXPECT_EQ(r.pauseSteps(), 21);
    EXPECT_EQ(r.robot->yon, -1);
    EXPECT_EQ(r.robot->object().localScale(), Vec3(-1, 1, 1));
    EXPECT_EQ(r.robot->saldirianimlist.counter, 0);
}

// Thirty frames at five steps each would take 150 steps, or 3 s, so the time limit has to end the
// pause: 0.9 s is 45 steps, with two more allowed for rounding and for the step that acts on it.
TEST(RobotPause, LongAttackFramesAreCutOffAfterNineTenthsOfASecond) {
    RobotAtMarker r(30);
    const int steps = r.pauseSteps();
    EXPECT_GE(steps, 45);
    EXPECT_LE(steps, 47);
    EXPECT_EQ(r.robot->yon, -1);
    EXPECT_EQ(r.robot->saldirianimlist.counter, 0) << "the turn rewinds the attack frames";
}

// Meets two markers with a hit in between. The second pause must add one play of the source
// without putting the attack clip back.
TEST(RobotPause, TheMarkerPlaysWhicheverClipItsSourceHolds) {
    RobotAtMarker r;
    AudioSource& source = *r.robot->object().get<AudioSource>();
    ASSERT_TRUE(r.level.game.stepUntil([&] { return !r.robot->yuruk; }, 200, EnemyLevel::kStep));
    EXPECT_EQ(source.clip.name, "robot_attack");
    EXPECT_EQ(source.playCount(), 1u);

    // A shock that leaves it alive swaps the death clip in for good.
    r.robot->can = 2;
    const Vec3 at = r.robot->object().position();
    r.level.shockAt({at.x, at.y - 0.5f});
    ASSERT_TRUE(r.level.game.stepUntil([&] { return r.robot->can == 1; }, 20, EnemyLevel::kStep));
    EXPECT_EQ(source.clip.name, "robot_death");
    // Read after the hit, so that plays caused by the shock are not counted towards the second
    // marker.
    const unsigned plays = source.playCount();
    // Leaves the new marker at 18 as the only one, to the left of the robot, which walks that way
    // once its present pause is over. The first wait below is for that pause to end, the second
    // for the next to begin.
    r.level.scene().destroy(*r.level.named("don").front());
    EnemyLevel::turnMarker(r.level.scene(), 18);
    ASSERT_TRUE(r.level.game.stepUntil([&] { return r.robot->yuruk && r.robot->yon == -1; }, 200, EnemyLevel::kStep));
    ASSERT_TRUE(r.level.game.stepUntil([&] { return !r.robot->yuruk; }, 400, EnemyLevel::kStep));
    EXPECT_EQ(source.clip.name, "robot_death");
    EXPECT_EQ(source.playCount(), plays + 1);
}

// kupadam told to attack directly; `hackerAt` is where its hacker's body stands.
struct KupadamAttack {
    // The enemy stands at x = 20 and its `hackerVucud` is a bare object `hackerDx` away, without a
    // collider, so the direction can be chosen freely while the real hacker stays at 0.
    explicit KupadamAttack(float hackerDx)
        : level([&, hackerDx](Scene& s, hacker_script& h) {
              enemy = dynamic_cast<kupadam*>(&EnemyLevel::walker(s, h, WalkerKind::Kupadam, 20));
              Object& body = s.create("body");
              body.setPosition({20 + hackerDx, 5, 0});
              enemy->hackerVucud = body;
          }) {}
    // Declared before `level` for the same reason as the robot's handle: the lambda assigns it
    // while the level is being constructed.
    Ref<kupadam> enemy;
    EnemyLevel level;
};

// The pair 0.78 and 0.79 encloses the reach. A hacker 0.7 to the right still leaves the enemy
// facing left, at scale -0.4, just like one that is 2 to the left.
TEST(KupadamFacing, FacesRightOnlyWhenTheHackerIsMoreThanItsReachToTheRight) {
    struct Case {
        float dx;
        float scaleX;
    };
    for (const Case c : {Case{0.7f, -0.4f}, Case{0.78f, -0.4f}, Case{0.79f, 0.4f}, Case{3, 0.4f}, Case{-2, -0.4f}}) {
        KupadamAttack k(c.dx);
        // Set before the first step, so the enemy has not walked yet and is still at exactly 20.
        // One step of walking would shift it by 0.1, ten times the distance between the two
        // closest cases.
        k.enemy->can = kupadam::kAttackSignal;
        k.level.steps();
        EXPECT_EQ(k.enemy->object().localScale(), Vec3(c.scaleX, 0.4f, 0.4f)) << "hacker " << c.dx << " to the right";
    }
}

// Gives the signal twice with a spell of walking in between. The first plays the sound and the
// attack frames; the second stops the enemy but leaves its sprite and the play count as they were.
TEST(KupadamAttackSignal, PlaysTheAttackOnceThenStandsUntilItsHealthChanges) {
    KupadamAttack k(3);
    AudioSource& sound = *k.enemy->object().get<AudioSource>();
    k.level.steps();
    k.enemy->can = kupadam::kAttackSignal;
    const Vec3 at = k.enemy->object().position();
    k.level.steps(20);
    EXPECT_EQ(k.enemy->object().position(), at) << "neither walks nor dies on the signal";
    EXPECT_EQ(sound.clip.name, "enemy_attack");
    EXPECT_EQ(sound.playCount(), 1u);
    // The attack is over within the 20 steps, yet `can` still holds the signal, so standing still
    // depends on the health value and not on the animation.
    EXPECT_FALSE(k.enemy->attacking());
    const Sprite last = k.enemy->saldirianim.sprites.back();
    EXPECT_EQ(k.enemy->object().get<SpriteDrawer>()->sprite, last) << "stands on its last attack sprite";

    // A later point lost leaves 4, and it walks on.
    k.enemy->can = 4;
    k.level.steps(5);
    EXPECT_LT(k.enemy->object().position().x, at.x);

    // A second signal: the attack is not played again; it just stands.
    k.enemy->can = kupadam::kAttackSignal;
    const Vec3 stood = k.enemy->object().position();
    const Sprite standing = k.enemy->object().get<SpriteDrawer>()->sprite;
    k.level.steps(20);
    EXPECT_EQ(k.enemy->object().position(), stood);
    EXPECT_EQ(k.enemy->object().get<SpriteDrawer>()->sprite, standing);
    EXPECT_EQ(sound.playCount(), 1u);
}

// Starts with 3 points, so the result of 5 shows that the touch overwrites the health instead of
// adding to it or taking from it. The enemy walks the 6 units to the hacker by itself, at 0.1 a
// step.
TEST(KupadamAttackSignal, TheHackerRunningIntoItsBodySetsFiveWhateverItHad) {
    Ref<kupadam> enemy;
    EnemyLevel level([&](Scene& s, hacker_script& h) {
        enemy = dynamic_cast<kupadam*>(&EnemyLevel::walker(s, h, WalkerKind::Kupadam, 6, 3));
    });
    ASSERT_TRUE(level.game.stepUntil([&] { return enemy->can != 3; }, 200, EnemyLevel::kStep));
    EXPECT_EQ(enemy->can, kupadam::kAttackSignal);
    level.steps();
    EXPECT_EQ(enemy->object().localScale(), Vec3(-0.4f, 0.4f, 0.4f)) << "the hacker is to its left";
    EXPECT_EQ(level.hacker().can, 0) << "its body costs the hacker its point";
}

// A touch of its body in the same step as the killing stomp or shock: the enemy stays dead,
// whichever contact comes first. The toucher stands in for the hacker's body without the
// hacker's own contact rules; it appears across the enemy in one step.
TEST(KupadamAttackSignal, ATouchInTheStepOfTheKillDoesNotRevive) {
    struct Case {
        const char* name;
        // The toucher is a box 1 unit high: centred at 1.575 it spans 1.075 to 2.075 and overlaps
        // both head and body, while at 0.8 it spans 0.3 to 1.3 and meets the body alone.
        float toucherHeight;  // above the feet: 1.575 is where head and body meet
        bool shock;
    };
    for (const Case c :
         {Case{"stomp on head and body", 1.575f, false}, Case{"shock and touch on the body", 0.8f, true}}) {
        Ref<kupadam> enemy;
        EnemyLevel level([&](Scene& s, hacker_script& h) {
            enemy = dynamic_cast<kupadam*>(&EnemyLevel::walker(s, h, WalkerKind::Kupadam, 20));
        });
        level.steps();
        // Read after the first step, so that the toucher and the shock are placed on the enemy
        // where it is now and meet it in the same step.
        const float x = enemy->object().position().x;
        Object& toucher = level.scene().create("toucher");
        toucher.tag = std::string(tags::hacker);
        toucher.setPosition({x, c.toucherHeight, 0});
        // Without gravity the toucher keeps the height that decides which parts it overlaps.
        toucher.add<Body>(BodyType::Dynamic).setGravityScale(0);
        toucher.add<BoxCollider>(Vec2{1, 1});
        if (c.shock) level.shockAt({x, c.toucherHeight});
        level.steps();
        // Guards the setup: if the health were still 1, nothing would have touched the enemy in
        // this step and the checks below would not be testing the clash.
        ASSERT_NE(enemy->can, 1) << c.name << ": the touch and the kill came in this step";
        level.steps(3);
        // Asks for dying() and not for a health of 0, because the touch may have written the
        // attack signal into `can` in the same step.
        EXPECT_TRUE(enemy->dying()) << c.name << ": health " << enemy->can;
        EXPECT_FALSE(enemy->dummy) << c.name << ": the death sequence has begun";
    }
}

}  // namespace
}  // namespace sr
