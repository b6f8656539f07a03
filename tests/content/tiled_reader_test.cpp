/*
 * Checks how Tiled maps turn into LevelMap objects and how broken ones are turned away. Map text
 * goes straight to parseLevelMap, while paths go through readLevelMap, which also refuses what is
 * not a readable level file. Accepted maps are compared in world units: 32 px make one unit and y
 * grows up from the map's bottom edge, so pixel (x, y) lands at (x / 32, map height - y / 32).
 * Refused maps are compared by the whole LevelError text, so rewording a message means changing
 * its case here too.
 */
#include "content/map/tiled_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>

#include "content/map/level_error.h"
#include "content/map_text.h"
#include "platform/temp_folder.h"

namespace sr {
namespace {

using test::mapText;
using test::nestedGroups;

// The coordinates come out of divisions and rotations in floating point, so each axis may differ
// by 1e-5 of a unit instead of having to match exactly.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

// Each object covers one placement rule: a rectangle is placed by its centre, a point by itself, a
// turned rectangle by its centre after the turn, and a polygon by its origin.
TEST(TiledReader, ConvertsShapesToWorldUnitsWithYUp) {
    const LevelMap map = parseLevelMap(mapText(R"(
        {"id":1,"name":"ground","type":"yer","x":0,"y":288,"width":320,"height":32},
        {"id":2,"type":"hacker","x":48,"y":256,"point":true},
        {"id":3,"type":"tas","x":64,"y":64,"width":64,"height":32,"rotation":90},
        {"id":4,"type":"yer","x":160,"y":288,"polygon":[{"x":0,"y":0},{"x":64,"y":-32},{"x":64,"y":0}]})"),
                                       "m.tmj");
    // Stops the test here if an object was dropped, since the indexing below would otherwise read
    // past the end.
    ASSERT_EQ(map.objects.size(), 4u);
    expectNear(map.size, {10, 10});

    const MapObject& ground = map.objects[0];
    EXPECT_EQ(ground.type, "yer");
    EXPECT_EQ(ground.name, "ground");
    EXPECT_EQ(ground.shape, MapShape::Rectangle);
    // The rectangle's centre is at pixel (0 + 320 / 2, 288 + 32 / 2) = (160, 304). In a map 10
    // units high that is (5, 10 - 9.5) = (5, 0.5).
    expectNear(ground.position, {5, 0.5f});
    expectNear(ground.size, {10, 1});

    EXPECT_EQ(map.objects[1].shape, MapShape::Point);
    expectNear(map.objects[1].position, {1.5f, 2});

    // Turned 90 degrees clockwise on screen about its top-left corner.
    const MapObject& turned = map.objects[2];
    // Tiled counts angles clockwise with y down, the world counterclockwise with y up, so the sign
    // flips.
    EXPECT_FLOAT_EQ(turned.rotation, -90);
    // After the turn the 64 px width runs down from (64, 64) and the 32 px height runs left, so
    // the box covers x 32 to 64 and y 64 to 128. Its centre (48, 96) is (1.5, 7) in the world.
    // Turning about the centre instead of the corner would put it at (3, 7.5).
    expectNear(turned.position, {1.5f, 7});
    const WorldBox box = turned.bounds();
    expectNear(box.min, {1, 6});
    expectNear(box.max, {2, 8});

    const MapObject& ramp = map.objects[3];
    EXPECT_EQ(ramp.shape, MapShape::Polygon);
    // A polygon keeps the object's own x and y as its position: pixel (160, 288) gives (5, 10 -
    // 9). It is not moved to the middle of the shape as a rectangle's position is.
    expectNear(ramp.position, {5, 1});
    ASSERT_EQ(ramp.outline.size(), 3u);
    // Sums the cross products of neighbouring corners, which gives twice the signed area, positive
    // when the corners run counterclockwise. In file order the corners are (0, 0), (2, 1), (2, 0)
    // in world units and the sum is 2 * 0 - 2 * 1 = -2, so the reader has to reverse them to pass.
    double area = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        // The remainder joins the last corner back to the first, which closes the loop.
        const Vec2 a = ramp.outline[i], b = ramp.outline[(i + 1) % 3];
        area += a.x * b.y - b.x * a.y;
    }
    EXPECT_GT(area, 0) << "outline should run counterclockwise in world space";
}

// The first object names its type through "class" and leaves "type" empty, so an empty "type" must
// not count as a second, conflicting one. The second object is there to give property "r" a
// target, because a reference to an absent id is refused.
TEST(TiledReader, ReadsEveryPropertyTypeAndTheClassName) {
    const LevelMap map = parseLevelMap(mapText(R"(
        {"id":7,"class":"saw","type":"","x":0,"y":0,"point":true,"properties":[
            {"name":"s","type":"string","value":"hi"},{"name":"i","type":"int","value":-4},
            {"name":"f","type":"float","value":2.5},{"name":"b","type":"bool","value":true},
            {"name":"r","type":"object","value":8},{"name":"none","type":"object","value":0}]},
        {"id":8,"type":"yer","x":0,"y":0,"point":true})",
                                               R"({"name":"canavarSayisi","type":"int","value":3})"),
                                       "m.tmj");
    const MapObject& o = map.objects[0];
    EXPECT_EQ(o.type, "saw");
    // std::get throws when the variant holds another type, so these lines check the stored type as
    // well as the value: an int read as a double would fail the test.
    EXPECT_EQ(std::get<std::string>(o.property("s")->value), "hi");
    EXPECT_EQ(std::get<int>(o.property("i")->value), -4);
    EXPECT_DOUBLE_EQ(std::get<double>(o.property("f")->value), 2.5);
    EXPECT_TRUE(std::get<bool>(o.property("b")->value));
    EXPECT_EQ(std::get<MapRef>(o.property("r")->value), MapRef{8});
    // Object id 0 means that no object is chosen. It must read as an empty reference and not be
    // refused as one that points outside the map.
    EXPECT_FALSE(std::get<MapRef>(o.property("none")->value));
    EXPECT_EQ(std::get<int>(map.properties.at(0).value), 3);
}

