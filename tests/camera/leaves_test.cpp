/*
 * Covers falling leaves and the tree that drops them: which sprite a leaf shows in each season,
 * how it sways and when it disappears. The scene number given to TestGame picks the season: 5 is
 * used for spring, 15 for autumn and 25 for winter. leafTemplate builds a leaf with either leaf
 * component, and a leaf already has its sprite and size when spawn returns, so several tests look
 * at it without stepping.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "camera/leaves.h"
#include "harness/test_game.h"

namespace sr {
namespace {

SpriteList leafSprites() {
    SpriteList s;
    for (int i = 0; i < 9; ++i) s.push_back({"leaf" + std::to_string(i)});
    return s;
}

// The sprite list is filled inside the builder because the leaf picks from it before spawn
// returns. `built` counts every leaf made and is captured as a pointer, so the counter must
// outlive the template.
template <class Leaf>
Template leafTemplate(int* built = nullptr) {
    return {[built](Scene& s) -> Object& {
        Object& o = s.create("leaf");
        o.add<SpriteDrawer>();
        o.add<Body>();
        o.add<BoxCollider>(Vec2{0.3f, 0.3f}).setTrigger(true);
        o.add<Leaf>().gorunumler = leafSprites();
        if (built) ++*built;
        return o;
    }};
}

int countNamed(Scene& s, const std::string& name) {
    int n = 0;
    for (auto& o : s.objects())
        if (o->name == name && !o->destroyPending()) ++n;
    return n;
}

TEST(Leaf, SpringLeavesVanishAtOnce) {
    test::TestGame t(5);
    t.scene().spawn(leafTemplate<yaprak>(), {0, 10, 0});
    t.step();
    EXPECT_EQ(countNamed(t.scene(), "leaf"), 0);
}

TEST(Leaf, AutumnLeavesShowOneOfTheFirstFourSprites) {
    test::TestGame t(15);
    std::set<std::string> shown;
    // If the four sprites are equally likely, the chance that 60 leaves miss one is about 4 *
    // 0.75^60, far below one in a million.
    for (int i = 0; i < 60; ++i) {
        Object& leaf = t.scene().spawn(leafTemplate<yaprak>(), {0, 10, 0});
        shown.insert(leaf.get<SpriteDrawer>()->sprite.name);
        EXPECT_EQ(leaf.localScale(), (Vec3{1, 1, 1}));
    }
    EXPECT_EQ(shown, (std::set<std::string>{"leaf0", "leaf1", "leaf2", "leaf3"}));
}

TEST(Leaf, WinterLeavesAreSmallSnowflakes) {
    test::TestGame t(25);
    Object& leaf = t.scene().spawn(leafTemplate<yaprak>(), {0, 10, 0});
    EXPECT_EQ(leaf.get<SpriteDrawer>()->sprite.name, "leaf8");
    EXPECT_EQ(leaf.localScale(), (Vec3{0.7f, 0.7f, 0.7f}));
}

TEST(Leaf, ALeafThatNeverLandsIsGoneAfterFourSeconds) {
    test::TestGame t(25);
    t.scene().spawn(leafTemplate<yaprak>(), {0, 10, 0});
    t.stepSeconds(3.9f);
    EXPECT_EQ(countNamed(t.scene(), "leaf"), 1);
    t.stepSeconds(0.2f);
    EXPECT_EQ(countNamed(t.scene(), "leaf"), 0);
}

TEST(Leaf, SwaysRightThenLeftChangingEverySecond) {
    test::TestGame t(25);
    Object& leaf = t.scene().spawn(leafTemplate<yaprak>(), {0, 10, 0});
    auto& body = *leaf.get<Body>();
    t.step(1, 0.25f);
    EXPECT_FLOAT_EQ(body.velocity().x, 1.5f);
    // Clearing x shows that the push is given only when the direction changes: the next three
    // frames leave it at 0, and the fifth frame brings -1.5.
    body.setVelocity({0, body.velocity().y});
    t.step(3, 0.25f);  // one second: the push turns round, to take effect next frame
    EXPECT_EQ(body.velocity().x, 0);
    t.step(1, 0.25f);
    EXPECT_FLOAT_EQ(body.velocity().x, -1.5f);
}

TEST(ShortLivedLeaf, ShowsOneOfFiveSpritesInAnySeasonAndGoesAfterTwoSeconds) {
    test::TestGame t(3);
    std::set<std::string> shown;
    for (int i = 0; i < 80; ++i)
        shown.insert(t.scene().spawn(leafTemplate<yaprak2>(), {0, 10, 0}).get<SpriteDrawer>()->sprite.name);
    EXPECT_EQ(shown, (std::set<std::string>{"leaf0", "leaf1", "leaf2", "leaf3", "leaf4"}));
    t.step();
    // Scene 3 is a spring level, where the other kind of leaf would be gone by now.
    EXPECT_EQ(countNamed(t.scene(), "leaf"), 80);
    t.stepSeconds(2.05f);
    EXPECT_EQ(countNamed(t.scene(), "leaf"), 0);
}

TEST(ShortLivedLeaf, SwaysMoreGently) {
    test::TestGame t(3);
    Object& leaf = t.scene().spawn(leafTemplate<yaprak2>(), {0, 10, 0});
    t.step();
    EXPECT_FLOAT_EQ(leaf.get<Body>()->velocity().x, 1.15f);
}

// The timer has to exceed 2.5 s, and the drop comes one frame after that. At 0.125 s a frame it
// stands at exactly 2.5 on frame 20, passes on frame 21 and drops on frame 22, so drops are 21
// frames apart. Builds are counted, not leaves present, because the first five live only four
// seconds and are gone before the third drop.
TEST(LeafyTree, DropsFiveLeavesOnTheFirstFrameThenEveryIntervalPlusAFrame) {
    test::TestGame t(15);
    int built = 0;
    Object& tree = t.scene().create("tree");
    tree.setPosition({10, 4, 2});
    tree.add<agacyaprak>().yaprak = leafTemplate<yaprak>(&built);
    t.ready();

    const float dt = 0.125f;  // 2.5 s is exactly 20 frames; the timer must pass it
    t.step(1, dt);
    ASSERT_EQ(built, 5);
    std::set<std::pair<float, float>> at;
    for (auto& o : t.scene().objects())
        if (o->name == "leaf") {
            at.insert({o->position().x, o->position().y});
            EXPECT_EQ(o->position().z, 0);
        }
    // Relative to the tree at (10, 4) the leaves start at (2.5, -1), (2, 0), (0, 0), (-2, 0) and
    // (-3, 0). Their z is 0 although the tree stands at z 2. The set makes the order of spawning
    // irrelevant.
    EXPECT_EQ(at, (std::set<std::pair<float, float>>{{12.5f, 3}, {12, 4}, {10, 4}, {8, 4}, {7, 4}}));

    t.step(19, dt);  // 2.5 s: the timer must pass it, not reach it
    EXPECT_EQ(built, 5);
    t.step(1, dt);  // the timer passes 2.5 here and raises the flag
    EXPECT_EQ(built, 5);
    t.step(1, dt);
    EXPECT_EQ(built, 10);
    t.step(20, dt);
    EXPECT_EQ(built, 10);
    t.step(1, dt);
    EXPECT_EQ(built, 15);
}

}  // namespace
}  // namespace sr
