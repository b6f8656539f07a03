#include <gtest/gtest.h>

#include "bosses/boss_scene.h"
#include "core/saved_keys.h"
#include "ending/teknolojikalet_scripti.h"

namespace sr {
namespace {

using test::BossScene;

struct DeathCase {
    const char* name;
    int scene;
    BossKind kind;
    bool savesEveryStep;  // the goblin and the knight until their death frames end; the soldier once
    float hackerX;        // the soldier's first bullet flies away from where the stomps leave the hacker
};

class BossDeath : public ::testing::TestWithParam<DeathCase> {};

// One body hit empties the bar. The boss saves the hacker's gold and stars (at most three,
// replacing a better count saved before), plays the finish music once and completes the level.
TEST_P(BossDeath, SavesGoldAndStarsPlaysTheFinishOnceAndCompletesTheLevel) {
    const DeathCase& c = GetParam();
    BossScene b(c.scene, c.kind, 10, c.hackerX);
    b.prefs().set(keys::ses, 1);
    b.prefs().set(starKey(c.scene), 2);
    b.game().step();
    b.boss().damageGoblin = b.boss().damageKnight = 0.5f;
    b.hacker().kayitlialtin = 42;
    b.hacker().yildizSayac = 5;
    AudioSource& music = *b.bossObject().get<AudioSource>();
    const unsigned playsBefore = music.playCount();

    ASSERT_TRUE(b.stomp());
    b.fixedSteps(1);
    EXPECT_EQ(b.prefs().get(keys::altin), 42);
    EXPECT_EQ(b.prefs().get(starKey(c.scene)), 3) << "five stars are saved as three";
    EXPECT_EQ(music.clip.name, "music_victory");
    EXPECT_FLOAT_EQ(music.volume, 0.7f);
    EXPECT_EQ(music.playCount(), playsBefore + 1);
    EXPECT_TRUE(b.goal().object().activeSelf());
    EXPECT_TRUE(b.goal().completing());

    b.hacker().kayitlialtin = 7;
    b.hacker().yildizSayac = 1;
    b.fixedSteps(1);
    EXPECT_EQ(b.prefs().get(keys::altin), c.savesEveryStep ? 7 : 42);
    EXPECT_EQ(b.prefs().get(starKey(c.scene)), c.savesEveryStep ? 1 : 3);

    ASSERT_TRUE(b.game().stepUntil([&] { return b.boss().deathFramesOver(); }, 200, BossScene::kStep));
    b.hacker().yildizSayac = 2;
    b.fixedSteps(5);
    EXPECT_EQ(b.prefs().get(starKey(c.scene)), c.savesEveryStep ? 1 : 3) << "the saves end with the death frames";
    EXPECT_EQ(b.bossObject().get<SpriteDrawer>()->sprite, b.boss().olumanim.sprites.back()) << "the last frame stays";
    EXPECT_EQ(music.playCount(), playsBefore + 1);

    // The final device rolls its credits first.
    b.game().stepSeconds(c.scene == 30 ? 61 : 3.2f, BossScene::kStep);
    EXPECT_TRUE(b.goal().denemeler->activeSelf());
    EXPECT_TRUE(b.bossObject().activeSelf()) << "the boss stays, without colliders";
    EXPECT_FALSE(b.boss().col->enabled());
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossDeath,
                         ::testing::Values(DeathCase{"Goblin", 10, BossKind::Goblin, true, 0},
                                           DeathCase{"Soldier", 20, BossKind::Soldier, false, 30},
                                           DeathCase{"Knight", 30, BossKind::Knight, true, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(BossDeath, TheFinishMusicIsSilentWithTheSoundOff) {
    BossScene b(10, BossKind::Goblin, 10);
    b.prefs().set(keys::ses, 0);
    b.boss().damageGoblin = 1;
    ASSERT_TRUE(b.stomp());
    b.fixedSteps(1);
    EXPECT_FLOAT_EQ(b.bossObject().get<AudioSource>()->volume, 0);
}

TEST(BossDeath, WithoutADeviceTheLevelIsNotCompleted) {
    BossScene b(10, BossKind::Goblin, 10);
    b.boss().teknoScript = nullptr;
    b.boss().damageGoblin = 1;
    ASSERT_TRUE(b.stomp());
    b.fixedSteps(200);
    EXPECT_FALSE(b.goal().completing());
}

}  // namespace
}  // namespace sr
