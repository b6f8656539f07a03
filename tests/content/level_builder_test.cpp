/*
 * Builds small maps written as JSON text and compares the resulting scene, or the exact error,
 * with what is expected. A map goes from mapText through parseLevelMap to buildLevel, which takes
 * its prefabs from testRegistry or from a registry that the test fills itself. The probe prefab
 * works in two stages: it reads its properties while it is created and leaves lookups of other
 * objects to a wiring callback. Mistakes in a level surface as LevelError, mistakes in a prefab's
 * declarations or registration as std::logic_error. Tests that build a level create a game of
 * their own, so no scene is shared.
 */
#include "content/map/level_builder.h"

#include <gtest/gtest.h>

#include "content/map/level_error.h"
#include "content/map/tiled_reader.h"
#include "content/map_text.h"
#include "content/prefabs/hazard_prefabs.h"
#include "content/prefabs/terrain_prefabs.h"
#include "harness/test_game.h"
#include "platform/physics.h"

namespace sr {
namespace {

using test::mapText;

// A behaviour with one field of every kind a prefab fills from a level file.
class Probe : public Behaviour {
public:
    // Starts at 0 while the declared default is 1, so a probe that ends up with 1 must have got it
    // from the declaration.
    float speed = 0;
    int can = 0;
    bool flip = false;
    std::string label;
    // This reference, the route and the hacker are filled by the wiring callback, not at creation,
    // and stay empty until it runs.
    Ref<Object> target;
    std::vector<Ref<Object>> route;
    Ref<Object> hacker;
};

// Terrain (spikes from the hazards) plus test prefabs: "probe" (properties, references, needs the hacker), "spawn"
// (publishes the hacker) and a fixed camera that reads the map's damping.
PrefabRegistry testRegistry() {
    PrefabRegistry r;
    registerTerrainPrefabs(r);
    registerHazardPrefabs(r);
    // These declarations must match the reads in the factory below in name, type and default. The
    // true on 'can' makes it required: a probe without it is refused instead of getting the 0.
    const DeclaredProperties probeProperties{property::number("speed", 1),          DeclaredProperty{"can", 0, true},
                                             property::flag("flip", false),         property::text("label", ""),
                                             property::optionalReference("target"), property::references("nokta", 2)};
    r.add(
        "probe", PrefabGroup::Scenery,
        [](PrefabContext& ctx) -> Object& {
            Object& root = ctx.createRoot();
            Probe& p = root.add<Probe>();
            p.speed = ctx.props().number("speed");
            p.can = ctx.props().integer("can");
            p.flip = ctx.props().flag("flip");
            p.label = ctx.props().text("label");
            // Only the map's reference is read here. The object behind it may not exist yet, as
            // when object 6 of the first test names object 7, which comes later in the file.
            const MapRef target = ctx.props().optionalReference("target");
            const std::vector<MapRef> route = ctx.props().references("nokta");
            // The references and the route are captured by value because this runs after the
            // factory has returned. Capturing p by reference refers to the component itself, which
            // the scene's object holds, and not to a local variable.
            ctx.wire([&p, target, route](const LevelLinks& links) {
                // An absent target is allowed and leaves the field empty. One that is given must
                // carry a Probe, and the quoted words become the middle of the error: "expected
                // 'target' to name a probe, found object 2 ...".
                if (target) p.target = &links.component<Probe>(target, "'target' to name a probe").object();
                for (MapRef ref : route) p.route.push_back(&links.object(ref));
                // Asking for the part makes it mandatory: a level with a probe but nothing
                // published as "hacker" fails here, not at creation.
                p.hacker = &links.part("hacker");
            });
            return root;
        },
        Shapes::PointOrRectangle, probeProperties);
    r.add(
        "spawn", PrefabGroup::Flow,
        [](PrefabContext& ctx) -> Object& {
            Object& root = ctx.createRoot();
            root.tag = "hacker";
            // The name is the key that links.part looks up, separate from the tag set above. A
            // second spawn publishes the same key and is refused.
            ctx.publish("hacker", root);
            return root;
        },
        Shapes::Point);
    r.addFixedPart([](LevelContext& ctx) {
        Object& camera = ctx.scene().create("camera");
        camera.tag = "MainCamera";
        // The camera's x carries the damping, so a test can see the value by reading a position.
        // This read also makes "damping" a property that the level uses; a map property that
        // nothing reads, such as "damp", is an error.
        camera.setPosition(Vec3(ctx.mapProperties().number("damping", 0), 0, -10));
        ctx.publish("camera", camera);
    });
    return r;
}

using test::named;

TEST(LevelBuilder, BuildsTerrainEntitiesFixedPartsAndWiring) {
    test::TestGame t;
    // The map is 320 px high with 32 px to a unit and its y axis points down, so a pixel y becomes
    // (320 - y) / 32 in the world.
    const LevelMap map = parseLevelMap(mapText(R"(
        {"id":1,"name":"ground","type":"yer","x":0,"y":288,"width":320,"height":32},
        {"id":2,"name":"spikes","type":"diken","x":64,"y":256,"width":64,"height":32},
        {"id":3,"name":"wall","type":"takilma","x":160,"y":192,"width":32,"height":96,
         "properties":[{"name":"trigger","type":"bool","value":true}]},
        {"id":4,"name":"ramp","type":"tas","x":192,"y":288,"polygon":[{"x":0,"y":0},{"x":64,"y":-32},{"x":64,"y":0}]},
        {"id":5,"name":"start","type":"spawn","x":32,"y":256,"point":true},
        {"id":6,"name":"a","type":"probe","x":96,"y":160,"point":true,"properties":[
            {"name":"can","type":"int","value":2},{"name":"speed","type":"float","value":2.5},
            {"name":"label","type":"string","value":"x"},{"name":"target","type":"object","value":7},
            {"name":"nokta1","type":"object","value":1},{"name":"nokta2","type":"object","value":4}]},
        {"id":7,"type":"probe","x":128,"y":160,"width":32,"height":32,"properties":[
            {"name":"can","type":"int","value":1},{"name":"flip","type":"bool","value":true}]})",
                                               R"({"name":"damping","type":"float","value":0.4})"),
                                       "m.tmj");
    buildLevel(map, testRegistry(), t.scene());
    Scene& s = t.scene();
    // The ground carries its grass strip and the caps of its two open ends as children, the
    // snag its glossy top.
    ASSERT_EQ(s.objectCount(), 12u);

