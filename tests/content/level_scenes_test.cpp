/*
 * Checks the way from a scene number to a level file and on to the objects of a running game. The
 * tests hand TestGame a function that lets LevelScenes fill the scene, and LevelScenes keeps the
 * error of a failed build until takeFailure hands it over. The tests with broken levels write map
 * files to a temporary folder, start on scene 0, which their function leaves empty, and then open
 * the scene whose file is bad. The last test compares that error with what checkLevels says of the
 * same file.
 */
#include "content/scenes/level_scenes.h"

#include <gtest/gtest.h>

#include <fstream>

#include "content/level_fixture.h"
#include "content/map/level_checker.h"
#include "content/map_text.h"
#include "content/prefabs/game_prefabs.h"
#include "harness/test_game.h"

namespace sr {
namespace {

TEST(LevelScenes, MapsSceneIndexesToFilesAndBack) {
    EXPECT_EQ(levelFile("lv", 3), std::filesystem::path("lv/03.tmj"));
    EXPECT_EQ(levelFile("lv", 30), std::filesystem::path("lv/30.tmj"));
    EXPECT_EQ(sceneIndexForFile("a/03.tmj"), 3);
    EXPECT_EQ(sceneIndexForFile("a/30.tmj"), 30);
    EXPECT_EQ(sceneIndexForFile("a/00-sandbox-scene20.tmj"), 20);
    EXPECT_EQ(sceneIndexForFile("a/00-sandbox-scene30.tmj"), 30);
    // A name that gives no scene number falls back to scene 1: 00 and 31 lie outside 1 to 30, "3"
    // has one digit instead of two, and the .json names have the wrong extension. The caller can't
    // tell this fallback from a real scene 1.
    for (const char* other :
         {"a/00-sandbox.tmj", "a/00.tmj", "a/31.tmj", "a/3.tmj", "a/03.json", "a/00-sandbox-scene31.tmj",
          "a/00-sandbox-scene00.tmj", "a/-scene2.tmj", "a/x-scene20.json"})
        EXPECT_EQ(sceneIndexForFile(other), 1) << other;
}

TEST(LevelScenes, BuildsTheSandboxWithTheGamePrefabs) {
    LevelScenes levels(defaultLevelFolder(), gamePrefabs());
    test::TestGame t(1, [&](Scene& s) { levels.buildFrom(defaultLevelFolder() / "00-sandbox.tmj", s); });
    EXPECT_FALSE(levels.takeFailure());
    std::map<std::string, int> tags;
    for (auto& o : t.scene().objects())
        if (o->tag != "Untagged") ++tags[o->tag];
    // Whole maps are compared, so an extra tag fails the test just as a missing or miscounted one
    // does.
    EXPECT_EQ(tags, (std::map<std::string, int>{{"yer", 6},
                                                {"tas", 2},
                                                {"kutuk", 1},
                                                {"takilma", 1},
                                                {"deneme", 1},
                                                {"hacker", 1},
                                                {"MainCamera", 1},
                                                {"altin", 6},
                                                {"teknolojik_alet", 1}}));
}

// The game keeps running on an empty scene and the app shell learns why, once.
TEST(LevelScenes, ABrokenLevelFileGivesAnEmptySceneAndItsError) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("sparkrun-scenes-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The stream is a temporary that closes at the end of this statement, so the whole text is on
    // disk before the level is loaded.
    std::ofstream(folder / "04.tmj") << test::mapText(
        std::string(test::LevelFile::kGroundAndHacker) + "," + test::goalObject() +
        R"(,{"id":2,"name":"x","type":"nosuch","x":0,"y":0,"point":true})");
    LevelScenes levels(folder, gamePrefabs());
    // Scene 0 is skipped, so nothing is loaded until openScene asks for a numbered scene.
    test::TestGame t(0, [&](Scene& s) {
        if (s.index() > 0) levels.build(s);
    });
    t.game.openScene(4);
    const std::string expected = (folder / "04.tmj").string() +
                                 ": object 2 (x): unknown type \"nosuch\": expected a terrain tag or a prefab name";
    EXPECT_EQ(t.scene().objectCount(), 0u);
    EXPECT_EQ(levels.takeFailure(), expected);
    // The first call took the error away, so a second call finds none.
    EXPECT_FALSE(levels.takeFailure());
    EXPECT_NE(t.log.history().find(expected), std::string::npos);

    // No 05.tmj was written, so this load fails at opening the file instead of at its contents.
    t.game.openScene(5);
    EXPECT_EQ(levels.takeFailure(), (folder / "05.tmj").string() + ": cannot read the file: No such file or directory");
    std::filesystem::remove_all(folder);
}

// The checker and every load hold a level to one set of rules: what --check-levels refuses
// never plays, and the load reports the checker's very lines.
TEST(LevelScenes, ALevelTheCheckerRefusesIsNotBuilt) {
    const std::string level = std::string(test::LevelFile::kGroundAndHacker) + "," + test::goalObject() + ",";
    const std::string saw = R"({"id":5,"name":"saw","type":"cilgintestere","x":160,"y":96,"point":true,"properties":[)";
    // Apart from "no objects", the cases add their fault to a level that already has ground,
    // hacker and goal, so that those are not what gets refused. The boundary block, for example,
    // starts at -320 px and is 64 px wide, which puts its right edge at -256 px, 8 cells left of
    // the map's edge.
    const std::pair<const char*, std::string> cases[] = {
        {"its own waypoint", test::mapText(level + saw +
                                           R"({"name":"nokta1","type":"object","value":5},)"
                                           R"({"name":"nokta2","type":"object","value":6}]},)"
                                           R"({"id":6,"type":"nokta","x":224,"y":96,"point":true})")},
        {"a waypoint at the hacker", test::mapText(level + saw +
                                                   R"({"name":"nokta1","type":"object","value":902},)"
                                                   R"({"name":"nokta2","type":"object","value":6}]},)"
                                                   R"({"id":6,"type":"nokta","x":224,"y":96,"point":true})")},
        {"a copy of itself", test::mapText(level + R"({"id":5,"type":"meshCopy","x":0,"y":0,"point":true,)"
                                                   R"("properties":[{"name":"original","type":"object","value":5}]})")},
        {"a class and a type",
         test::mapText(level + R"({"id":5,"type":"yer","class":"tas","x":0,"y":0,"width":32,"height":32})")},
        {"no objects", test::mapText("")},
        {"a boundary block too far right",
         test::mapText(level + R"({"id":5,"type":"boundaryBlock","x":-320,"y":192,"width":64,"height":96})")},
    };
    const auto folder = std::filesystem::temp_directory_path() / ("sparkrun-rules-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    LevelScenes levels(folder, gamePrefabs());
    test::TestGame t(0, [&](Scene& s) {
        if (s.index() > 0) levels.build(s);
    });
    for (const auto& [what, text] : cases) {
        // The same file serves all cases: opening it for writing empties it first, so nothing of
        // the previous case remains.
        std::ofstream(folder / "02.tmj") << text;
        const std::vector<std::string> problems = checkLevels({folder / "02.tmj"}, gamePrefabs());
        // This must stop the test, since front() on an empty list is undefined.
        ASSERT_FALSE(problems.empty()) << what;
        // A failed load reports its problems as one string with a line break between them, so the
        // checker's list is joined in the same way.
        std::string all = problems.front();
        for (std::size_t i = 1; i < problems.size(); ++i) all += "\n" + problems[i];
        t.game.openScene(2);
        // An absent error is unequal to any string, so this also fails when the level was built
        // without complaint.
        EXPECT_EQ(levels.takeFailure(), all) << what;
        EXPECT_EQ(t.scene().objectCount(), 0u) << what;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace sr
