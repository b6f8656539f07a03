/*
 * Builds scenery from level text and checks both ends of the path: that good objects come out with
 * their components and references set, and that bad ones are refused with a message naming the
 * object. The helpers write one Tiled object each as JSON, and the tests join them with commas
 * into a level's object list. Good objects go through a running level, while bad ones go only to
 * the checker, which returns its problems as text.
 */
#include "content/prefabs/scenery_prefabs.h"

#include <gtest/gtest.h>

#include "camera/altin_script.h"
#include "camera/fog.h"
#include "camera/kelo.h"
#include "camera/leaves.h"
#include "camera/level_triggers.h"
#include "camera/small_scenery.h"
#include "content/level_fixture.h"
#include "content/map/level_checker.h"
#include "level/short_texts.h"

namespace sr {
namespace {

// Names the object by its type and id, so point(1, "coin", ...) is found later as "coin1". The
// properties are JSON objects separated by commas, without the brackets; an empty string gives an
// empty list. Nothing is escaped, so quotes in a value must already be valid JSON.
std::string point(int id, const char* type, int x, int y, const std::string& properties = "") {
    return R"({"id":)" + std::to_string(id) + R"(,"name":")" + type + std::to_string(id) + R"(","type":")" + type +
           R"(","x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) + R"(,"point":true,"properties":[)" +
           properties + "]}";
}

// Takes x and y as the top left corner in map pixels, where y grows downwards, and the size in
// pixels: 32 is one world unit.
std::string box(int id, const char* type, int x, int y, int w, int h, const std::string& properties = "") {
    return R"({"id":)" + std::to_string(id) + R"(,"name":")" + type + std::to_string(id) + R"(","type":")" + type +
           R"(","x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) + R"(,"width":)" + std::to_string(w) +
           R"(,"height":)" + std::to_string(h) + R"(,"properties":[)" + properties + "]}";
}

// Always the same square, one unit wide, with its first corner at pixel (160, 160). The negative y
// values put the other side above that corner, since map y grows downwards.
std::string polygon(int id, const char* type, const std::string& properties = "") {
    return R"({"id":)" + std::to_string(id) + R"(,"name":")" + type + std::to_string(id) + R"(","type":")" + type +
           R"(","x":160,"y":160,"polygon":[{"x":0,"y":0},{"x":32,"y":0},{"x":32,"y":-32},{"x":0,"y":-32}],"properties":[)" +
           properties + "]}";
}

