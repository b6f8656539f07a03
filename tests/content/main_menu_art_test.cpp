#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/art/menu_art.h"
#include "content/scenes/main_menu.h"
#include "harness/test_game.h"
#include "menu/anamenuyonetici.h"
#include "menu/kelebekAnaMenu.h"
#include "platform/assets/assets.h"

namespace sr {
namespace {

// Every sprite the menu names, including the ones its behaviours switch to, is in the art:
// a wrong name would draw nothing.
TEST(MainMenuArt, EverySpriteTheMenuNamesExists) {
    const AssetLibrary assets = AssetLibrary::load(SPARKRUN_ASSETS_DIR);
    test::TestGame t(0, [](Scene& s) { buildMainMenu(s); });
    std::set<std::string> names;
    auto add = [&](const Sprite& s) {
        if (!s.empty()) names.insert(s.name);
    };
    for (auto& o : t.scene().objects()) {
        if (auto* i = o->get<Image>()) add(i->sprite);
        if (auto* b = o->get<Button>()) {
            add(b->image);
            add(b->pressedImage);
        }
        if (auto* m = o->get<anamenuyonetici>()) {
            add(m->yildizGorunum);
            for (const Sprite& s : m->hackers) add(s);
        }
        if (auto* k = o->get<kelebekAnaMenu>())
            for (const Sprite& s : k->sa.sprites) add(s);
    }
    EXPECT_GT(names.size(), 20u);
    for (const std::string& n : names) EXPECT_NE(assets.sprite(n), nullptr) << n;
    // The level's music button switches between these two.
    EXPECT_NE(assets.sprite(menu_art::musicOn), nullptr);
    EXPECT_NE(assets.sprite(menu_art::musicOff), nullptr);
    EXPECT_NE(assets.sound(menu_art::menuMusic), nullptr);
    EXPECT_NE(assets.sound(menu_art::click), nullptr);
}

}  // namespace
}  // namespace sr
