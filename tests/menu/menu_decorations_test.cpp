/*
 * Checks two extras of the main menu with the intro story marked as seen: the butterfly's cycle of
 * pictures and the button that opens an outside address.
 */
#include "menu/kelebekAnaMenu.h"
#include "menu/menu_settings.h"
#include "menu_fixture.h"

namespace sr::test {
namespace {

using MenuDecorations = MenuTest;

TEST_F(MenuDecorations, ButterflyChangesItsSpriteOnEveryFourthFrameAt62PerSecond) {
    t.prefs.set("ilkmi", 1);
    Image& image = on<Image>("kelebek");
    const SpriteList& frames = on<kelebekAnaMenu>("kelebek").sa.sprites;
    ASSERT_GE(frames.size(), 2u);
    image.sprite = Sprite{"before"};
    // Three frames last 3 / 62 = 0.048 s and the fourth brings the time to 0.065 s, past 0.06 s,
    // so the first sprite appears on frame 4.
    t.step(3);
    EXPECT_EQ(image.sprite, Sprite{"before"}) << "three frames are still below 0.06 s";
    t.step();
    EXPECT_EQ(image.sprite, frames[0]);
    t.step(4);
    EXPECT_EQ(image.sprite, frames[1]);
    // It wraps at the end of the list.
    t.step(4 * static_cast<int>(frames.size() - 1));
    EXPECT_EQ(image.sprite, frames[0]);
}

TEST_F(MenuDecorations, LinkButtonOpensTheProfileAddress) {
    t.prefs.set("ilkmi", 1);
    t.step();
    tap("link");
    EXPECT_EQ(t.device.opened, (std::vector<std::string>{std::string(menu_settings::profileAddress)}));
}

}  // namespace
}  // namespace sr::test
