/*
 * Checks the soldier's bullet and the looping flame picture, mostly in a bare TestGame without a
 * boss. A bullet takes its direction from the saved `bb` when it starts, so the key has to be set
 * before the first step after the spawn and may change afterwards. It then flies level at 12 units
 * a second until a collision or the end of its 8 s. The picture tests record a name only when it
 * differs from the last one, which turns many frames into a short sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bosses/bullet.h"
#include "bosses/fire_spring.h"
#include "content/prefabs/boss_prefab.h"
#include "core/saved_keys.h"
#include "core/tags.h"
#include "harness/test_game.h"
#include "player/hacker_level.h"

namespace sr {
namespace {

// The key is left unsaved for -1, which keeps "no key" apart from a saved 0.
struct DirectionCase {
    const char* name;
    int bb;  // -1: no key
    float velocity;
    float scaleX;
};

class BulletDirection : public ::testing::TestWithParam<DirectionCase> {};

// 1 flies right; anything else, no key included, flies left; the picture faces the flight.
TEST_P(BulletDirection, FollowsTheSavedBb) {
    test::TestGame t(20);
    if (GetParam().bb >= 0) t.prefs.set(keys::bb, GetParam().bb);
    Object& b = t.scene().spawn(bulletTemplate(), {0, 10, 0}, 0);
    t.step();
    EXPECT_FLOAT_EQ(b.get<Body>()->velocity().x, GetParam().velocity);
    EXPECT_FLOAT_EQ(b.get<Body>()->velocity().y, 0);
    EXPECT_EQ(b.localScale(), Vec3(GetParam().scaleX, 0.2f, 0));
    EXPECT_EQ(b.tag, "mermi");
    t.stepSeconds(1);
    EXPECT_FLOAT_EQ(b.position().y, 10) << "no gravity";
    // It writes its velocity, then the saved "bb" read again (0 when there is none).
    const std::string written = std::string("info: ") + (GetParam().velocity > 0 ? "12" : "-12") +
                                "\ninfo: " + std::to_string(std::max(GetParam().bb, 0)) + "\n";
    // The two lines must follow each other directly. A right-flying bullet writes 12 and 1; the
    // case without a key writes -12 and 0, since `std::max` turns its -1 into 0.
    EXPECT_NE(t.log.history().find(written), std::string::npos) << t.log.history();
}

INSTANTIATE_TEST_SUITE_P(SavedValues, BulletDirection,
                         ::testing::Values(DirectionCase{"Right", 1, 12, 0.2f}, DirectionCase{"Zero", 0, -12, -0.2f},
                                           DirectionCase{"Two", 2, -12, -0.2f}, DirectionCase{"NoKey", -1, -12, -0.2f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(BulletLife, GoesAfter8SecondsInTheOpen) {
    test::TestGame t(20);
    Ref<Object> b = t.scene().spawn(bulletTemplate(), {0, 10, 0}, 0);
    t.stepSeconds(7.95f);
    EXPECT_TRUE(b);
    // The two checks, at 7.95 s and 8.05 s, enclose the 8 s limit.
    t.stepSeconds(0.1f);
    EXPECT_FALSE(b);
}

TEST(BulletLife, GoesAtItsFirstCollisionWithAWallOrTheHacker) {
    test::HackerLevel level(20, [](Scene& s) { test::HackerLevel::box(s, tags::yer, {-6, 2}, {1, 4}); });
    level.prefs().set(keys::bb, 1);
    Ref<Object> toHacker = level.scene().spawn(bulletTemplate(), {-3, 2, 0}, 0);
    // This step lets the first bullet read 1 and set off to the right before the key is changed
    // for the second.
    level.game.step();
    level.prefs().set(keys::bb, 0);
    Ref<Object> toWall = level.scene().spawn(bulletTemplate(), {-4, 2, 0}, 0);
    // Half a second is a flight of 6 units and far less than the 8 s lifetime, so only a collision
    // can have removed the bullets.
    level.game.stepSeconds(0.5f);
    EXPECT_FALSE(toHacker);
    EXPECT_FALSE(toWall);
    EXPECT_EQ(level.hacker().can, 0) << "the bullet costs the hacker its health";
}

// 0, 1, 0, 1 whatever the length of the list, a frame each time more than 0.05 s have passed.
TEST(BulletFrames, FlickerBetweenTheFirstTwo) {
    test::TestGame t(20);
    Object& o = t.scene().create("bullet");
    auto& drawer = o.add<SpriteDrawer>();
    o.add<Body>().setGravityScale(0);
    // The third picture is there to prove that it never comes up.
    o.add<bullet>().kareler = {{"a"}, {"b"}, {"c"}};
    t.ready();
    std::vector<std::string> shown;
    for (int i = 0; i < 16; ++i) {
        t.step();
        // The empty name at the front of the list is the drawer before its first picture is set.
        if (shown.empty() || shown.back() != drawer.sprite.name) shown.push_back(drawer.sprite.name);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"", "a", "b", "a", "b"}));
}

TEST(FireSpring, LoopsItsPictureEvery0075Seconds) {
    test::TestGame t(20);
    Object& o = t.scene().create("flame");
    auto& image = o.add<Image>();
    o.add<fireSpring>().anim.sprites = {{"f0"}, {"f1"}};
    t.ready();
    std::vector<std::string> shown;
    for (int i = 0; i < 25; ++i) {
        t.step();
        if (shown.empty() || shown.back() != image.sprite.name) shown.push_back(image.sprite.name);
    }
    // After the last picture the list starts again from the first.
    EXPECT_EQ(shown, (std::vector<std::string>{"", "f0", "f1", "f0", "f1", "f0"}));
}

}  // namespace
}  // namespace sr
