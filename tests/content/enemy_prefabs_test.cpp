/*
 * Checks the enemy prefabs from both sides. The first test runs the sandbox level and checks that
 * its walkers are wired to the hacker and turn at their markers. The others write small maps
 * through TempLevel, each with one thing wrong, and compare the level checker's messages. The
 * shared JSON pieces are joined in the order hacker, ground, markers, enemy, and the enemy comes
 * last because it has no trailing comma.
 */
#include "content/prefabs/enemy_prefabs.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <fstream>

#include "content/map/level_checker.h"
#include "content/map_text.h"
#include "content/prefabs/game_prefabs.h"
#include "content/scenes/level_scenes.h"
#include "enemies/hit_receivers.h"
#include "harness/test_game.h"
#include "player/hacker_script.h"

namespace sr {
namespace {

std::filesystem::path enemySandbox() { return defaultLevelFolder() / "00-enemies.tmj"; }

TEST(EnemyPrefabs, TheSandboxEnemiesAreWiredAndStayBetweenTheirMarkers) {
    LevelScenes levels(defaultLevelFolder(), gamePrefabs());
    test::TestGame t(1, [&](Scene& s) { levels.buildFrom(enemySandbox(), s); });
    ASSERT_FALSE(levels.takeFailure());
    auto* hacker = t.scene().findWithTag("hacker")->get<hacker_script>();

    std::vector<Ref<WalkingEnemy>> enemies;
    for (auto& o : t.scene().objects())
        if (auto* e = o->get<WalkingEnemy>()) enemies.emplace_back(e);
    ASSERT_EQ(enemies.size(), 6u);
    EXPECT_EQ(hacker->canavarSayisi, 6.0f);
    struct Range {
        float min, max;
    };
    std::vector<Range> seen;
    for (auto& e : enemies) {
        EXPECT_EQ(e->hacker.get(), hacker) << e->object().name;
        ASSERT_TRUE(e->dummy) << e->object().name;
        auto* receiver = e->dummy->get<EnemyReceiver>();
        ASSERT_NE(receiver, nullptr);
        EXPECT_EQ(receiver->hacker.get(), hacker);
        // The effect is found by its place, so it must stay the second child. It starts switched
        // off.
        EXPECT_EQ(e->object().child(1)->name, "shockEffect");
        EXPECT_FALSE(e->object().child(1)->activeSelf());
        if (auto* k = dynamic_cast<kupadam*>(e.get())) {
            EXPECT_EQ(k->hackerVucud.get(), &hacker->object());
        }
        const float x = e->object().position().x;
        seen.push_back({x, x});
    }
    EXPECT_EQ(enemies[5]->can, 2) << "the level's 'can'";

    // 600 steps of 0.02 are 12 seconds of game time, in which each of the first five walkers must
    // come near both of its markers.
    for (int i = 0; i < 600; ++i) {
        t.step(1, 0.02f);
        for (std::size_t k = 0; k < enemies.size(); ++k) {
            const float x = enemies[k]->object().position().x;
            seen[k].min = std::min(seen[k].min, x);
            seen[k].max = std::max(seen[k].max, x);
        }
    }
    // Markers stand at the walkers' start -4 / +6, -5 / +5, -4 / +4, -4 / +6, -4 / +4.
    const float left[] = {10, 25, 40, 52, 66}, right[] = {20, 35, 48, 62, 74};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_GT(seen[k].min, left[k]) << enemies[k]->object().name;
        EXPECT_LT(seen[k].max, right[k] + 0.5f) << enemies[k]->object().name;
        EXPECT_LT(seen[k].min, left[k] + 2) << enemies[k]->object().name << " walked the whole way";
        EXPECT_GT(seen[k].max, right[k] - 2) << enemies[k]->object().name << " walked the whole way";
    }
}

// Keeps a map file on disk for as long as the object lives. The process id keeps parallel test
// runs apart, but objects within one process share the same path: a later one overwrites the file,
// so check() the earlier one before making the next. Removing a file that is already gone does no
// harm.
class TempLevel {
public:
    TempLevel(const std::string& objects, const std::string& properties)
        : file_(std::filesystem::temp_directory_path() / ("sparkrun-enemies-" + std::to_string(::getpid()) + ".tmj")) {
        // The unnamed stream closes at the end of the statement, so the text is on disk before
        // check() reads it.
        std::ofstream(file_) << test::mapText(test::goalObject() + "," + objects, properties);
    }
    ~TempLevel() { std::filesystem::remove(file_); }
    std::vector<std::string> check() const { return checkLevels({file_}, gamePrefabs()); }
    std::string name() const { return file_.string(); }

private:
    std::filesystem::path file_;
};

// Map y grows downwards: 288 is both the hacker's foot and the top of the ground, which fills the
// last 32 px down to 320.
const std::string kHacker = R"({"id":1,"type":"hacker","x":32,"y":288,"point":true},)";
const std::string kGround = R"({"id":2,"type":"yer","x":0,"y":288,"width":320,"height":32},)";
const std::string kMonsters = R"({"name":"canavarSayisi","type":"float","value":1})";

// Markers 32 px wide with their foot on the ground; `height` in px.
std::string markers(int height) {
    // Subtracting the height keeps the foot at 288: a 96 px marker starts at y 192. The pair
    // stands at x 32 and 256, either side of the robot at 160.
    const std::string h = std::to_string(height), y = std::to_string(288 - height);
    return R"({"id":3,"type":"don","x":32,"y":)" + y + R"(,"width":16,"height":)" + h + "}," +
           R"({"id":4,"type":"don","x":256,"y":)" + y + R"(,"width":16,"height":)" + h + "},";
}

TEST(EnemyPrefabs, TurnMarkersMustReachTheWalkersHead) {
    const std::string robot = R"({"id":5,"name":"bot","type":"robo","x":160,"y":288,"point":true})";
    EXPECT_TRUE(TempLevel(kHacker + kGround + markers(96) + robot, kMonsters).check().empty());
    const TempLevel low(kHacker + kGround + markers(64) + robot, kMonsters);
    EXPECT_EQ(low.check(),
              (std::vector<std::string>{low.name() +
                                        ": object 5 (bot): expected a \"don\" marker on either side at its height"}));
}

TEST(EnemyPrefabs, TheMonsterCountMustMatchTheEnemies) {
    const std::string two = R"({"id":5,"type":"etyiyen","x":160,"y":288,"point":true},
                               {"id":6,"type":"etyiyen","x":200,"y":288,"point":true})";
    const TempLevel level(kHacker + kGround + two, kMonsters);
    EXPECT_EQ(level.check(),
              (std::vector<std::string>{level.name() +
                                        ": map property 'canavarSayisi' is 1, expected the number of enemies, 2"}));
    // With no properties the count falls back to 0, which does not match two enemies either.
    const TempLevel none(kHacker + kGround + two, "");
    EXPECT_EQ(none.check().size(), 1u) << "no count at all counts as 0";
}

TEST(EnemyPrefabs, TheRobotsDirectionIsOneOrMinusOne) {
    const std::string robot = R"({"id":5,"name":"bot","type":"robo","x":160,"y":288,"point":true,
        "properties":[{"name":"yon","type":"int","value":2}]})";
    // The markers are of the accepted height, so the direction is the sole problem reported.
    const TempLevel level(kHacker + kGround + markers(96) + robot, kMonsters);
    const auto problems = level.check();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], level.name() + ": object 5 (bot): expected 'yon' to be 1 (right) or -1 (left)");
}

}  // namespace
}  // namespace sr
