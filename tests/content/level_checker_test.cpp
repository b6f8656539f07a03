#include "content/map/level_checker.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/map/level_rules.h"
#include "content/map_text.h"
#include "content/prefabs/terrain_prefabs.h"
#include "harness/run_game.h"

namespace sr {
namespace {

// Stand-ins for the walking enemy, the mover and the hacker's start, declaring the rules
// that the real prefabs bring with them.
PrefabRegistry ruledRegistry() {
    PrefabRegistry r;
    registerTerrainPrefabs(r);
    auto plain = [](PrefabContext& ctx) -> Object& {
        // The result is thrown away; the read is there because a prefab must read each property
        // that it declares, and all three types declare this list.
        ctx.props().references("nokta");
        return ctx.createRoot();
    };
    const DeclaredProperties route{property::references("nokta", 2)};
    r.add("walker", PrefabGroup::Enemy, plain, Shapes::PointOrRectangle, route);
    // Rules on a type are checked for each object of that type and name it in the message, while
    // the level rule below is checked once and names only the file.
    r.addRule("walker", rules::markersOnBothSides("don"));
    r.add("mover", PrefabGroup::Mover, plain, Shapes::PointOrRectangle, route);
    r.addRule("mover", rules::atLeastReferences("nokta", 2));
    r.add("start", PrefabGroup::Flow, plain, Shapes::Point, route);
    r.addLevelRule(rules::exactlyOne("start"));
    return r;
}

// A folder that lasts as long as the variable. Its name holds the process id, so test processes
// running side by side do not write into each other's files; within one process the name is the
// same each time, so one should be gone before the next is made.
class TempFolder {
public:
    TempFolder() : path_(std::filesystem::temp_directory_path() / ("sparkrun-levels-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    std::filesystem::path write(const std::string& name, const std::string& text) const {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is handed back.
        std::ofstream(path_ / name) << text;
        return path_ / name;
    }

private:
    std::filesystem::path path_;
};

// 32 px cells, map 320 px high: a marker's "y":224,"height":64 spans world y 3..5.
std::string marker(int id, int x) {
    // The rectangle covers 224 to 288 px, which is y 3 down to 1 in the world by (320 - y) / 32.
    // The comma at the end means another object must follow.
    return R"({"id":)" + std::to_string(id) + R"(,"type":"don","x":)" + std::to_string(x) +
           R"(,"y":224,"width":32,"height":64},)";
}
// The default y of 240 px lies within a marker's 224 to 288 px, so such a walker counts as being
// at the marker's height.
std::string walker(int id, const char* name, int x, int y = 240) {
    return R"({"id":)" + std::to_string(id) + R"(,"name":")" + name + R"(","type":"walker","x":)" + std::to_string(x) +
           R"(,"y":)" + std::to_string(y) + R"(,"point":true},)";
}

TEST(LevelChecker, CatchesWalkersWithoutTurnMarkersMoversWithOneWaypointAndStartCount) {
    TempFolder folder;
    // Markers at x 0 and 192 fence in the walker at 96. The one at 256 has a marker on its left
    // only, because object 5 at x 288 covers 0 to 64 px in height. The walker at y 100 falls
    // between both height ranges and has a marker on neither side.
    const std::string objects = marker(1, 0) + marker(2, 192) + walker(3, "fenced", 96) + walker(4, "runaway", 256) +
                                // Markers above and below its height do not fence a walker in.
                                R"({"id":5,"type":"don","x":288,"y":0,"width":32,"height":64},)" +
                                walker(6, "alone", 256, 100) +
                                R"({"id":7,"type":"start","x":0,"y":0,"point":true},
           {"id":8,"type":"start","x":0,"y":0,"point":true},
           {"id":9,"name":"lift","type":"mover","x":0,"y":0,"point":true,"properties":[{"name":"nokta1","type":"object","value":1}]},
           {"id":10,"name":"saw","type":"mover","x":0,"y":0,"point":true,"properties":[
              {"name":"nokta1","type":"object","value":1},{"name":"nokta2","type":"object","value":2}]})";
    const auto file = folder.write("07.tmj", test::mapText(objects));
    const auto problems = checkLevels({file}, ruledRegistry());
    const std::string f = file.string();
    // Comparing the whole list also proves that "fenced" and "saw" raise nothing, and that the
    // problem of the level as a whole comes after those of its objects.
    EXPECT_EQ(problems, (std::vector<std::string>{
                            f + ": object 4 (runaway): expected a \"don\" marker on its right at its height",
                            f + ": object 6 (alone): expected a \"don\" marker on either side at its height",
                            f + ": object 9 (lift): expected at least 2 references 'nokta1', 'nokta2', ...; found 1",
                            f + ": expected exactly one \"start\", found 2",
                        }));
}

TEST(LevelChecker, ReportsFilesThatDoNotLoadAndGoesOnWithTheRest) {
    TempFolder folder;
    const auto broken = folder.write("01.tmj", "{\n  \"width\": 10,\n");
    const auto unknown = folder.write("02.tmj", test::mapText(R"({"id":4,"type":"start","x":0,"y":0,"point":true},
                                                               {"id":5,"type":"yerr","x":0,"y":0,"width":32,"height":32})"));
    const auto sound = folder.write("03.tmj", test::mapText(R"({"id":4,"type":"start","x":0,"y":0,"point":true})"));
    // Writing notes.txt yields a path whose parent is the folder. The listing must leave that file
    // out and give the levels in order of name.
    EXPECT_EQ(levelFilesIn(folder.write("notes.txt", "").parent_path()),
              (std::vector<std::filesystem::path>{broken, unknown, sound}));
    const auto problems = checkLevels({broken, unknown, sound}, ruledRegistry());
    ASSERT_EQ(problems.size(), 2u);
    // rfind with position 0 matches only at the start of the text, so the JSON parser's own
    // wording after it is left open.
    EXPECT_EQ(problems[0].rfind(broken.string() + ":3: malformed JSON", 0), 0u) << problems[0];
    EXPECT_EQ(problems[1],
              unknown.string() + ": object 5: unknown type \"yerr\": expected a terrain tag or a prefab name");
}

TEST(LevelChecker, PassesEveryLevelOfTheGame) {
    std::ostringstream out;
    // The empty list names no level files, so the checker has to find them itself.
    EXPECT_EQ(runLevelChecker({}, out), 0) << out.str();
    // The text starts with a space and omits the number, so adding a level does not break the
    // test.
    EXPECT_NE(out.str().find(" checked, 0 problems"), std::string::npos) << out.str();
}

TEST(LevelChecker, RunsFromTheCommandLine) {
    TempFolder folder;
    const auto bad = folder.write("05.tmj", test::mapText(R"({"id":4,"type":"hacker_typo","x":0,"y":0,"point":true})"));
    const auto failing = test::runGame("--check-levels " + bad.string());
    EXPECT_EQ(failing.exitCode, 1) << failing.output;
    EXPECT_NE(failing.output.find(bad.string() + ": object 4: unknown type \"hacker_typo\""), std::string::npos)
        << failing.output;

    // The literals are joined at compile time, so SPARKRUN_SOURCE_DIR has to be defined as a
    // quoted string.
    const auto passing = test::runGame("--check-levels " SPARKRUN_SOURCE_DIR "/assets/levels/00-sandbox.tmj");
    EXPECT_EQ(passing.exitCode, 0) << passing.output;
    EXPECT_NE(passing.output.find("1 level checked, 0 problems"), std::string::npos) << passing.output;
}

}  // namespace
}  // namespace sr
