/*
 * Drives a goblin boss through BossScene in fixed steps of 0.02 s and checks what a body hit does,
 * how the blink runs and how the boss chases. A stomp lowers `canBoss` and sets `hurt` at once,
 * while the blink or the death starts in the next step, so tests that look at either run a further
 * step first. Damage is written after the scene is built, because the build hands the boss the
 * damage of its kind. The chase tests place the hacker by hand and compare positions after a few
 * steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "bosses/boss_scene.h"
#include "bosses/soldier_boss.h"
#include "core/saved_keys.h"

namespace sr {
namespace {

using test::BossScene;

// With 0.25 a hit the bar reads 0.75, 0.5, 0.25 and 0, and the fourth hit kills: the boss
// never blinks for it, and its death starts at the next step.
TEST(BossBodyHit, FourHitsOfAQuarterEmptyTheBarAndTheLastKills) {
    BossScene b(10, BossKind::Goblin, 10);
    b.boss().damageGoblin = 0.25f;
    std::vector<float> bar;
    for (int hit = 0; hit < 4; ++hit) {
        ASSERT_TRUE(b.stomp()) << "hit " << hit;
        bar.push_back(b.boss().canImage->fillAmount);
        EXPECT_FLOAT_EQ(b.boss().canImage->fillAmount, b.boss().canBoss);
        EXPECT_TRUE(b.boss().hurt);
        // The colliders are off during a blink, so the next stomp has to wait for its end.
        if (hit < 3) {
            ASSERT_TRUE(b.blinkOver());
        }
    }
    // Quarters are exact in a float, so the whole list can be compared without a tolerance.
    EXPECT_EQ(bar, (std::vector<float>{0.75f, 0.5f, 0.25f, 0}));
    EXPECT_FALSE(b.goal().completing()) << "the death waits for the next step";
    EXPECT_FLOAT_EQ(b.bossTint(), 1);
    b.fixedSteps(1);
    EXPECT_TRUE(b.goal().completing());
    EXPECT_FALSE(b.boss().col->enabled());
    EXPECT_FALSE(b.boss().colDum->enabled());
    // 150 steps are 3 s, longer than the 2.1 s of a whole blink.
    b.fixedSteps(150);
    EXPECT_FLOAT_EQ(b.bossTint(), 1) << "no blink after the killing hit";
    EXPECT_EQ(b.boss().blinkToggles(), 0);
}

TEST(BossBodyHit, ThrowsAnExplosionAndShakesTheCamera) {
    BossScene b(10, BossKind::Goblin, 10);
    b.game().step();
    ASSERT_TRUE(b.stomp());
    EXPECT_NEAR(b.shake().power(), 0.4f, 0.015f);
    EXPECT_NEAR(b.shake().timeRemaining(), 0.8f, 0.04f);
    const Object* boom = nullptr;
    for (auto& o : b.scene().objects())
        if (o->name == "boom") boom = o.get();
    ASSERT_NE(boom, nullptr);
    EXPECT_NEAR(boom->position().y, b.bossObject().position().y + 1.58f, 1e-4f);
    EXPECT_NE(b.game().log.history().find("hacker dokundu"), std::string::npos);
}

// The alphas at the start of a blink, after each of its five toggles and at its end. The fifth
// toggle ends the blink in its own step, so it always reads 1.
std::vector<float> blinkAlphas(BossScene& b) {
    std::vector<float> alphas;
    b.fixedSteps(1);
    alphas.push_back(b.bossTint());
    int toggles = 0;
    // `hurt` must be set on entry. The toggle count is read after the step, so the fifth toggle is
    // still recorded although it clears `hurt`.
    while (b.boss().hurt) {
        b.fixedSteps(1);
        if (b.boss().blinkToggles() != toggles) {
            toggles = b.boss().blinkToggles();
            alphas.push_back(b.bossTint());
        }
    }
    alphas.push_back(b.bossTint());
    return alphas;
}

TEST(BossBlink, AlternatesItsPatternFromOneBlinkToTheNext) {
    BossScene b(10, BossKind::Goblin, 10);
    b.boss().damageGoblin = 0.1f;
    ASSERT_TRUE(b.stomp());
    const float started = static_cast<float>(b.game().game.time().elapsed());
    EXPECT_EQ(blinkAlphas(b), (std::vector<float>{0.5f, 1, 0.5f, 1, 0.5f, 1, 1}));
    // The first step past 0.4 s ends at 0.42 s, and five of those make 2.1 s.
    EXPECT_NEAR(b.game().game.time().elapsed() - started, 2.1f, 0.15f) << "five toggles of just over 0.4 s";
    EXPECT_TRUE(b.boss().col->enabled());
    EXPECT_TRUE(b.boss().colDum->enabled());
    ASSERT_TRUE(b.stomp());
    // Five toggles are an odd number, so the next blink begins in the opposite phase: its first
    // toggle gives 0.5 again, and its fifth, due to give 0.5, reads 1 because the blink ends
    // there.
    EXPECT_EQ(blinkAlphas(b), (std::vector<float>{0.5f, 0.5f, 1, 0.5f, 1, 1, 1}));
}

// The hacker dropped onto a blinking boss falls through it.
TEST(BossBlink, NoHitLandsWhileTheCollidersAreOff) {
    BossScene b(10, BossKind::Goblin, 10);
    b.boss().damageGoblin = 0.1f;
    ASSERT_TRUE(b.stomp());
    b.fixedSteps(2);
    const float health = b.boss().canBoss;
    const Vec3 boss = b.bossObject().position();
    b.place({boss.x, boss.y + 4.5f});
    // 40 steps are 0.8 s, well inside the blink, and the drop starts at the height from which
    // `stomp` lands its hits.
    b.fixedSteps(40);
    EXPECT_TRUE(b.boss().hurt);
    EXPECT_FLOAT_EQ(b.boss().canBoss, health);
    EXPECT_LT(b.level.position().y, boss.y) << "it fell past the head";
}

TEST(BossChase, StepsTowardsLargerXFromTheHackersOwnXAndKeepsItsHeight) {
    BossScene b(10, BossKind::Goblin, 0, 0);
    b.game().step();
    b.hacker().setEnabled(false);
    // With its script off and its body static the hacker keeps the exact x it is given, so the
    // distance is 0 and not merely small.
    b.level.body().setType(BodyType::Static);
    const Vec3 before = b.bossObject().position();
    b.place({before.x, b.level.position().y});
    b.fixedSteps(1);
    // 4.5 units a second for 0.02 s is a move of 0.09.
    EXPECT_FLOAT_EQ(b.bossObject().position().x, before.x + 4.5f * BossScene::kStep);
    EXPECT_FLOAT_EQ(b.bossObject().position().y, before.y);
    EXPECT_FLOAT_EQ(b.bossObject().localScale().x, 1.3f) << "no turn at a distance of exactly 0";
}

TEST(BossChase, FacesAndFollowsTheHacker) {
    BossScene b(10, BossKind::Goblin, 10, 0);
    b.fixedSteps(1);
    EXPECT_FLOAT_EQ(b.bossObject().localScale().x, 1.3f) << "a positive scale faces smaller x";
    EXPECT_LT(b.bossObject().position().x, 10);
    b.place({20, 1.5f});
    b.fixedSteps(1);
    EXPECT_FLOAT_EQ(b.bossObject().localScale().x, -1.3f);
}

struct StandCase {
    const char* name;
    void (*raise)(BossCombat&);
};

class BossStandsStill : public ::testing::TestWithParam<StandCase> {};

TEST_P(BossStandsStill, WhileAFlagHoldsIt) {
    BossScene b(10, BossKind::Goblin, 10, 0);
    b.fixedSteps(1);
    GetParam().raise(b.boss());
    const Vec3 before = b.bossObject().position();
    // A boss free to walk at 4.5 units a second would cover 0.27 in these three steps.
    b.fixedSteps(3);
    EXPECT_EQ(b.bossObject().position(), before);
}

INSTANTIATE_TEST_SUITE_P(Flags, BossStandsStill,
                         ::testing::Values(StandCase{"Attacking", [](BossCombat& c) { c.saldiriyor = true; }},
                                           StandCase{"ShockHit", [](BossCombat& c) { c.atilanYedi = true; }},
                                           StandCase{"Blinking", [](BossCombat& c) { c.hurt = true; }},
                                           StandCase{"Dead", [](BossCombat& c) { c.canBoss = 0; }}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace sr
