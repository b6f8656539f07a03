/*
 * Sets an enemy's can to 0 directly and follows its death in fixed steps, without a shock or a
 * touch. Dying builds a level with one enemy and lets it run for a step, so every count in the
 * tests starts at the first death step. The tests then compare position, tilt, sprite and
 * visibility with the state before, and count the steps until the enemy's reference turns empty.
 */
#include <gtest/gtest.h>

#include "enemies/enemy_level.h"

namespace sr {
namespace {

using test::EnemyLevel;

// A step is 0.02 s, so 50 steps make one second.
constexpr float kStep = EnemyLevel::kStep;

// One enemy at x = 20 whose health is taken away directly.
struct Dying {
    // The enemy is created while the level is being constructed, and the lambda stores it in a
    // member of this object.
    explicit Dying(WalkerKind kind)
        : level([&, kind](Scene& s, hacker_script& h) { enemy = EnemyLevel::walker(s, h, kind, 20); }) {
        level.steps();
    }
    SpriteDrawer& drawer() { return *enemy->object().get<SpriteDrawer>(); }
    // Steps until the object is gone; the number of steps, or -1.
    int stepsUntilRemoved() {
        for (int n = 1; n <= 200; ++n) {
            level.steps();
            if (!enemy) return n;
        }
        return -1;
    }
    // Must stand before level. Members are built in this order, and the level's constructor
    // already fills this reference.
    Ref<WalkingEnemy> enemy;
    EnemyLevel level;
};

// The tilt is in degrees, the fall speed in units per second, and the shift in units, applied
// once.
struct FallCase {
    WalkerKind kind;
    float tilt;
    float fallSpeed;
    Vec2 shift;
};

class FallingDeath : public ::testing::TestWithParam<FallCase> {};

TEST_P(FallingDeath, FirstStepShiftsTiltsAndFallsThenFallsWithTheSameTilt) {
    const FallCase fc = GetParam();
    Dying d(fc.kind);
    // Taken before the death, since the receiver's own removal is part of what is checked.
    Ref<Object> receiver = d.enemy->dummy;
    const Vec3 start = d.enemy->object().position();
    d.enemy->can = 0;
    d.level.steps();
    Vec3 p = d.enemy->object().position();
    EXPECT_NEAR(p.x, start.x + fc.shift.x, 1e-4f);
    // The shift and the first bit of falling come in the same step. For Toprakadam y changes by
    // -1.5 - 2 * 0.02 = -1.54, and in the next step only by -0.04.
    EXPECT_NEAR(p.y, start.y + fc.shift.y - fc.fallSpeed * kStep, 1e-4f);
    EXPECT_FLOAT_EQ(d.enemy->object().rotation(), fc.tilt);
    EXPECT_FALSE(d.enemy->object().get<BoxCollider>()->enabled());
    EXPECT_FALSE(receiver) << "the receiver goes at once";

    d.level.steps();
    const Vec3 q = d.enemy->object().position();
    EXPECT_NEAR(q.x, p.x, 1e-5f) << "the shift happens once";
    EXPECT_NEAR(q.y, p.y - fc.fallSpeed * kStep, 1e-4f);
    EXPECT_FLOAT_EQ(d.enemy->object().rotation(), fc.tilt) << "the tilt is set, not added";

    // Hidden once more than 0.65 s have passed; removed 1.2 s after the first death step.
    EXPECT_TRUE(d.drawer().visible);
    d.level.steps(31);  // 33 steps: 0.66 s
    EXPECT_FALSE(d.drawer().visible);
    const int more = d.stepsUntilRemoved();
    // 1.2 s are 60 steps. One step either way is allowed because the added step times are rounded.
    EXPECT_GE(33 + more, 59);
    EXPECT_LE(33 + more, 61);
}

INSTANTIATE_TEST_SUITE_P(Members, FallingDeath,
                         ::testing::Values(FallCase{WalkerKind::Toprakadam, -25, 2, {1, -1.5f}},
                                           FallCase{WalkerKind::Uzayli, -45, 4, {1, -1.5f}},
                                           FallCase{WalkerKind::Yesilcanavar, -25, 2.25f, {0.6f, -0.65f}},
                                           FallCase{WalkerKind::Etyiyen, -15, 2, {0.7f, -0.65f}}));

TEST(DeathPose, ToprakadamAndEtyiyenShowTheirFifthSprite) {
    for (WalkerKind kind : {WalkerKind::Toprakadam, WalkerKind::Etyiyen}) {
        Dying d(kind);
        d.enemy->can = 0;
        d.level.steps(3);
        EXPECT_EQ(d.drawer().sprite.name, std::string("enemy/") + std::string(walkerLayout(kind).type) + "/anim/4");
    }
}

TEST(DeathPose, YesilcanavarLoopsItsDeathFrames) {
    Dying d(WalkerKind::Yesilcanavar);
    d.enemy->can = 0;
    std::vector<std::string> seen;
    // Only changes of the sprite are recorded. Seven steps make 0.14 s and do not reach 0.15, the
    // eighth does, so death frames 0 to 3 come at steps 8, 16, 24 and 32, and the walk sprite
    // fills the steps before.
    for (int i = 0; i < 32; ++i) {
        d.level.steps();
        if (seen.empty() || seen.back() != d.drawer().sprite.name) seen.push_back(d.drawer().sprite.name);
    }
    // 0.15 s: a new frame every eighth step; four frames, then the first again.
    EXPECT_EQ(seen, (std::vector<std::string>{"enemy/yesilcanavar/walk/0", "enemy/yesilcanavar/death/0",
                                              "enemy/yesilcanavar/death/1", "enemy/yesilcanavar/death/2",
                                              "enemy/yesilcanavar/death/3"}));
    d.level.steps(8);
    EXPECT_EQ(d.drawer().sprite.name, "enemy/yesilcanavar/death/0");
}

TEST(RobotDeath, DropsOnceAtItsFirstDeathFrameGoesBehindAndStaysVisible) {
    Dying d(WalkerKind::Robo);
    // A cast to a reference throws if the enemy is of another type, so no null check is needed.
    auto& robot = dynamic_cast<robo_script&>(*d.enemy);
    const Vec3 start = robot.object().position();
    const int order = d.drawer().sortingOrder;
    robot.can = 0;
    // Four steps add up to 0.08 s, which does not yet pass the limit; the fifth does. The sorting
    // order, in contrast, is lowered before the first death frame.
    d.level.steps(4);
    EXPECT_EQ(robot.object().position(), start) << "no drop before the first death frame (0.08 s)";
    EXPECT_EQ(d.drawer().sortingOrder, order - 1);
    d.level.steps();
    EXPECT_NEAR(robot.object().position().y, start.y - 0.2f, 1e-5f);
    EXPECT_EQ(d.drawer().sprite.name, "enemy/robo/death/0");
    // 45 steps in all. Six frames of five steps each are through after 30, so the rest of the time
    // shows that the last frame neither loops nor goes away.
    d.level.steps(40);
    EXPECT_NEAR(robot.object().position().y, start.y - 0.2f, 1e-5f) << "the drop happens once";
    EXPECT_EQ(d.drawer().sprite.name, "enemy/robo/death/5") << "the last death frame stays";
    EXPECT_EQ(d.drawer().sortingOrder, order - 1) << "lowered once";
    EXPECT_TRUE(d.drawer().visible);
    const int more = d.stepsUntilRemoved();
    // The robot goes after one second, 50 steps, and not after 1.2 s like the others tested here.
    EXPECT_GE(45 + more, 49);
    EXPECT_LE(45 + more, 51);
}

TEST(KupadamDeath, HidesAfterOneSecondAndGoesAfterOnePointTwo) {
    Dying d(WalkerKind::Kupadam);
    d.enemy->can = 0;
    // 50 steps are exactly one second, which is not yet past the limit. Two more give 1.04 s and
    // the enemy is hidden.
    d.level.steps(50);
    EXPECT_TRUE(d.drawer().visible);
    EXPECT_EQ(d.drawer().sprite.name, "enemy/kupadam/death/5") << "one pass of its death frames";
    d.level.steps(2);
    EXPECT_FALSE(d.drawer().visible);
    const int more = d.stepsUntilRemoved();
    EXPECT_GE(52 + more, 59);
    EXPECT_LE(52 + more, 61);
}

}  // namespace
}  // namespace sr