    Object& camera = *named(s, "camera");
    EXPECT_EQ(camera.tag, "MainCamera");
    EXPECT_FLOAT_EQ(camera.position().x, 0.4f);

    struct TerrainCase {
        const char* name;
        const char* tag;
        bool trigger;
    };
    // The spikes are triggers without asking for it, the wall only because its "trigger" property
    // is true. The ground and the ramp show that solid is the default for both a rectangle and a
    // polygon.
    for (auto c : {TerrainCase{"ground", "yer", false}, TerrainCase{"spikes", "diken", true},
                   TerrainCase{"wall", "takilma", true}, TerrainCase{"ramp", "tas", false}}) {
        SCOPED_TRACE(c.name);
        Object* o = named(s, c.name);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->tag, c.tag);
        ASSERT_NE(o->get<Body>(), nullptr);
        EXPECT_EQ(o->get<Body>()->type(), BodyType::Static);
        ASSERT_NE(o->get<Collider>(), nullptr);
        EXPECT_EQ(o->get<Collider>()->isTrigger(), c.trigger);
    }
    Object& ground = *named(s, "ground");
    // A rectangle is placed by its centre: the middle of the ground is at 160, 304 px, giving x
    // 160 / 32 = 5 and y (320 - 304) / 32 = 0.5.
    EXPECT_EQ(ground.position(), Vec3(5, 0.5f));
    EXPECT_EQ(ground.get<BoxCollider>()->size(), Vec2(10, 1));
    ASSERT_NE(named(s, "ramp")->get<PolygonCollider>(), nullptr);
    EXPECT_EQ(named(s, "ramp")->get<PolygonCollider>()->path(0).size(), 3u);

    Probe& a = *named(s, "a")->get<Probe>();
    EXPECT_EQ(a.can, 2);
    EXPECT_FLOAT_EQ(a.speed, 2.5f);
    EXPECT_EQ(a.label, "x");
    EXPECT_FALSE(a.flip);
    Object* second = named(s, "probe");  // unnamed objects are named after their type
    ASSERT_NE(second, nullptr);
    // Object 7 is built from a later entry than the probe that names it, so this holds only if
    // wiring waits until both exist.
    EXPECT_EQ(a.target.get(), second);
    ASSERT_EQ(a.route.size(), 2u);
    // The route keeps the order of the numbered properties: nokta1 is object 1, the ground, and
    // nokta2 is object 4, the ramp.
    EXPECT_EQ(a.route[0].get(), &ground);
    EXPECT_EQ(a.route[1].get(), named(s, "ramp"));
    EXPECT_EQ(a.hacker.get(), named(s, "start"));
    // A point is placed where it is drawn: 96 / 32 = 3 and (320 - 160) / 32 = 5. The second probe,
    // a rectangle at the same height, is placed by its centre and comes out half a unit lower.
    EXPECT_EQ(a.object().position(), Vec3(3, 5));