// One refused map: a short name, the text to parse and the exact error expected. The name also
// serves as the test's name, so it has to stay unique among the cases once spaces and hyphens have
// become underscores.
struct BrokenMap {
    const char* what;
    std::string text;
    std::string message;
    // GoogleTest finds this overload by the argument's type and prints the short name for the
    // parameter instead of a dump of the struct's bytes.
    friend void PrintTo(const BrokenMap& m, std::ostream* os) { *os << m.what; }
};

class TiledReaderRefuses : public ::testing::TestWithParam<BrokenMap> {};

// The path is just a label here, as the text is already in memory; it has to come back at the
// front of the message. An exception of another type is not caught below, and GoogleTest reports
// it as a failure.
TEST_P(TiledReaderRefuses, WithAMessageNamingTheFileAndPlace) {
    try {
        parseLevelMap(GetParam().text, "levels/x.tmj");
        FAIL() << "accepted a broken map";
    } catch (const LevelError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

// The fields of a valid point object, without braces or outer commas, so callers add those
// themselves. Cases use it to keep the rest of the object correct, leaving a single fault to be
// reported.
const std::string kPoint = R"("x":0,"y":0,"point":true)";

// A polygon of `n` points on a circle; `swap` exchanges two of them, which makes edges cross.
std::string circle(int n, std::pair<int, int> swap = {0, 0}) {
    std::string out = "[";
    for (int k = 0; k < n; ++k) {
        // Picks which point of the circle goes into place k. The default swap {0, 0} maps 0 to
        // itself and leaves the order alone, while {20, 120} puts point 120 in place 20 and point
        // 20 in place 120.
        const int i = k == swap.first ? swap.second : k == swap.second ? swap.first : k;
        const double a = 2 * 3.14159265358979 * i / n;
        // The comma depends on the point's number and not on its place, so the result is valid
        // JSON just while point 0 stays first. A swap must therefore leave point 0 alone.
        out += (i ? "," : "") + std::string(R"({"x":)") + std::to_string(100 * std::cos(a)) + R"(,"y":)" +
               std::to_string(100 * std::sin(a)) + "}";
    }
    return out + "]";
}

// `n` point objects of type "a".
std::string points(int n) {
    // Ids run from 1 to n without repeats, so the object limit is what a long list breaks, not the
    // rule against shared ids.
    std::string out;
    for (int i = 1; i <= n; ++i)
        out += (i > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"type":"a",)" + kPoint + "}";
    return out;
}

// Several cases also pin down which check answers. The crossed polygon's two triangles cancel to a
// signed area of 0, yet it must be refused for its crossing edges. The huge id is 2^32 + 1, which
// would wrap to 1 in 32 bits. In "far by offsets" each layer moves 900000 px, within the limit
// alone, but together they make 1800000. The circle with points 20 and 120 exchanged crosses edges
// far apart in the outline, so comparing close neighbours alone would miss it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TiledReaderRefuses,
    ::testing::Values(
        BrokenMap{"syntax", "{\n\"width\": 10,\n\"height\" 10\n}",
                  "levels/x.tmj:3: malformed JSON: syntax error while parsing object separator - unexpected number "
                  "literal; expected ':'"},
        BrokenMap{"truncated", "{\n\"layers\": [\n",
                  "levels/x.tmj:3: malformed JSON: syntax error while parsing value - unexpected end of input; "
                  "expected '[', '{', or a literal"},
        BrokenMap{"number overflow", "{\n\"width\": 1e400\n}",
                  "levels/x.tmj: malformed JSON: number overflow parsing '1e400'"},
        BrokenMap{"tile size", R"({"width":10,"height":10,"tilewidth":16,"tileheight":16,"layers":[]})",
                  "levels/x.tmj: map: expected 'tilewidth' 32 (one grid cell is one world unit)"},
        BrokenMap{"infinite", R"({"infinite":true,"width":10,"height":10,"tilewidth":32,"tileheight":32,"layers":[]})",
                  "levels/x.tmj: map: infinite maps are not supported; untick Infinite in the map properties"},
        BrokenMap{"no layers", R"({"width":10,"height":10,"tilewidth":32,"tileheight":32})",
                  "levels/x.tmj: map: expected 'layers'"},
        BrokenMap{
            "tiles",
            R"({"width":1,"height":1,"tilewidth":32,"tileheight":32,"layers":[{"type":"tilelayer","name":"bg","data":[5]}]})",
            "levels/x.tmj: layer 'bg': tiles are not used; draw the level as objects on object layers"},
        BrokenMap{"no type", mapText(R"({"id":3,"name":"rock",)" + kPoint + "}"),
                  "levels/x.tmj: object 3 (rock): expected a type (Class in Tiled): a terrain tag or a prefab name"},
        BrokenMap{"same id", mapText(R"({"id":3,"type":"a",)" + kPoint + R"(},{"id":3,"type":"b",)" + kPoint + "}"),
                  "levels/x.tmj: object 3: expected an id of its own; save the map with Tiled to renumber its objects"},
        BrokenMap{"ellipse", mapText(R"({"id":3,"type":"a","x":0,"y":0,"width":5,"height":5,"ellipse":true})"),
                  "levels/x.tmj: object 3: ellipses are not supported; use a point, a rectangle or a polygon"},
        BrokenMap{"flat rectangle", mapText(R"({"id":3,"type":"a","x":0,"y":0,"width":5,"height":0})"),
                  "levels/x.tmj: object 3: expected a rectangle with a positive width and height, or a point"},
        BrokenMap{"flat polygon",
                  mapText(R"({"id":3,"type":"a","x":0,"y":0,"polygon":[{"x":0,"y":0},{"x":1,"y":1},{"x":2,"y":2}]})"),
                  "levels/x.tmj: object 3: expected a polygon that encloses an area"},
        BrokenMap{
            "crossed polygon",
            mapText(
                R"({"id":3,"type":"a","x":0,"y":0,"polygon":[{"x":0,"y":0},{"x":32,"y":32},{"x":32,"y":0},{"x":0,"y":32}]})"),
            "levels/x.tmj: object 3: expected a polygon whose edges do not cross"},
        BrokenMap{"huge id", mapText(R"({"id":4294967297,"type":"a",)" + kPoint + "}"),
                  "levels/x.tmj: layer 'objects': expected 'id' to be a whole number, found 4294967297"},
        BrokenMap{"coordinate", mapText(R"({"id":3,"type":"a","x":"0","y":0,"point":true})"),
                  "levels/x.tmj: object 3: expected 'x' to be a number, found \"0\""},
        BrokenMap{
            "ill-typed value",
            mapText(R"({"id":3,"type":"a",)" + kPoint + R"(,"properties":[{"name":"can","type":"int","value":1.5}]})"),
            "levels/x.tmj: object 3: property 'can': expected a value of type int, found 1.5"},
        BrokenMap{"unused type",
                  mapText(R"({"id":3,"type":"a",)" + kPoint +
                          R"(,"properties":[{"name":"tint","type":"color","value":"#ff0000ff"}]})"),
                  "levels/x.tmj: object 3: property 'tint': type \"color\" is not used in levels; use string, int, "
                  "float, bool or object"},
        BrokenMap{
            "twice",
            mapText(R"({"id":3,"type":"a",)" + kPoint +
                    R"(,"properties":[{"name":"k","type":"int","value":1},{"name":"k","type":"int","value":2}]})"),
            "levels/x.tmj: object 3: property 'k' appears twice"},
        BrokenMap{"dangling",
                  mapText(R"({"id":3,"name":"saw","type":"a",)" + kPoint +
                          R"(,"properties":[{"name":"nokta1","type":"object","value":99}]})"),
                  "levels/x.tmj: object 3 (saw): property 'nokta1' refers to object 99, which is not in the map"},
        BrokenMap{"dangling from map", mapText("", R"({"name":"boss","type":"object","value":4})"),
                  "levels/x.tmj: map properties: property 'boss' refers to object 4, which is not in the map"},
        BrokenMap{
            "own waypoint",
            mapText(R"({"id":3,"name":"saw","type":"cilgintestere",)" + kPoint +
                    R"(,"properties":[{"name":"nokta1","type":"object","value":3}]})"),
            "levels/x.tmj: object 3 (saw): property 'nokta1' refers to the object itself; expected another object"},
        BrokenMap{"type and class",
                  mapText(R"({"id":3,"type":"yer","class":"tas","x":0,"y":0,"width":32,"height":32})"),
                  "levels/x.tmj: object 3: expected one type, found the class \"tas\" and the type \"yer\""},
        BrokenMap{"groups nested deeply", nestedGroups(20000),
                  "levels/x.tmj: layer 'g': expected group layers nested at most 16 deep"},
        BrokenMap{"groups nested too deep", nestedGroups(17),
                  "levels/x.tmj: layer 'g': expected group layers nested at most 16 deep"},
        BrokenMap{"crossed far apart",
                  mapText(R"({"id":3,"type":"a","x":0,"y":0,"polygon":)" + circle(200, {20, 120}) + "}"),
                  "levels/x.tmj: object 3: expected a polygon whose edges do not cross"},
        BrokenMap{"huge polygon", mapText(R"({"id":3,"type":"a","x":0,"y":0,"polygon":)" + circle(100001) + "}"),
                  "levels/x.tmj: object 3: expected a polygon of at most 256 points, found 100001"},
        BrokenMap{"too many objects", mapText(points(10001)),
                  "levels/x.tmj: layer 'objects': expected at most 10000 objects in a map"},
        BrokenMap{"far position", mapText(R"({"id":3,"type":"a","x":1e30,"y":0,"point":true})"),
                  "levels/x.tmj: object 3: expected 'x' within 1000000 px, found 1e+30"},
        BrokenMap{"huge size", mapText(R"({"id":3,"type":"yer","x":0,"y":0,"width":1e39,"height":32})"),
                  "levels/x.tmj: object 3: expected 'width' within 1000000 px, found 1e+39"},
        BrokenMap{
            "far polygon point",
            mapText(R"({"id":3,"type":"a","x":0,"y":0,"polygon":[{"x":0,"y":0},{"x":-2e6,"y":0},{"x":0,"y":5}]})"),
            "levels/x.tmj: object 3: expected 'x' within 1000000 px, found -2000000.0"},
        BrokenMap{
            "far by offsets",
            R"({"width":10,"height":10,"tilewidth":32,"tileheight":32,"layers":[{"type":"group","name":"a","offsetx":900000,"layers":[{"type":"objectgroup","name":"o","offsetx":900000,"objects":[{"id":1,"type":"a",)" +
                kPoint + "}]}]}]}",
            "levels/x.tmj: object 1: expected a position within 1000000 px, layer offsets included"},
        BrokenMap{"huge map", R"({"width":100000,"height":10,"tilewidth":32,"tileheight":32,"layers":[]})",
                  "levels/x.tmj: map: expected a 'width' and 'height' of at most 10000 tiles"},
        BrokenMap{"deeply nested value",
                  mapText(R"({"id":3,"type":"a","y":0,"point":true,"x":)" + std::string(100000, '[') +
                          std::string(100000, ']') + "}"),
                  "levels/x.tmj: object 3: expected 'x' to be a number, found an array"}),
    [](const auto& test) {
        // GoogleTest takes only letters, digits and underscores in a parameter name, so "ill-typed
        // value" becomes "ill_typed_value". Another kind of character in a case's name would need
        // replacing here as well.
        std::string n = test.param.what;
        for (char& c : n)
            if (c == ' ' || c == '-') c = '_';
        return n;
    });

// The accepting side of two limits: 256 polygon points and 16 nested groups still load, where the
// refusal cases go beyond them. It catches a limit that is off by one on the strict side.
TEST(TiledReader, ReadsTheLargestPolygonAndTheDeepestGroupsItTakes) {
    const LevelMap map =
        parseLevelMap(mapText(R"({"id":3,"type":"a","x":0,"y":0,"polygon":)" + circle(256) + "}"), "x.tmj");
    EXPECT_EQ(map.objects.at(0).outline.size(), 256u);
    EXPECT_NO_THROW(parseLevelMap(nestedGroups(16), "x.tmj"));
}

// Anything but a level-sized regular file is refused at once, without reading it to the end.
TEST(TiledReader, NamesAFileItCannotRead) {
    test::TempFolder folder;
    const std::filesystem::path pipe = folder.path() / "pipe.tmj";
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a reader
    // that opened it before checking its kind would hang the test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const std::filesystem::path huge = folder.path() / "huge.tmj";
    // Creates the file empty first, because resize_file needs an existing one. The 5 MiB it grows
    // to is above the 4 MiB limit.
    std::ofstream(huge).close();
    std::filesystem::resize_file(huge, 5 << 20);  // sparse: no megabytes written
    const std::pair<std::string, std::string> cases[] = {
        {"/nonexistent/levels/01.tmj", "/nonexistent/levels/01.tmj: cannot read the file: No such file or directory"},
        {"/dev/zero",
         "/dev/zero: expected a level file, found something that is not a regular file (a folder, a pipe or a device)"},
        {pipe.string(),
         pipe.string() +
             ": expected a level file, found something that is not a regular file (a folder, a pipe or a device)"},
        {folder.path().string(),
         folder.path().string() +
             ": expected a level file, found something that is not a regular file (a folder, a pipe or a device)"},
        {huge.string(), huge.string() + ": expected a level file of at most 4 MiB, found a larger one"},
    };
    for (const auto& [file, message] : cases) {
        try {
            readLevelMap(file);
            // Records the failure without leaving the test, so the remaining paths are still
            // tried.
            ADD_FAILURE() << "read " << file;
        } catch (const LevelError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

// Runs the same conversions on a map file from disk, 8 by 6 units in size, with an object inside a
// group layer and a reference between two objects.
TEST(TiledReader, LoadsAMapSavedByTiled) {
    const LevelMap map = readLevelMap(SPARKRUN_SOURCE_DIR "/tests/content/fixtures/tiled_saved.tmj");
    ASSERT_EQ(map.objects.size(), 5u);
    expectNear(map.size, {8, 6});
    EXPECT_EQ(std::get<int>(map.properties.at(0).value), 1);

    const MapObject& ground = map.objects[0];
    EXPECT_EQ(ground.type, "yer");
    expectNear(ground.position, {4, 0.5f});
    expectNear(ground.size, {8, 1});

    // Looks objects up by their Tiled id, so the checks do not depend on their order in the list.
    // The pointer is used unchecked, which means the fixture has to keep ids 2 to 5.
    const MapObject& ramp = *map.object(MapRef{2});
    EXPECT_EQ(ramp.shape, MapShape::Polygon);
    expectNear(ramp.position, {5, 1});
    // The box starts at the polygon's position and reaches 2 units right and 1 up, which shows
    // that the outline is placed relative to that position.
    const WorldBox rampBox = ramp.bounds();
    expectNear(rampBox.min, {5, 1});
    expectNear(rampBox.max, {7, 2});

    const MapObject& log = *map.object(MapRef{3});
    EXPECT_FLOAT_EQ(log.rotation, -90);
    expectNear(log.position, {1.5f, 2});

    // Inside a group layer moved by (32, -32) px.
    const MapObject& start = *map.object(MapRef{4});
    EXPECT_EQ(start.type, "probe");
    EXPECT_EQ(start.shape, MapShape::Point);
    // The group's offset adds 1 to x and, because a negative pixel offset goes up, 1 to y. Without
    // it the point would be at (1, 2).
    expectNear(start.position, {2, 3});
    EXPECT_EQ(std::get<MapRef>(start.property("target")->value), MapRef{5});
    EXPECT_EQ(std::get<std::string>(start.property("label")->value), "merhaba");
    expectNear(map.object(MapRef{5})->position, {6.5f, 4});
}

}  // namespace
}  // namespace sr