TEST(SceneryPrefabs, EveryKindBuildsFromALevelFileAndIsWired) {
    // The switch, object 5, names object 6, which comes after it in the list, so this also covers
    // a reference to an object further on in the file. The mesh copy refers back to object 9.
    const std::string objects =
        point(1, "coin", 96, 256) + "," + point(2, "tree", 160, 288) + "," + point(3, "fog", 0, 200) + "," +
        point(4, "decoration", 200, 288) + "," +
        box(5, "switch", 64, 192, 32, 96, R"({"name":"evColu","type":"object","value":6})") + "," +
        point(6, "cloud", 250, 100) + "," +
        point(7, "spinner", 280, 100, R"({"name":"speed","type":"float","value":2})") + "," +
        polygon(8, "wobblyPolygon", R"({"name":"wobbles","type":"float","value":0.5})") + "," + polygon(9, "mesh") +
        "," +
        point(
            10, "meshCopy", 100, 100,
            R"({"name":"original","type":"object","value":9},{"name":"color","type":"string","value":"ff8000"},{"name":"intensity","type":"float","value":2})") +
        "," + point(11, "shortText", 0, 0, R"({"name":"text","type":"string","value":"GO!"})");
    // The level number picks the season, and 15 gives the autumn tree that the leaf count at the
    // end relies on.
    test::LevelGame level(15, objects);
    ASSERT_FALSE(level.levels.takeFailure());

    Object& coin = *level.named("coin1");
    EXPECT_EQ(coin.tag, "altin");
    EXPECT_NE(coin.get<altin_script>(), nullptr);
    ASSERT_NE(coin.get<BoxCollider>(), nullptr);
    EXPECT_TRUE(coin.get<BoxCollider>()->isTrigger());
    EXPECT_EQ(coin.get<AudioSource>()->clip.name, "coin");

    EXPECT_TRUE(level.named("tree2")->get<agacyaprak>()->yaprak);
    EXPECT_EQ(level.named("fog3")->get<sis>()->hacker.get(), level.t.scene().findWithTag("hacker"));
    EXPECT_NE(level.named("decoration4")->get<kelo>(), nullptr);

    Object& cloud = *level.named("cloud6");
    EXPECT_FALSE(cloud.activeSelf()) << "a switch's object starts switched off";
    EXPECT_EQ(level.named("switch5")->get<evColuActiv>()->evColu.get(), &cloud);

    EXPECT_EQ(level.named("spinner7")->get<Speen>()->speed, 2);
    EXPECT_EQ(level.named("wobblyPolygon8")->get<PolyWobbler>()->Wobbles, 0.5f);
    // The four corners become two triangles that share the diagonal from corner 0 to corner 2.
    EXPECT_EQ(level.named("mesh9")->get<MeshHolder>()->triangles, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    auto* copy = level.named("meshCopy10")->get<MeshCopy>();
    EXPECT_EQ(copy->OriginalMesh.get(), level.named("mesh9")->get<MeshHolder>());
    // The text ff8000 is read as pairs: ff is 255 / 255 = 1, 80 is 128 / 255 and 00 is 0. Alpha is
    // not in the text and comes out as 1.
    EXPECT_EQ(copy->Color, (Color{1, 128 / 255.0f, 0, 1}));
    EXPECT_EQ(copy->Intensity, 2);
    EXPECT_NE(level.named("shortText11")->get<yazi>(), nullptr);

    // An autumn tree drops its first five leaves on the first frame.
    level.t.step();
    // Leaves are separate objects in the scene, so they are found by their script and not through
    // the tree.
    int leaves = 0;
    for (auto& o : level.t.scene().objects())
        if (o->get<yaprak>()) ++leaves;
    EXPECT_GE(leaves, 5);
}

TEST(SceneryPrefabs, RefusesBrokenTuningWithTheObjectNamed) {
    struct Case {
        std::string objects;
        std::string expected;
    };
    // Each case holds a single mistake beside otherwise good objects, such as the valid mesh 9
    // next to a copy with a bad colour. The misspelt 'sped' gives only the unused-property
    // problem: leaving out speed is no problem in itself.
    const Case cases[] = {
        {polygon(9, "mesh") + "," +
             point(
                 10, "meshCopy", 0, 0,
                 R"({"name":"original","type":"object","value":9},{"name":"color","type":"string","value":"orange"})"),
         "object 10 (meshCopy10): property 'color': expected six hex digits RRGGBB, found \"orange\""},
        {point(9, "coin", 0, 0) + "," + point(10, "meshCopy", 0, 0, R"({"name":"original","type":"object","value":9})"),
         "object 10 (meshCopy10): expected 'original' to name a mesh, found object 9 (coin9) of type \"coin\""},
        {box(5, "switch", 0, 0, 32, 32), "object 5 (switch5): expected an object reference property 'evColu'"},
        {point(4, "spinner", 0, 0, R"({"name":"sped","type":"float","value":2})"),
         "properties not used by \"spinner\": 'sped'"},
        {box(6, "boundaryBlock", 0, 0, 32, 32),
         "object 6 (boundaryBlock6): expected a boundary block at x -13.11 or less"},
    };
    for (const Case& c : cases) {
        test::LevelFile file(2, c.objects);
        const auto problems = checkLevels({file.file()}, gamePrefabs());
        // Exactly one problem, so a mistake must not set off further messages, and problems[0]
        // exists for the next check. A failure here ends the test and the later cases do not run.
        ASSERT_EQ(problems.size(), 1u) << c.objects;
        EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
    }
}

TEST(SceneryPrefabs, ABoundaryBlockFarLeftPassesTheChecker) {
    // Spans x -15 to -14, wholly left of the -13.11 limit that the checker's message gives.
    test::LevelFile file(2, box(6, "boundaryBlock", -480, 192, 32, 96));
    EXPECT_TRUE(checkLevels({file.file()}, gamePrefabs()).empty());
}

}  // namespace
}  // namespace sr