    Probe& b = *second->get<Probe>();
    EXPECT_TRUE(b.flip);
    EXPECT_FLOAT_EQ(b.speed, 1);
    EXPECT_EQ(second->position(), Vec3(4.5f, 4.5f));
}

// One level with a single mistake and the full text of the error it must give. The `what` text
// also becomes the test's name, so it has to be unique among the cases.
struct BrokenLevel {
    const char* what;
    std::string objects;
    std::string message;
    std::string properties = "";
    // GoogleTest finds this through the argument's type and prints the short description in place
    // of the raw bytes of the struct.
    friend void PrintTo(const BrokenLevel& l, std::ostream* os) { *os << l.what; }
};

class LevelBuilderRefuses : public ::testing::TestWithParam<BrokenLevel> {};

// Every broken level leaves the scene as empty as it found it.
TEST_P(LevelBuilderRefuses, WithItsMessageAndLeavesNoPartialScene) {
    test::TestGame t;
    // Parsing stays outside the try block, so each case has to be readable as a map and can fail
    // only while it is being built.
    const LevelMap map = parseLevelMap(mapText(GetParam().objects, GetParam().properties), "l.tmj");
    try {
        buildLevel(map, testRegistry(), t.scene());
        // Reached only when nothing was thrown; without it, a level that builds would skip the
        // message check.
        FAIL() << "built a broken level";
    } catch (const LevelError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
    // Some mistakes show only in wiring, after objects have been created, so buildLevel has to
    // take those objects out again before the error leaves it.
    EXPECT_EQ(t.scene().objectCount(), 0u);
}

// This text and kGround end in a comma and need another object after them to be valid JSON.
const std::string kSpawn = R"({"id":1,"type":"spawn","x":0,"y":0,"point":true},)";
const std::string kGround = R"({"id":2,"type":"yer","x":0,"y":0,"width":32,"height":32},)";

// Wraps the properties in object 9, named p, which is how the expected messages refer to it. There
// is no comma at the end, so it goes last in the list.
std::string probe(const std::string& props) {
    return R"({"id":9,"name":"p","type":"probe","x":0,"y":0,"point":true,"properties":[)" + props + "]}";
}

// The cases include kSpawn so that a missing hacker cannot be the error reported; "missing part"
// leaves it out for exactly that error. In "two of a part" the blame falls on object 3, the second
// to publish, not on the first.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelBuilderRefuses,
    ::testing::Values(
        BrokenLevel{"unknown type", kSpawn + R"({"id":3,"name":"g","type":"yerr","x":0,"y":0,"width":32,"height":32})",
                    "l.tmj: object 3 (g): unknown type \"yerr\": expected a terrain tag or a prefab name"},
        BrokenLevel{"wrong shape", kSpawn + R"({"id":3,"type":"yer","x":0,"y":0,"point":true})",
                    "l.tmj: object 3: a \"yer\" is drawn as a rectangle or a polygon, found a point"},
        BrokenLevel{"missing property", kSpawn + probe(""), "l.tmj: object 9 (p): expected an int property 'can'"},
        BrokenLevel{"ill-typed property", kSpawn + probe(R"({"name":"can","type":"string","value":"2"})"),
                    "l.tmj: object 9 (p): property 'can': expected an int, found a string"},
        BrokenLevel{"misspelt property",
                    kSpawn + probe(R"({"name":"can","type":"int","value":1},{"name":"sped","type":"float","value":1})"),
                    "l.tmj: object 9 (p): properties not used by \"probe\": 'sped'"},
        BrokenLevel{"misspelt map property", kSpawn + probe(R"({"name":"can","type":"int","value":1})"),
                    "l.tmj: map properties: properties not used by any part of the level: 'damp'",
                    R"({"name":"damp","type":"float","value":1})"},
        BrokenLevel{
            "empty reference",
            kSpawn + probe(R"({"name":"can","type":"int","value":1},{"name":"nokta1","type":"object","value":0})"),
            "l.tmj: object 9 (p): property 'nokta1': expected a reference to an object, found none"},
        BrokenLevel{
            "gap in a list",
            kSpawn + kGround +
                probe(
                    R"({"name":"can","type":"int","value":1},{"name":"nokta1","type":"object","value":2},{"name":"nokta3","type":"object","value":2})"),
            "l.tmj: object 9 (p): property 'nokta3' follows a gap: expected 'nokta2' first"},
        BrokenLevel{"reference of the wrong kind",
                    kSpawn + kGround +
                        probe(R"({"name":"can","type":"int","value":1},{"name":"target","type":"object","value":2})"),
                    "l.tmj: object 9 (p): expected 'target' to name a probe, found object 2 of type \"yer\""},
        BrokenLevel{"missing part", probe(R"({"name":"can","type":"int","value":1})"),
                    "l.tmj: object 9 (p): expected the level to have a 'hacker'"},
        BrokenLevel{"two of a part", kSpawn + R"({"id":3,"type":"spawn","x":0,"y":0,"point":true})",
                    "l.tmj: object 3: the level already has a 'hacker'; expected only one"}),
    [](const auto& test) {
        // Test names may hold only letters, digits and underscores, so "ill-typed property"
        // becomes "ill_typed_property".
        std::string n = test.param.what;
        for (char& c : n)
            if (c == ' ' || c == '-') c = '_';
        return n;
    });

