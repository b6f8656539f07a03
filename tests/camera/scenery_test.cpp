/*
 * Checks small pieces of scenery one at a time, each on a bare object in its own test scene: a
 * seasonal sprite animation, fog, an object with a short life, a spinner, a wobbling outline and a
 * copied mesh. Each test adds the component and the parts it works on, calls ready(), steps a
 * known number of frames and compares the result with numbers worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "camera/fog.h"
#include "camera/kelo.h"
#include "camera/small_scenery.h"
#include "harness/test_game.h"

namespace sr {
namespace {

struct SeasonCase {
    int sceneIndex;
    const char* firstSprite;
    const char* secondSprite;
};

class SeasonalDecoration : public ::testing::TestWithParam<SeasonCase> {};

TEST_P(SeasonalDecoration, AnimatesTheSeasonsList) {
    const auto c = GetParam();
    test::TestGame t(c.sceneIndex);
    Object& o = t.scene().create("kelo");
    auto& drawer = o.add<SpriteDrawer>();
    auto& k = o.add<kelo>();
    k.ilkanim = {{"spring0"}, {"spring1"}};
    k.sonanim = {{"autumn0"}, {"autumn1"}};
    k.kisanim = {{"winter0"}, {"winter1"}};
    t.ready();
    const float dt = 0.025f;
    t.step(1, dt);
    EXPECT_EQ(drawer.sprite.name, c.firstSprite);
    // Five frames, 0.125 s, have now run and the first sprite still shows, since the first tick
    // repeats it. The next tick falls on the sixth frame and brings the second sprite.
    t.step(4, dt);  // the first tick shows the first sprite again
    EXPECT_EQ(drawer.sprite.name, c.firstSprite);
    t.step(1, dt);
    EXPECT_EQ(drawer.sprite.name, c.secondSprite);
}

// Both ends of each season are tried, so a limit that is off by one shows up: 10 is still spring
// and 11 already autumn, 20 still autumn and 21 already winter.
INSTANTIATE_TEST_SUITE_P(Seasons, SeasonalDecoration,
                         ::testing::Values(SeasonCase{1, "spring0", "spring1"}, SeasonCase{10, "spring0", "spring1"},
                                           SeasonCase{11, "autumn0", "autumn1"}, SeasonCase{20, "autumn0", "autumn1"},
                                           SeasonCase{21, "winter0", "winter1"}, SeasonCase{30, "winter0", "winter1"}));

TEST(Fog, KeepsOneUnitAheadOfTheHackerAtItsOwnHeight) {
    test::TestGame t;
    Object& hacker = t.scene().create("hacker");
    Object& fog = t.scene().create("fog");
    fog.setPosition({0, -2, 3});
    fog.add<sis>().hacker = hacker;
    t.ready();
    hacker.setPosition({10, 5, 0});
    t.step();
    // x is the hacker's 10 plus 1, y stays at the fog's own -2 although the hacker is at 5, and z
    // goes from 3 to 0.
    EXPECT_EQ(fog.position(), (Vec3{11, -2, 0}));
}

TEST(ShortLivedObject, IsGoneOneSecondAfterSetUp) {
    test::TestGame t;
    Object& cloud = t.scene().create("cloud");
    cloud.add<cloud_destroy>();
    // The Ref turns empty when the object is destroyed, whereas the plain reference `cloud` would
    // be left dangling and could not be asked.
    Ref<Object> ref(cloud);
    t.ready();
    t.stepSeconds(0.95f);
    EXPECT_TRUE(ref);
    t.stepSeconds(0.1f);
    EXPECT_FALSE(ref);
}

TEST(Spinner, TurnsAHundredDegreesASecondPerUnitOfSpeed) {
    test::TestGame t;
    Object& a = t.scene().create("a");
    a.add<Speen>().speed = 2;
    Object& b = t.scene().create("b");
    b.add<Speen>().speed = -0.5f;
    t.ready();
    // Ten frames of 0.02 s make 0.2 s: 2 * 100 * 0.2 = 40 degrees, and -0.5 * 100 * 0.2 = -10, so
    // a negative speed turns the other way.
    t.step(10, 0.02f);
    EXPECT_NEAR(a.rotation(), 40, 1e-3);
    EXPECT_NEAR(b.rotation(), -10, 1e-3);
}

TEST(WobblingPolygon, MovesEachPointByLessThanItsWobbleAndDrawsTheOutline) {
    test::TestGame t;
    Object& o = t.scene().create("poly");
    o.setPosition({10, 2, 0});
    const std::vector<Vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    auto& poly = o.add<PolygonCollider>(square);
    auto& line = o.add<LineDrawer>();
    o.add<PolyWobbler>().Wobbles = 3;
    t.ready();
    // Read after ready(), so that changes to the outline during set-up do not count as the
    // wobble's.
    const unsigned before = poly.version();
    const float dt = 0.02f;
    t.step(1, dt);
    ASSERT_EQ(poly.path(0).size(), 4u);
    ASSERT_EQ(line.points.size(), 4u);
    bool moved = false;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 p = poly.path(0)[i];
        // One frame may move a point by at most its time times Wobbles, 0.02 * 3 = 0.06 units. A
        // single point may happen to stay put, so the test asks only that at least one has moved.
        EXPECT_LE((p - square[i]).length(), dt * 3 + 1e-6f);
        EXPECT_EQ(line.points[i], (Vec3{p.x + 10, p.y + 2, 0}));  // the line is drawn in the world
        moved = moved || p != square[i];
    }
    EXPECT_TRUE(moved);
    EXPECT_GT(poly.version(), before);
}

TEST(MeshCopy, CopiesTheMeshAndTintsItColourTimesIntensity) {
    test::TestGame t;
    Object& original = t.scene().create("original");
    auto& source = original.add<MeshHolder>();
    source.vertices = {{0, 0}, {1, 0}, {0, 1}};
    source.triangles = {0, 1, 2};
    Object& o = t.scene().create("copy");
    auto& holder = o.add<MeshHolder>();
    auto& renderer = o.add<MeshRenderer>();
    renderer.setColor("_Rim", {0, 0, 1, 1});
    auto& copy = o.add<MeshCopy>();
    copy.OriginalMesh = source;
    t.ready();

    t.step();
    EXPECT_EQ(holder.vertices, source.vertices);
    EXPECT_EQ(holder.triangles, source.triangles);
    EXPECT_EQ(renderer.color("_Color"), (Color{1, 1, 1, 1}));  // white × 1, written on the first frame
    EXPECT_EQ(renderer.color("_Rim"), (Color{0, 0, 1, 1}));

    copy.Color = {0.5f, 1, 0.25f, 1};
    copy.Intensity = 2;
    t.step();
    // The intensity multiplies alpha as well, so 1 becomes 2, and nothing is cut off at 1.
    EXPECT_EQ(renderer.color("_Color"), (Color{1, 2, 0.5f, 2}));

    // Overwriting the colour by hand makes a needless write visible: the zeros would be replaced
    // on the next step.
    renderer.setColor("_Color", {0, 0, 0, 0});
    t.step();  // unchanged colour and intensity: nothing is written
    EXPECT_EQ(renderer.color("_Color"), (Color{0, 0, 0, 0}));

    // The source keeps its three triangle indices here. The copy must drop its own all the same,
    // or they would point at vertices it no longer has.
    source.vertices.clear();
    t.step();
    EXPECT_TRUE(holder.vertices.empty());
    EXPECT_TRUE(holder.triangles.empty());
}

}  // namespace
}  // namespace sr
