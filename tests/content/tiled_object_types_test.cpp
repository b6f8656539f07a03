/*
 * Checks the list of object types that the game writes for the Tiled editor from its prefabs'
 * declarations. The text made in memory is the reference: the committed file and the file written
 * by the command-line flag must both equal it byte for byte. Another test parses that text and
 * looks at single types, their default values and their colours.
 */
#include "content/map/tiled_object_types.h"

#include <gtest/gtest.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/prefabs/game_prefabs.h"
#include "harness/run_game.h"

namespace sr {
namespace {

// Binary mode keeps line ends as they are on disk, so the comparison is exact. A file that cannot
// be opened gives an empty string and so shows up as a difference.
std::string fileText(const std::filesystem::path& file) {
    std::ifstream f(file, std::ios::binary);
    std::ostringstream text;
    text << f.rdbuf();
    return text.str();
}

// Adding a prefab or a property without writing the file again leaves Tiled offering the old ones.
TEST(TiledObjectTypes, TheCommittedFileIsWhatThePrefabsDeclare) {
    // Comparing inside EXPECT_TRUE keeps both long texts out of the failure message, leaving the
    // command to run.
    EXPECT_TRUE(fileText(tiledObjectTypesFile()) == tiledObjectTypes(gamePrefabs()))
        << tiledObjectTypesFile().string()
        << " differs from the prefabs' declarations; write it again with\n"
           "    ./build/sparkrun --write-tiled-types assets/levels/objecttypes.json";
}

// Returns a pointer into types, which must outlive it, or null if no entry has the name. Each
// entry must have a "name" key, since reading a missing key from a const object is not allowed.
const nlohmann::json* typeNamed(const nlohmann::json& types, const std::string& name) {
    for (const auto& t : types)
        if (t["name"] == name) return &t;
    return nullptr;
}

TEST(TiledObjectTypes, ListEveryTypeWithItsPropertiesInTiledsTypes) {
    const PrefabRegistry registry = gamePrefabs();
    const auto types = nlohmann::json::parse(tiledObjectTypes(registry));
    ASSERT_EQ(types.size(), registry.types().size());

    const auto* spinner = typeNamed(types, "spinner");
    ASSERT_TRUE(spinner);
    EXPECT_EQ((*spinner)["properties"], nlohmann::json::parse(R"([{"name":"speed","type":"float","value":1.0}])"));
    // A list of references shows as many as the rule asks for; references start empty.
    EXPECT_EQ((*typeNamed(types, "cilgintestere"))["properties"], nlohmann::json::parse(R"([
        {"name":"nokta1","type":"object","value":0},{"name":"nokta2","type":"object","value":0}])"));
    // The defaults are the ones the prefab uses: the soldier's own damage, as the float it is.
    EXPECT_EQ((*typeNamed(types, "soldier"))["properties"], nlohmann::json::parse(R"([
        {"name":"bodyDamage","type":"float","value":0.2},{"name":"shockDamage","type":"float","value":0.1}])"));
    EXPECT_EQ((*typeNamed(types, "takilma"))["properties"],
              nlohmann::json::parse(R"([{"name":"trigger","type":"bool","value":false}])"));
    // A type without properties still has the key, with an empty list.
    EXPECT_EQ((*typeNamed(types, "yer"))["properties"], nlohmann::json::array());
    // One colour per group.
    EXPECT_EQ((*typeNamed(types, "yer"))["color"], (*typeNamed(types, "tas"))["color"]);
    EXPECT_NE((*typeNamed(types, "yer"))["color"], (*typeNamed(types, "robo"))["color"]);
    EXPECT_EQ((*typeNamed(types, "robo"))["color"], (*typeNamed(types, "knight"))["color"]);
}

TEST(TiledObjectTypes, TheFlagWritesTheFileOrSaysWhyNot) {
    // TempDir ends with a path separator, so the file name can be added directly.
    const std::string file = ::testing::TempDir() + "objecttypes.json";
    const auto written = test::runGame("--write-tiled-types " + file);
    EXPECT_EQ(written.exitCode, 0) << written.output;
    EXPECT_EQ(fileText(file), tiledObjectTypes(gamePrefabs()));

    // The folder is never created, so opening the file for writing fails; the message must name
    // the path.
    const auto refused =
        test::runGame("--write-tiled-types " + ::testing::TempDir() + "no-such-folder/objecttypes.json");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.output.find("no-such-folder/objecttypes.json: cannot be written"), std::string::npos)
        << refused.output;
}

}  // namespace
}  // namespace sr