TEST(PrefabRegistry, RefusesATypeRegisteredTwiceAndRulesForUnknownTypes) {
    PrefabRegistry r;
    registerTerrainPrefabs(r);
    // The terrain prefabs have already taken "yer", so the second registration has to throw
    // instead of replacing the first.
    EXPECT_THROW(r.add("yer", PrefabGroup::Terrain, [](PrefabContext& c) -> Object& { return c.createRoot(); }),
                 std::logic_error);
    EXPECT_THROW(r.addRule("nothing", [](const LevelMap&, const MapObject&, Problems&) {}), std::logic_error);
}

// A prefab that reads a property other than it declares is a programming error, found the
// first time it is built, so that the Tiled object types (written from the declarations)
// always match what the prefabs read.
TEST(PrefabRegistry, APrefabReadsExactlyWhatItDeclares) {
    using Read = std::function<void(PropertyReader&)>;
    struct Case {
        const char* what;
        DeclaredProperties declared;
        Read read;
    };
    // The cases differ from their declaration in name, type, default, optionality, list or single,
    // and in a property left unread. The last can only be noticed once the factory has finished
    // reading.
    const Case cases[] = {
        {"undeclared", {}, [](PropertyReader& p) { p.number("speed"); }},
        {"declared as another type", {property::integer("speed", 1)}, [](PropertyReader& p) { p.number("speed"); }},
        {"a default of its own", {property::number("speed", 1)}, [](PropertyReader& p) { p.number("speed", 2); }},
        {"required read as optional",
         {property::reference("target")},
         [](PropertyReader& p) { p.optionalReference("target"); }},
        {"a list read as one", {property::references("nokta", 2)}, [](PropertyReader& p) { p.reference("nokta"); }},
        {"declared, never read",
         {property::number("speed", 1), property::flag("flip", false)},
         [](PropertyReader& p) { p.number("speed"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestGame t;
        PrefabRegistry r;
        r.add(
            "probe", PrefabGroup::Scenery,
            [read = c.read](PrefabContext& ctx) -> Object& {
                read(ctx.props());
                return ctx.createRoot();
            },
            Shapes::Point, c.declared);
        // The object has no properties at all, so the exception comes from the mismatch between
        // declaration and read, not from a value in the file.
        const LevelMap map = parseLevelMap(mapText(R"({"id":9,"type":"probe","x":0,"y":0,"point":true})"), "l.tmj");
        EXPECT_THROW(buildLevel(map, r, t.scene()), std::logic_error);
    }
}

TEST(PrefabRegistry, AnAbsentPropertyGivesItsDeclaredDefault) {
    test::TestGame t;
    PrefabRegistry r;
    // These four start with values other than the declared defaults, flip even as true, so each
    // check fails if the factory did not assign its variable.
    float speed = 0;
    int can = 0;
    bool flip = true;
    std::string colour;
    r.add("probe", PrefabGroup::Scenery,
          [&](PrefabContext& ctx) -> Object& {
              speed = ctx.props().number("speed");
              can = ctx.props().integer("can");
              flip = ctx.props().flag("flip");
              colour = ctx.props().text("color");
              return ctx.createRoot();
          },
          Shapes::Point,
          {property::number("speed", 0.2f), property::integer("can", 3), property::flag("flip", false),
           property::text("color", "FFFFFF")});
    buildLevel(parseLevelMap(mapText(R"({"id":9,"type":"probe","x":0,"y":0,"point":true})"), "l.tmj"), r, t.scene());
    EXPECT_EQ(speed, 0.2f);
    EXPECT_EQ(can, 3);
    EXPECT_FALSE(flip);
    EXPECT_EQ(colour, "FFFFFF");
}

}  // namespace
}  // namespace sr
