// Every interface picture is drawn at the world's pixel size: its sprite, 2.5 canvas pixels a
// pixel, fills its place to within one pixel each way. A picture in the wrong shape would be
// stretched (a round button drawn as an oval), one of the wrong size would be blurred or tiny.
#include <gtest/gtest.h>

#include <cmath>

#include "content/prefabs/game_prefabs.h"
#include "content/prefabs/ui_pieces.h"
#include "content/scenes/level_scenes.h"
#include "content/scenes/main_menu.h"
#include "harness/test_game.h"
#include "platform/assets/assets.h"

namespace sr {
namespace {

void expectFit(const Scene& scene, const AssetLibrary& assets) {
    int checked = 0;
    for (const auto& o : scene.objects()) {
        const UiRect* rect = o->get<UiRect>();
        if (!rect) continue;
        std::vector<Sprite> sprites;
        if (const Image* i = o->get<Image>()) sprites.push_back(i->sprite);
        if (const Button* b = o->get<Button>()) sprites.insert(sprites.end(), {b->image, b->pressedImage});
        for (const Sprite& s : sprites) {
            if (s.empty()) continue;
            const PixelImage* image = assets.sprite(s.name);
            ASSERT_NE(image, nullptr) << s.name;
            EXPECT_LE(std::abs(static_cast<float>(image->width) * ui::kArtPixel - rect->size.x), ui::kArtPixel)
                << o->name << " " << s.name << " " << image->width << " wide in " << rect->size.x;
            EXPECT_LE(std::abs(static_cast<float>(image->height) * ui::kArtPixel - rect->size.y), ui::kArtPixel)
                << o->name << " " << s.name << " " << image->height << " high in " << rect->size.y;
            ++checked;
        }
    }
    EXPECT_GT(checked, 10);
}

TEST(UiArtFit, TheMenuPicturesFitTheirPlaces) {
    const AssetLibrary assets = AssetLibrary::load(SPARKRUN_ASSETS_DIR);
    test::TestGame t(0, [](Scene& s) { buildMainMenu(s); });
    expectFit(t.scene(), assets);
}

// Level 9 holds a police chase, so its busted sign and panel are checked too.
TEST(UiArtFit, TheLevelPicturesFitTheirPlaces) {
    const AssetLibrary assets = AssetLibrary::load(SPARKRUN_ASSETS_DIR);
    LevelScenes levels(defaultLevelFolder(), gamePrefabs());
    for (int level : {1, 9}) {
        SCOPED_TRACE("level " + std::to_string(level));
        test::TestGame t(level, [&](Scene& s) { levels.build(s); });
        ASSERT_FALSE(levels.takeFailure());
        expectFit(t.scene(), assets);
    }
}

}  // namespace
}  // namespace sr
