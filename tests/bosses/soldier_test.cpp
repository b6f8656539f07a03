#include <gtest/gtest.h>

#include "bosses/boss_scene.h"
#include "bosses/soldier_boss.h"
#include "content/prefabs/shock_prefab.h"
#include "core/saved_keys.h"

namespace sr {
namespace {

using test::BossScene;

// The hacker watches from a ledge above the soldier's line of fire, far to its left.
std::function<void(Scene&)> ledge() {
    return [](Scene& s) { test::HackerLevel::box(s, tags::yer, {-30, 5.5f}, {6, 1}); };
}

struct SoldierScene : BossScene {
    SoldierScene() : BossScene(20, BossKind::Soldier, 10, -30, true, ledge()) { place({-30, 7.6f}); }
    soldierBoss& soldier() { return static_cast<soldierBoss&>(boss()); }
    unsigned shots() { return bossObject().get<AudioSource>()->playCount(); }
    int bullets() {
        int n = 0;
        for (auto& o : scene().objects())
            if (o->tag == tags::mermi && !o->destroyPending()) ++n;
        return n;
    }
    // A shock fired at the receiver from its right; returns once its hurt frames have played.
    bool shockHit() {
        const float health = boss().canBoss;
        prefs().set(keys::sokyonu, -1);
        const Vec3 at = receiver().object().position();
        scene().spawn(shockTemplate(), {at.x + 2.2f, at.y - 0.5f, 0}, 0);
        return game().stepUntil([&] { return boss().canBoss < health && !boss().atilanYedi; }, 200, kStep);
    }
};

TEST(SoldierShooting, FiresAtOnceAndAgainOnlyAfterMoreThan3OfDamage) {
    SoldierScene s;
    s.game().step();
    EXPECT_EQ(s.shots(), 1u) << "the first shot comes as the fight starts";
    EXPECT_EQ(s.bullets(), 1);
    EXPECT_EQ(s.prefs().get(keys::bb), 0) << "the hacker is to its left";
    const float x = s.bossObject().position().x;
    s.fixedSteps(5);
    EXPECT_EQ(s.bossObject().position().x, x) << "it stands while it shoots";
    ASSERT_TRUE(s.game().stepUntil([&] { return !s.soldier().shooting(); }, 100, BossScene::kStep));

    // Six shock hits make 3, which is not more than 3; the seventh fires.
    for (int hit = 1; hit <= 6; ++hit) {
        ASSERT_TRUE(s.shockHit()) << "hit " << hit;
        EXPECT_EQ(s.shots(), 1u) << "hit " << hit;
    }
    EXPECT_FLOAT_EQ(s.soldier().damageTaken(), 3);
    ASSERT_TRUE(s.shockHit());
    s.game().step(1, BossScene::kStep);
    EXPECT_EQ(s.shots(), 2u);
    EXPECT_FLOAT_EQ(s.soldier().damageTaken(), 0);
}

TEST(SoldierShooting, ABlinkCountsOneAndThreeBlinksDoNotFire) {
    BossScene b(20, BossKind::Soldier, 10, 30);
    auto& soldier = static_cast<soldierBoss&>(b.boss());
    b.boss().damageGoblin = 0.05f;
    b.game().step();
    ASSERT_TRUE(b.game().stepUntil([&] { return !soldier.shooting(); }, 100, BossScene::kStep));
    for (int blink = 1; blink <= 3; ++blink) {
        // The hacker waits on the soldier's right, where no second bullet goes.
        ASSERT_TRUE(b.stomp()) << "blink " << blink;
        b.place({b.bossObject().position().x + 14, test::HackerLevel::kStandY});
        ASSERT_TRUE(b.blinkOver());
        EXPECT_FLOAT_EQ(soldier.damageTaken(), static_cast<float>(blink));
        EXPECT_FALSE(soldier.shooting());
    }
}

TEST(SoldierShooting, ABulletAtTheHackersOwnXFliesLeft) {
    BossScene b(20, BossKind::Soldier, 0, 0);
    b.hacker().setEnabled(false);
    b.level.body().setType(BodyType::Static);
    b.game().step();
    EXPECT_EQ(b.prefs().get(keys::bb), 0);
}

}  // namespace
}  // namespace sr
