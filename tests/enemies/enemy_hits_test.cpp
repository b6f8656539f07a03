/*
 * Hits enemies with shocks and touches and checks what each hit costs, which kills the hacker is
 * credited with, and what explodes, sounds and shakes. An enemy has two parts that a shock can
 * meet: its own collider at the head and a separate receiver at the body. The shock tests pick a
 * height to reach one of them or both, while the touch tests use a tagged box or the hacker
 * itself. Enemies with more than one point keep a counted kill apart from a death, since a hit can
 * count while the enemy lives on.
 */
#include <gtest/gtest.h>

#include "enemies/enemy_level.h"

namespace sr {
namespace {

using test::EnemyLevel;

// Heights above the feet where a shock meets only the head, only the body, or both at once.
float headOnly(WalkerKind k) { return 0.85f * walkerLayout(k).size.y; }
float bodyOnly(WalkerKind k) { return 0.35f * walkerLayout(k).size.y; }
// Between the other two heights, where one shock reaches both colliders in the same step. For an
// enemy 2 units tall the three heights are 1.7, 0.7 and 1.4.
float headAndBody(WalkerKind k) { return 0.7f * walkerLayout(k).size.y; }

struct OneEnemy {
    // One step runs before any test code, so the enemy has started when the first shock is placed.
    explicit OneEnemy(WalkerKind walker, int can = 1, float x = 20)
        : kind(walker),
          level([&, walker, can, x](Scene& s, hacker_script& h) { enemy = EnemyLevel::walker(s, h, walker, x, can); }) {
        level.steps();
    }
    // A shock dropped on the enemy at `height` above its feet.
    void shockAt(float height) { level.shockAt({enemy->object().position().x, height}); }
    float kills() { return level.hacker().oldurulenSayisi; }
    // The effect is found by its place among the children, so the order in which the enemy is
    // assembled matters here, as it does for the second AudioSource below.
    Object& effect() { return *enemy->object().child(1); }
    AudioSource& shockSound() { return *enemy->object().getAll<AudioSource>()[1]; }

