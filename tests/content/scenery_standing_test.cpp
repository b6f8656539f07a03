#include <gtest/gtest.h>

#include <string>

#include "content/level_fixture.h"
#include "content/prefabs/game_prefabs.h"
#include "content/scenes/level_scenes.h"
#include "harness/test_game.h"
#include "platform/assets/assets.h"
#include "platform/sprite.h"

namespace sr {
namespace {

// A tree and a decoration placed on the ground's top (y 1) stand on it: the bottom row of each
// picture, whose feet it draws, lies on the point, in every season.
TEST(SceneryStanding, TreesAndDecorationsStandOnTheirPoints) {
    const AssetLibrary art = AssetLibrary::load(SPARKRUN_ASSETS_DIR);
    for (int scene : {1, 11, 21}) {
        SCOPED_TRACE(scene);
        test::LevelGame level(scene, R"({"id":1,"name":"tree","type":"tree","x":96,"y":288,"point":true},
            {"id":2,"name":"decoration","type":"decoration","x":160,"y":288,"point":true})");
        level.t.step();
        for (const char* name : {"tree", "decoration"}) {
            SCOPED_TRACE(name);
            const Object* o = level.named(name);
            ASSERT_NE(o, nullptr);
            const auto* drawer = o->get<SpriteDrawer>();
            const PixelImage* image = art.sprite(drawer->sprite.name);
            ASSERT_NE(image, nullptr) << drawer->sprite.name;
            const float bottom =
                o->position().y - static_cast<float>(image->height) * drawer->unitsPerPixel * o->lossyScale().y / 2;
            EXPECT_NEAR(bottom, 1, 1e-4f);
        }
    }
}

// The soldier's spikes and the goblin's logs close their arenas as one picture, not as a stack
// of loose tiles; the knight's stones keep the framed block their terrain draws.
TEST(SceneryStanding, ArenaBarriersStandAsOnePiece) {
    struct Case {
        int level;
        const char* picture;
    };
    for (const Case& c : {Case{10, "props/barrier/logs"}, Case{20, "props/barrier/spikes"}, Case{30, nullptr}}) {
        SCOPED_TRACE(c.level);
        LevelScenes levels(defaultLevelFolder(), gamePrefabs());
        test::TestGame t(c.level, [&](Scene& s) { levels.buildFrom(levelFile(defaultLevelFolder(), c.level), s); });
        ASSERT_FALSE(levels.takeFailure());
        const Object* barrier = test::named(t.scene(), "barrier");
        ASSERT_NE(barrier, nullptr);
        const auto* drawer = barrier->get<SpriteDrawer>();
        ASSERT_NE(drawer, nullptr);
        if (c.picture) {
            EXPECT_EQ(drawer->sprite.name, c.picture);
            EXPECT_EQ(drawer->tileArea, Vec2{});
        } else {
            EXPECT_FALSE(barrier->children().empty()) << "the stones' frame";
        }
    }
}

}  // namespace
}  // namespace sr
