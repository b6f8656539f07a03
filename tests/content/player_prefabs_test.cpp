/*
 * Checks the hacker that a level file places: where it stands, how the display's buttons steer it,
 * and that a level must hold exactly one. The first test plays the sandbox level through
 * LevelScenes and drives it with button presses and frames. The other writes small maps to a
 * temporary file and reads the problems that checkLevels returns.
 */
#include "content/prefabs/player_prefabs.h"

#include <gtest/gtest.h>

#include <fstream>

#include "content/map/level_checker.h"
#include "content/map_text.h"
#include "content/prefabs/game_prefabs.h"
#include "content/prefabs/level_display.h"
#include "content/scenes/level_scenes.h"
#include "harness/test_game.h"
#include "player/hacker_script.h"

namespace sr {
namespace {

// The sandbox's hacker comes from its file: standing on the ground, wired to the display.
TEST(PlayerPrefabs, TheSandboxHackerPlaysFromTheLevelFile) {
    LevelScenes levels(defaultLevelFolder(), gamePrefabs());
    test::TestGame t(1, [&](Scene& s) { levels.buildFrom(defaultLevelFolder() / "00-sandbox.tmj", s); });
    ASSERT_FALSE(levels.takeFailure());
    Object* hacker = t.scene().findWithTag("hacker");
    ASSERT_NE(hacker, nullptr);
    EXPECT_FLOAT_EQ(hacker->position().x, 3);
    // The ground's top is at y 2 and the object's position lies 1.5 above the feet, so the
    // expected height is 3.5.
    EXPECT_FLOAT_EQ(hacker->position().y, 2 + 1.5f) << "the point is where the feet stand";

    Object* display = nullptr;
    for (auto& o : t.scene().objects())
        if (o->get<LevelDisplayParts>()) display = o.get();
    ASSERT_NE(display, nullptr);
    const LevelDisplay& parts = display->get<LevelDisplayParts>()->parts;

    // The gold is changed after the level was built, so the label has to pick up the stored value
    // while the game runs.
    t.game.prefs().set("altin", 9);
    t.step();
    EXPECT_EQ(parts.goldLabel->text, "x9");
    // The button stays held until release() below, so the steering must still be 1 after three
    // frames and fall back to 0 one frame after the release.
    parts.controls.right->get<Button>()->press();
    t.step(3);
    EXPECT_EQ(hacker->get<hacker_script>()->steering(), 1);
    parts.controls.right->get<Button>()->release();
    t.step();
    EXPECT_EQ(hacker->get<hacker_script>()->steering(), 0);
}

// A level file that lives as long as this object. The path depends on the process id alone, so two
// of these alive at once would share one file; the blocks in the test below keep them apart.
class TempLevel {
public:
    explicit TempLevel(const std::string& objects)
        : file_(std::filesystem::temp_directory_path() / ("sparkrun-player-" + std::to_string(::getpid()) + ".tmj")) {
        // The goal and a comma come first, so the objects passed in must not be empty, or the JSON
        // would end in a stray comma.
        std::ofstream(file_) << test::mapText(test::goalObject() + "," + objects);
    }
    ~TempLevel() { std::filesystem::remove(file_); }
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

TEST(PlayerPrefabs, ALevelNeedsExactlyOneHacker) {
    const std::string hacker = R"({"id":1,"type":"hacker","x":32,"y":288,"point":true})";
    const std::string ground = R"({"id":3,"type":"yer","x":0,"y":288,"width":320,"height":32})";
    {
        TempLevel none(ground);
        // The full list is compared: the missing hacker must be the sole complaint about this
        // level.
        EXPECT_EQ(checkLevels({none.file()}, gamePrefabs()),
                  std::vector<std::string>{none.file().string() + ": expected exactly one \"hacker\", found 0"});
    }
    {
        TempLevel two(hacker + "," + R"({"id":2,"type":"hacker","x":64,"y":288,"point":true})" + "," + ground);
        const auto problems = checkLevels({two.file()}, gamePrefabs());
        ASSERT_FALSE(problems.empty());
        // Object 1 comes first in the file and is accepted, so the complaint names object 2.
        // Further problems may follow it and are not looked at.
        EXPECT_NE(problems.front().find("object 2: the level already has a 'hacker'"), std::string::npos)
            << problems.front();
    }
    {
        TempLevel one(hacker + "," + ground);
        EXPECT_TRUE(checkLevels({one.file()}, gamePrefabs()).empty());
    }
}

}  // namespace
}  // namespace sr
