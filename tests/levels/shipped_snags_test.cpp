#include <gtest/gtest.h>

#include <string>

#include "content/prefabs/game_prefabs.h"
#include "content/scenes/level_scenes.h"
#include "harness/test_game.h"
#include "platform/physics.h"
#include "platform/ui.h"
#include "player/hacker_script.h"

namespace sr {
namespace {

// A shipped level with its hacker put down by hand where a snag can hold it for good.
class ShippedLevel {
public:
    explicit ShippedLevel(int scene)
        : levels_(defaultLevelFolder(), gamePrefabs()),
          game(scene, [this, scene](Scene& s) { levels_.buildFrom(levelFile(defaultLevelFolder(), scene), s); }) {
        for (auto& o : game.scene().objects())
            if (auto* h = o->get<hacker_script>()) hacker_ = h;
        game.step();
    }

    hacker_script& hacker() { return *hacker_; }
    float x() { return hacker_->object().position().x; }
    Button& button(const std::string& name) {
        for (auto& o : game.scene().objects())
            if (o->name == name)
                if (auto* b = o->get<Button>()) return *b;
        throw std::runtime_error("no button " + name);
    }
    void putHacker(Vec2 at) {
        hacker_->object().setPosition({at.x, at.y, 0});
        hacker_->object().get<Body>()->setVelocity({0, 0});
    }

private:
    LevelScenes levels_;
    hacker_script* hacker_ = nullptr;

public:
    test::TestGame game;
};

// Walking into the snag block of level 18 without jumping stops the hacker against it; the
// snag lets go, and a jump then carries the hacker over it.
TEST(ShippedSnags, Level18BlockWalkedIntoLetsGo) {
    ShippedLevel level(18);
    level.putHacker({258, 1.5f});
    level.button("right").press();
    ASSERT_TRUE(level.game.stepUntil([&] { return level.hacker().snagged(); }, 120));
    ASSERT_TRUE(level.game.stepUntil([&] { return !level.hacker().snagged(); }, 150)) << "held at x " << level.x();
    level.button("jump").press();
    EXPECT_TRUE(level.game.stepUntil([&] { return level.x() > 264; }, 150)) << "stuck at x " << level.x();
}

// Dropping straight down into the mud of level 6 leaves no sideways speed to carry the hacker
// out; the snag lets go and the hacker walks back out.
TEST(ShippedSnags, Level6MudDroppedIntoLetsGo) {
    ShippedLevel level(6);
    level.putHacker({39.5f, 3});
    ASSERT_TRUE(level.game.stepUntil([&] { return level.hacker().snagged(); }, 120));
    ASSERT_TRUE(level.game.stepUntil([&] { return !level.hacker().snagged(); }, 150)) << "held at x " << level.x();
    level.button("left").press();
    EXPECT_TRUE(level.game.stepUntil([&] { return level.x() < 37; }, 150)) << "stuck at x " << level.x();
}

}  // namespace
}  // namespace sr
