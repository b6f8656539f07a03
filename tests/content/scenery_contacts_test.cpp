/*
 * Plays small levels and checks what touching scenery does to coins, leaves, boundary blocks and
 * switches. Apart from the leaf test, each one writes its objects as JSON text, builds a level
 * from it, lets some frames pass, then moves the hacker by pressing the game's own buttons and
 * reads the scene. Walk does the button work for three of them and needs a level that has already
 * been built. One test builds its level directly, because the usual load would refuse it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "camera/level_triggers.h"
#include "content/level_fixture.h"
#include "content/map/level_builder.h"
#include "content/map/tiled_reader.h"
#include "content/prefabs/camera_prefabs.h"
#include "platform/ui_layout.h"
#include "player/hacker_script.h"

namespace sr {
namespace {

// Levels of the fixture: ground from x 0 to 10 with its top at y 1, the hacker at x 1.
// Map pixels: x = world x * 32, y = 320 - world y * 32.
const char* const kLeftGround = R"({"id":50,"type":"yer","x":-640,"y":288,"width":640,"height":32})";

struct Walk {
    test::LevelGame& level;
    // Initialised from level, so it has to stay declared after it. The scene must already hold an
    // object tagged hacker.
    Object& hacker = *level.t.scene().findWithTag("hacker");

    // Steps until the added-up frame time reaches seconds and calls eachFrame after each step, so
    // the callback sees where that frame ended. A missing button fails the test but returns only
    // from hold; the caller carries on.
    void hold(const char* button, float seconds, const std::function<void()>& eachFrame = {}) {
        Button* b = buttonNamed(level.t.scene(), button);
        ASSERT_NE(b, nullptr) << button;
        b->press();
        for (float t = 0; t < seconds; t += test::TestGame::kFrame) {
            level.t.step();
            if (eachFrame) eachFrame();
        }
        b->release();
        // One more frame with the button up, so the release has been through a step before the
        // caller checks or presses again.
        level.t.step();
    }
    hacker_script& script() { return *hacker.get<hacker_script>(); }
};

TEST(CoinContact, TheHackerCollectsACoinOnceAndItGoesASecondLater) {
    test::LevelGame level(2, R"({"id":1,"name":"coin","type":"coin","x":128,"y":240,"point":true})");
    ASSERT_FALSE(level.levels.takeFailure());
    Walk walk{level};
    Ref<Object> coin(level.named("coin"));
    level.t.step(20);
    const int gold = walk.script().kayitlialtin;

    walk.hold("right", 0.8f);
    EXPECT_EQ(walk.script().kayitlialtin, gold + 1);
    ASSERT_TRUE(coin) << "still ringing";
    EXPECT_FALSE(coin->get<SpriteDrawer>()->visible);
    EXPECT_FALSE(coin->get<BoxCollider>()->enabled());
    EXPECT_EQ(coin->get<AudioSource>()->playCount(), 1u);

    // Walks back and forth around the coin's place, x 4, while the object still exists: its
    // disabled collider must not give a second coin.
    walk.hold("left", 0.5f);
    walk.hold("right", 0.5f);
    EXPECT_EQ(walk.script().kayitlialtin, gold + 1);
    level.t.stepSeconds(0.5f);
    EXPECT_FALSE(coin);
}

TEST(LeafContact, ALeafGoesOnTouchingGroundAndOtherwiseAfterFourSeconds) {
    test::LevelGame level(14);
    level.t.step();
    // Both start 0.6 above y 1, but the ground ends at x 10, so the leaf at x 40 has nothing to
    // land on. The checks fall at 0.2, 2.2 and 4.2 seconds.
    Ref<Object> landing(level.t.scene().spawn(fallingLeaf(), {5, 1.6f, 0}));
    Ref<Object> beyond(level.t.scene().spawn(fallingLeaf(), {40, 1.6f, 0}));
    level.t.stepSeconds(0.2f);
    EXPECT_TRUE(landing);
    level.t.stepSeconds(2);
    EXPECT_FALSE(landing) << "landed";
    EXPECT_TRUE(beyond) << "no ground under it";
    level.t.stepSeconds(2);
    EXPECT_FALSE(beyond);
}

TEST(BoundaryBlock, FarLeftItPutsTheHackerBackOnEveryStepOfTheContact) {
    // The block spans x -15 to -13: -480 / 32 = -15, and 64 / 32 = 2 wide. The added ground
    // reaches from x -20 to 0.
    test::LevelGame level(
        2, std::string(kLeftGround) + R"(,{"id":51,"type":"boundaryBlock","x":-480,"y":192,"width":64,"height":96})");
    ASSERT_FALSE(level.levels.takeFailure());
    Walk walk{level};
    level.t.step(20);
    float leftmost = 100;
    int putBack = 0;
    walk.hold("left", 4, [&] {
        leftmost = std::min(leftmost, walk.hacker.position().x);
        // Counts frames that end at exactly the put-back x. A total above one means the block
        // acted again while left was still held.
        if (walk.hacker.position().x == blokScript::kPutBackX) ++putBack;
    });
    EXPECT_GT(putBack, 1);
    EXPECT_GT(leftmost, -13.0f);
}

// Why the checker, and so every load, refuses a block further right: built past the rules, it
// lets the hacker through.
TEST(BoundaryBlock, FurtherRightItLetsTheHackerThrough) {
    // This block spans x -10 to -8, so ending left of -12 means the hacker has passed its whole
    // width.
    const test::LevelFile file(
        2, std::string(kLeftGround) + R"(,{"id":51,"type":"boundaryBlock","x":-320,"y":192,"width":64,"height":96})");
    test::TestGame t(2, [&](Scene& s) { buildLevel(readLevelMap(file.file()), gamePrefabs(), s); });
    Object& hacker = *t.scene().findWithTag("hacker");
    t.step(20);
    Button* left = buttonNamed(t.scene(), "left");
    ASSERT_NE(left, nullptr);
    left->press();
    t.stepSeconds(2.5f);
    EXPECT_LT(hacker.position().x, -12);
}

TEST(SwitchContact, SwitchesItsObjectOnOnceAndRemovesItself) {
    test::LevelGame level(2, R"({"id":1,"name":"switch","type":"switch","x":96,"y":192,"width":32,"height":96,)"
                             R"("properties":[{"name":"evColu","type":"object","value":2}]},)"
                             R"({"id":2,"name":"prize","type":"coin","x":288,"y":128,"point":true})");
    ASSERT_FALSE(level.levels.takeFailure());
    Walk walk{level};
    Object& prize = *level.named("prize");
    Object& sw = *level.named("switch");
    level.t.step(20);
    EXPECT_FALSE(prize.activeSelf());
    walk.hold("right", 0.6f);
    EXPECT_TRUE(prize.activeSelf());
    // Only the script is gone; the switch object stays, so the plain reference sw is still valid
    // here.
    EXPECT_EQ(sw.get<evColuActiv>(), nullptr);
    // Switched off by hand, so a second activation by the switch would show.
    prize.setActive(false);
    walk.hold("left", 0.6f);
    walk.hold("right", 0.6f);
    EXPECT_FALSE(prize.activeSelf());
}

}  // namespace
}  // namespace sr
