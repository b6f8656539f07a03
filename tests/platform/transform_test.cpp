/*
 * Builds small object hierarchies in a test game and checks what children derive from their
 * parents: world position, rotation, scale and activity. Other tests move objects between parents,
 * where world values must hold while local ones change, and check child order and the quaternion
 * form of a rotation.
 */
#include <gtest/gtest.h>

#include "harness/test_game.h"

namespace sr {
namespace {

// Rotations go through float sines and cosines, so exact equality would fail on rounding alone.
void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, WorldFollowsParentRotationAndScale) {
    test::TestGame t;
    Object& p = t.scene().create("p");
    p.setPosition({10, 5, 0});
    p.setRotation(90);
    p.setLocalScale({2, 1, 1});
    Object& c = t.scene().create("c", &p);
    c.setLocalPosition({1, 0, 0});
    // Scale applies before rotation: local (1, 0) doubles to (2, 0), turns 90 degrees to (0, 2),
    // and the parent's (10, 5) makes it (10, 7). The other order would give (10, 6).
    expectNear(c.position(), {10, 7, 0});
    EXPECT_FLOAT_EQ(c.rotation(), 90);
}

TEST(Transform, ReparentingKeepsWorldPositionRotationAndScale) {
    test::TestGame t;
    Object& a = t.scene().create("a");
    a.setPosition({3, 4, 0});
    a.setRotation(30);
    // A mirrored old parent and an unevenly scaled, differently turned new one make the move
    // recompute every local value, signs included.
    a.setLocalScale({-1, 1, 1});
    Object& b = t.scene().create("b");
    b.setPosition({-2, 1, 0});
    b.setRotation(-45);
    b.setLocalScale({0.5f, 2, 1});
    Object& c = t.scene().create("c", &a);
    c.setLocalPosition({1, 2, 0});
    const Vec3 before = c.position();
    const float rot = c.rotation();
    const Vec3 scale = c.lossyScale();
    c.setParent(&b);
    expectNear(c.position(), before);
    EXPECT_NEAR(c.rotation(), rot, 1e-4f);
    expectNear(c.lossyScale(), scale);
    c.setParent(nullptr);
    expectNear(c.position(), before);
    EXPECT_EQ(a.children().size(), 0u);
}

TEST(Transform, DetachingFirstChildRepeatedlyKeepsChildOrder) {
    test::TestGame t;
    Object& mover = t.scene().create("mover");
    for (int i = 0; i < 3; ++i) t.scene().create("p" + std::to_string(i), &mover).setLocalPosition({float(i), 0, 0});
    std::vector<std::string> order;
    // The loop ends only because setParent takes the child out of this list at once. The rest must
    // close up in order: filling the gap with the last child would give p0, p2, p1.
    while (!mover.children().empty()) {
        Object* first = mover.child(0);
        order.push_back(first->name);
        first->setParent(mover.parent());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"p0", "p1", "p2"}));
}

TEST(Transform, InactiveParentHidesChildrenAndTagLookupSkipsThem) {
    test::TestGame t;
    Object& p = t.scene().create("p");
    Object& c = t.scene().create("c", &p);
    c.tag = "MainCamera";
    EXPECT_EQ(t.scene().findWithTag("MainCamera"), &c);
    // Only the parent is switched off; the child's own flag is untouched, so both checks depend on
    // walking up the hierarchy.
    p.setActive(false);
    EXPECT_FALSE(c.activeInHierarchy());
    EXPECT_EQ(t.scene().findWithTag("MainCamera"), nullptr);
}

TEST(Transform, HalfAngleQuaternionComponents) {
    test::TestGame t;
    Object& o = t.scene().create("o");
    // A turn about z stores the sine and cosine of half its angle, hence 17 degrees for a rotation
    // of 34.
    o.setRotation(34);
    EXPECT_NEAR(o.rotationQuatZ(), std::sin(17 * kDegToRad), 1e-6f);
    EXPECT_NEAR(o.rotationQuatW(), std::cos(17 * kDegToRad), 1e-6f);
}

}  // namespace
}  // namespace sr
