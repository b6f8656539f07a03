#include <gtest/gtest.h>

#include <algorithm>

#include "bosses/boss_scene.h"
#include "content/prefabs/shock_prefab.h"
#include "core/saved_keys.h"

namespace sr {
namespace {

using test::BossScene;

// The boss walks into the hacker standing still. Its attack starts on the contact, and the
// hacker's health is 0 exactly 0.2 s later, even though it has been taken far away meanwhile.
TEST(BossHitReceiver, ATouchStartsTheAttackAndKillsTheHacker02SecondsLater) {
    BossScene b(10, BossKind::Goblin, 6, 0);
    // Delayed calls count from the start of the frame whose step made the contact.
    double touched = 0;
    ASSERT_TRUE(b.game().stepUntil(
        [&] {
            if (b.boss().saldiriyor) return true;
            touched = b.game().game.time().elapsed();
            return false;
        },
        300));
    EXPECT_NE(b.game().log.history().find("saldirmasi lazim"), std::string::npos);
    b.place({-30, test::HackerLevel::kStandY});
    ASSERT_TRUE(b.game().stepUntil([&] { return b.hacker().can == 0; }, 100));
    const double killed = b.game().game.time().elapsed();
    EXPECT_GE(killed - touched, 0.2 - 1e-6);
    EXPECT_LT(killed - touched, 0.2 + test::TestGame::kFrame);
    const SpriteList& attack = b.boss().saldirianim.sprites;
    EXPECT_NE(std::find(attack.begin(), attack.end(), b.bossObject().get<SpriteDrawer>()->sprite), attack.end())
        << "the attack frames have started";
    EXPECT_TRUE(b.boss().saldiriyor);
}

// A shock costs the receiver's damage, plays the hurt frames once, shakes the camera a little,
// flashes the shock effect and plays the shock sound.
TEST(BossHitReceiver, AShockCostsItsDamageAndTheEighthOfAnEighthKills) {
    BossScene b(10, BossKind::Goblin, 10, -30);
    b.receiver().damageGoblin = 0.125f;
    b.game().step();
    for (int hit = 1; hit <= 8; ++hit) {
        b.prefs().set(keys::sokyonu, -1);
        const Vec3 at = b.receiver().object().position();
        const float health = b.boss().canBoss;
        b.scene().spawn(shockTemplate(), {at.x + 2.2f, at.y - 0.5f, 0}, 0);
        ASSERT_TRUE(b.game().stepUntil([&] { return b.boss().canBoss < health; }, 100, BossScene::kStep)) << hit;
        EXPECT_FLOAT_EQ(b.boss().canBoss, 1 - 0.125f * static_cast<float>(hit));
        EXPECT_FLOAT_EQ(b.boss().canImage->fillAmount, b.boss().canBoss);
        if (hit == 1) {
            EXPECT_TRUE(b.boss().atilanYedi);
            EXPECT_NEAR(b.shake().power(), 0.235f, 0.015f);
            EXPECT_NEAR(b.shake().timeRemaining(), 0.47f, 0.04f);
            EXPECT_TRUE(b.receiver().shockSound->isPlaying());
            EXPECT_EQ(b.receiver().effect->fired.back(), "hurt");
            const float x = b.bossObject().position().x;
            b.fixedSteps(3);
            EXPECT_EQ(b.bossObject().position().x, x) << "it stands while hit";
        }
        if (hit < 8) {
            ASSERT_TRUE(b.game().stepUntil([&] { return !b.boss().atilanYedi; }, 100, BossScene::kStep));
        }
    }
    EXPECT_FLOAT_EQ(b.boss().canBoss, 0);
    b.fixedSteps(1);
    EXPECT_TRUE(b.goal().completing()) << "the eighth hit kills";
}

// A stone dropped on the head and one slid into the receiver: neither hurts nor provokes.
TEST(BossHitReceiver, OtherTagsDoNothing) {
    Ref<Body> sliding;
    BossScene b(10, BossKind::Goblin, 10, 10, true, [&](Scene& s) {
        test::HackerLevel::box(s, tags::yer, {10, 10.5f}, {4, 1});
        test::HackerLevel::box(s, tags::tas, {10, 6}, {0.5f, 0.5f}).get<Body>()->setType(BodyType::Dynamic);
        sliding = test::HackerLevel::box(s, tags::tas, {14, 0.3f}, {0.5f, 0.5f}).get<Body>();
        sliding->setType(BodyType::Dynamic);
        sliding->setGravityScale(0);
    });
    b.place({10, 12.6f});
    sliding->setVelocity({-6, 0});
    b.game().stepSeconds(1);
    EXPECT_FALSE(b.boss().saldiriyor);
    EXPECT_FALSE(b.boss().atilanYedi);
    EXPECT_FALSE(b.boss().hurt);
    EXPECT_FLOAT_EQ(b.boss().canBoss, 1);
    EXPECT_LT(sliding->object().position().x, 12) << "the stone reached the receiver";
}

// The hacker runs into the boss: its head and its receiver meet the hacker in the same step,
// and the head's body hit finishes it. The receiver's kill would land in the
// completion; a beaten boss kills nobody. (The soldier's receiver is the same; its first
// bullet would meet the hacker running in.)
TEST(BossHitReceiver, NoKillAfterTheFinishingHit) {
    for (BossKind kind : {BossKind::Goblin, BossKind::Knight}) {
        BossScene b(kind == BossKind::Knight ? 30 : 10, kind, 6, 0);
        b.game().step();
        b.boss().damageGoblin = b.boss().damageKnight = 0.5f;
        b.level.button(b.level.display.controls.right).press();
        ASSERT_TRUE(b.game().stepUntil([&] { return b.boss().canBoss <= 0; }, 300, BossScene::kStep))
            << static_cast<int>(kind);
        ASSERT_TRUE(b.boss().saldiriyor) << static_cast<int>(kind)
                                         << ": the receiver was touched in the step of the finishing hit";
        b.game().stepSeconds(1, BossScene::kStep);
        EXPECT_EQ(b.hacker().can, 1) << static_cast<int>(kind);
        EXPECT_FALSE(b.level.display.deathMenu->activeSelf()) << static_cast<int>(kind);
        EXPECT_TRUE(b.goal().completing()) << static_cast<int>(kind);
    }
}

}  // namespace
}  // namespace sr