    WalkerKind kind;
    // Stands before level because the level's constructor fills it through the lambda.
    Ref<WalkingEnemy> enemy;
    EnemyLevel level;
};

TEST(ShockHits, OnEnemyAndReceiverInOneStepCostTwoPointsAndCountOneKill) {
    for (WalkerKind kind : {WalkerKind::Robo, WalkerKind::Toprakadam, WalkerKind::Yesilcanavar, WalkerKind::Etyiyen}) {
        // With three points the enemy survives both hits, so the one kill counted comes from a hit
        // and not from the death.
        OneEnemy e(kind, 3);
        e.shockAt(headAndBody(kind));
        e.level.steps();
        EXPECT_EQ(e.enemy->can, 1) << walkerLayout(kind).type;
        EXPECT_EQ(e.kills(), 1.0f) << walkerLayout(kind).type;
        EXPECT_EQ(e.shockSound().playCount(), 2u) << "one shock sound for each collider";
        EXPECT_TRUE(e.effect().activeSelf());
        // The shake begins at 0.47 s and the same frame already takes one step of 0.02 s off it,
        // which leaves 0.45.
        EXPECT_FLOAT_EQ(e.level.shakeLeft(), 0.47f - EnemyLevel::kStep) << "the shake started in the fixed step";
    }
}

TEST(ShockHits, TheFirstHitOnTheReceiverCountsTheKillAndTheEnemyWalksOn) {
    OneEnemy e(WalkerKind::Yesilcanavar, 3);
    e.shockAt(bodyOnly(e.kind));
    e.level.steps();
    EXPECT_EQ(e.enemy->can, 2);
    EXPECT_EQ(e.kills(), 1.0f);
    const float x = e.enemy->object().position().x;
    e.level.steps(5);
    // A falling x shows that the enemy still walks to the left, although its kill is already
    // counted.
    EXPECT_LT(e.enemy->object().position().x, x);

    e.shockAt(bodyOnly(e.kind));
    e.level.steps();
    EXPECT_EQ(e.enemy->can, 1);
    EXPECT_EQ(e.kills(), 1.0f) << "a second hit counts no second kill";
}

TEST(ShockHits, UzayliCountsItsKillOnlyThroughItsReceiver) {
    OneEnemy e(WalkerKind::Uzayli, 3);
    // Here the two colliders differ: a head shot lowers the points from 3 to 2 without a kill, and
    // the body shot that follows brings the points to 1 and the kill.
    e.shockAt(headOnly(e.kind));
    e.level.steps();
    EXPECT_EQ(e.enemy->can, 2);
    EXPECT_EQ(e.kills(), 0.0f) << "its own collider takes the point but counts nothing";

    e.shockAt(bodyOnly(e.kind));
    e.level.steps();
    EXPECT_EQ(e.enemy->can, 1);
    EXPECT_EQ(e.kills(), 1.0f);
}

TEST(ShockHits, TheRobotsReceiverLeavesTheDeathClipInItsSource) {
    OneEnemy e(WalkerKind::Robo, 2);
    auto* robot = dynamic_cast<robo_script*>(e.enemy.get());
    e.shockAt(bodyOnly(e.kind));
    e.level.steps();
    EXPECT_EQ(robot->can, 1);
    // The hit on the receiver puts in the death clip and plays it while the robot still has a
    // point left.
    EXPECT_EQ(robot->saldirisesi->clip.name, "robot_death");
    EXPECT_TRUE(robot->saldirisesi->isPlaying());
    EXPECT_FALSE(robot->once);
}

TEST(ShockHits, AShockAfterTheDeathBeganMeetsNothingOfTheEnemy) {
    OneEnemy e(WalkerKind::Toprakadam, 1);
    e.shockAt(bodyOnly(e.kind));
    // The hit takes the last point, and the step after it is the first of the death, in which the
    // receiver goes.
    e.level.steps(2);
    ASSERT_EQ(e.enemy->can, 0);
    EXPECT_FALSE(e.enemy->dummy) << "the receiver goes on the first death step";

    Object& late = e.level.shockAt({e.enemy->object().position().x, 1.0f});
    Ref<Object> lateShock(late);
    e.level.steps(3);
    // The count stays at 0 and does not drop to -1, and no second kill is added.
    EXPECT_EQ(e.enemy->can, 0);
    EXPECT_EQ(e.kills(), 1.0f);
}

TEST(ShockHits, AShockFiredByTheHackerKillsAndCountsOnce) {
    Ref<WalkingEnemy> enemy;
    EnemyLevel level([&](Scene& s, hacker_script& h) { enemy = EnemyLevel::walker(s, h, WalkerKind::Etyiyen, 7); });
    level.prefs().set(keys::altin, 100);
    ASSERT_TRUE(level.settle());
    level.button(level.display.controls.shock).press();
    level.steps();
    level.button(level.display.controls.shock).release();
    // The empty reference is tested first, because the enemy may be gone by the time the condition
    // is evaluated.
    ASSERT_TRUE(level.game.stepUntil([&] { return !enemy || enemy->dying(); }, 100, EnemyLevel::kStep));
    EXPECT_EQ(level.hacker().oldurulenSayisi, 1.0f);
    EXPECT_EQ(level.hacker().can, 1);
    ASSERT_TRUE(level.game.stepUntil([&] { return !enemy; }, 100, EnemyLevel::kStep));
}

// A tagged box dropped on the head: the enemy's side of a touch, without the hacker's own
// contact rules.
TEST(HackerTouch, ExplodesAOnePointEnemyAtTheHackerWithoutAKill) {
    // The height is measured from the enemy's own position, not from the toucher's.
    struct Case {
        WalkerKind kind;
        float explosionHeight;
    };
    for (const Case c :
         {Case{WalkerKind::Robo, 2.34f}, Case{WalkerKind::Kupadam, 1.7f}, Case{WalkerKind::Uzayli, 1.58f}}) {
        Ref<Object> toucher;
        Ref<WalkingEnemy> enemy;
        EnemyLevel level([&](Scene& s, hacker_script& h) {
            enemy = EnemyLevel::walker(s, h, c.kind, 30);
            Object& t = s.create("toucher");
            t.tag = std::string(tags::hacker);
            t.setPosition({30, walkerLayout(c.kind).size.y + 1, 0});
            // Falls along with the walking enemy.
            const WalkingEnemy& w = *enemy;
            // The box gets the enemy's own horizontal velocity, its speed times its direction, so
            // it stays above the head while it falls. Without it the enemy would walk out from
            // under the box.
            t.add<Body>(BodyType::Dynamic).setVelocity({w.traits().speed * static_cast<float>(w.yon), 0});
            t.add<BoxCollider>(Vec2{0.5f, 0.5f});
            toucher = t;
        });
        // Read before the stepping starts, so that it is the enemy's height while it walks.
        const float enemyY = enemy->object().position().y;
        float toucherX = 0;
        ASSERT_TRUE(level.game.stepUntil(
            [&] {
                // Noted at each check, so the last value belongs to the step in which the death
                // began. The explosion must stand 0.4 to the right of it: a box at 29.5 gives
                // 29.9.
                toucherX = toucher->position().x;
                return enemy->dying();
            },
            200, EnemyLevel::kStep));
        const auto booms = level.named("boom");
        ASSERT_EQ(booms.size(), 1u);
        EXPECT_NEAR(booms[0]->position().x, toucherX + 0.4f, 1e-4f);
        EXPECT_FLOAT_EQ(booms[0]->position().y, enemyY + c.explosionHeight);
        // The box carries only the hacker's tag. The enemy itself counts no kill for a touch,
        // which leaves the counting to the hacker.
        EXPECT_EQ(level.hacker().oldurulenSayisi, 0.0f);
        EXPECT_NEAR(level.shakeLeft(), 0.8f, 0.05f);
        EXPECT_TRUE(enemy->object().get<AudioSource>()->isPlaying());
    }
}

TEST(HackerTouch, AStompByTheHackerCountsOnlyTheHackersOwnKill) {
    Ref<WalkingEnemy> enemy;
    // The hacker starts 6 units up, straight over the enemy, and drops on its head without any
    // button.
    EnemyLevel level([&](Scene& s, hacker_script& h) { enemy = EnemyLevel::walker(s, h, WalkerKind::Etyiyen, 0); }, 2,
                     {0, 6, 0});
    ASSERT_TRUE(level.game.stepUntil([&] { return enemy->dying(); }, 200, EnemyLevel::kStep));
    // If the enemy counted the stomp as well, this would be 2.
    EXPECT_EQ(level.hacker().oldurulenSayisi, 1.0f);
    EXPECT_EQ(level.hacker().can, 1) << "landing on the head does not hurt";
    EXPECT_EQ(level.named("boom").size(), 1u);
}

// An enemy of two points takes two stomps: the second bounce kills it, and the kill counts
// once, as a shock's does, so one enemy cannot earn the stars of two.
TEST(HackerTouch, TwoStompsOnATwoPointEnemyCountOneKill) {
    Ref<WalkingEnemy> enemy;
    EnemyLevel level([&](Scene& s, hacker_script& h) { enemy = EnemyLevel::walker(s, h, WalkerKind::Etyiyen, 0, 2); },
                     2, {0, 6, 0});
    ASSERT_TRUE(level.game.stepUntil([&] { return enemy->can == 1; }, 200, EnemyLevel::kStep));
    // The kill is counted at the first stomp, while the enemy still has a point, and the second
    // stomp must leave the number alone.
    EXPECT_EQ(level.hacker().oldurulenSayisi, 1.0f);
    ASSERT_TRUE(level.game.stepUntil([&] { return enemy->dying(); }, 200, EnemyLevel::kStep))
        << "the bounce lands on it again";
    EXPECT_EQ(level.hacker().oldurulenSayisi, 1.0f);
    EXPECT_EQ(level.hacker().can, 1);
}

TEST(HackerTouch, RunningIntoTheBodyCostsTheHackerItsPointAndTheEnemyNothing) {
    Ref<WalkingEnemy> enemy;
    EnemyLevel level([&](Scene& s, hacker_script& h) { enemy = EnemyLevel::walker(s, h, WalkerKind::Toprakadam, 6); });
    // No button is pressed, so the two meet through the enemy's walk alone. The contact is at the
    // side and not on the head, which is why the hacker pays and nothing explodes.
    ASSERT_TRUE(level.game.stepUntil([&] { return level.hacker().can <= 0; }, 200, EnemyLevel::kStep));
    EXPECT_EQ(enemy->can, 1);
    EXPECT_TRUE(level.named("boom").empty());
}

}  // namespace
}  // namespace sr
