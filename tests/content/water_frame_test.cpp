#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "content/map/tiled_reader.h"
#include "content/prefabs/game_prefabs.h"
#include "content/scenes/level_scenes.h"
#include "core/season.h"
#include "core/tags.h"
#include "harness/test_game.h"
#include "platform/assets/assets.h"
#include "platform/sdl/window.h"
#include "platform/sdl/world_painter.h"

namespace sr {
namespace {

// A frame of a real level of each season, drawn with SDL's software renderer on the dummy video
// driver, with the camera moved over the level's first water: below the wave row, every pixel of
// the water is one of its own colours. Water drawn as a stack of rows that each carry a wave
// lets the backdrop (or nothing) show through in stripes across the pool.
TEST(WaterFrame, NoStripesOfSkyShowThroughTheWaterOfAnySeason) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    const AssetLibrary assets = AssetLibrary::load(SPARKRUN_ASSETS_DIR);
    for (int sceneIndex : {2, 11, 21}) {
        const std::string season = seasonName(seasonOf(sceneIndex));
        SCOPED_TRACE(season);
        std::set<std::uint32_t> waterColours;
        for (const std::string frame : {"0", "1", "2", "3", "body"}) {
            const PixelImage* image = assets.sprite("terrain/" + season + "/water/" + frame);
            ASSERT_NE(image, nullptr) << frame;
            for (std::uint32_t p : image->pixels)
                if ((p & 0xFF) == 0xFF) waterColours.insert(p);
        }

        const auto file = levelFile(defaultLevelFolder(), sceneIndex);
        const LevelMap map = readLevelMap(file);
        const MapObject* pool = map.objectsOfType(tags::su).front();
        ASSERT_GT(pool->size.y, 4) << "the check looks 1.5 to 4 units below the water's top";
        LevelScenes levels(defaultLevelFolder(), gamePrefabs());
        test::TestGame t(sceneIndex, [&](Scene& s) { levels.buildFrom(file, s); });
        t.step(30);
        const float top = pool->position.y + pool->size.y / 2;
        Object* camera = t.scene().findWithTag("MainCamera");
        ASSERT_NE(camera, nullptr);
        camera->setPosition({pool->position.x, top - 3, camera->position().z});
        camera->setDrawnPosition(camera->position().xy());

        // A window twice the target's size: a whole scale, so every pixel is an art pixel's colour.
        Window window;
        ASSERT_TRUE(window.open({"", 2 * kNarrowestTargetWidth, 2 * kTargetHeight}, t.log)) << t.log.history();
        window.draw(t.game, assets);
        const PixelImage frame = window.lastFrame();
        ASSERT_FALSE(frame.pixels.empty());
        const float perUnit = static_cast<float>(frame.height) / WorldPainter::kDefaultViewHeight;
        const int centreX = frame.width / 2, centreY = frame.height / 2;
        // The middle of the pool's width, from 1.5 to 4 units below its top (the camera sits 3 below).
        const int halfWidth = static_cast<int>(pool->size.x * 0.3f * perUnit);
        const int fromY = centreY - static_cast<int>(1.5f * perUnit), toY = centreY + static_cast<int>(perUnit);
        int strayRows = 0;
        for (int y = fromY; y < toY; ++y) {
            int stray = 0;
            for (int x = centreX - halfWidth; x < centreX + halfWidth; ++x)
                if (!waterColours.contains(frame.pixels[static_cast<std::size_t>(y) * frame.width + x])) ++stray;
            if (stray > 0) ++strayRows;
        }
        EXPECT_EQ(strayRows, 0) << "rows of the water with colours that are not the water's, of " << (toY - fromY);
    }
}

}  // namespace
}  // namespace sr
