/*
 * Builds the on-screen display of a level: gold counter, stars, messages, touch buttons and the
 * death menu, all under one root object. The helpers at the top create a placed object and then
 * add a text or a button to it. Parts that are needed only at times are built at once and switched
 * off, so showing them later takes no construction. References to the parts are gathered in a
 * LevelDisplay, which is returned and also kept on the root.
 */
#include "content/level_display.h"

#include <string>

#include "content/hacker_sprites.h"
#include "content/ui_pieces.h"
#include "platform/scene.h"

namespace sr {

namespace {

// Canvas corners and centres as anchors (the canvas has y down).
constexpr Vec2 kTopLeft{0, 0}, kTop{0.5f, 0}, kTopRight{1, 0}, kCentre{0.5f, 0.5f}, kBottomLeft{0, 1},
    kBottomRight{1, 1};

constexpr int kHudOrder = 10;
// Higher than the HUD so that the death menu covers it; the menu's own title and buttons use one
// more, 21, to lie above its panel.
constexpr int kMenuOrder = 20;

// The anchor is a fraction of the canvas and the offset is counted from there with y down: {-60,
// 60} at the top right means 60 to the left and 60 down.
Object& uiObject(Scene& scene, Object& parent, const std::string& name, Vec2 anchor, Vec2 offset, Vec2 size,
                 int order) {
    Object& o = scene.create(name, &parent);
    auto& rect = o.add<UiRect>();
    rect.anchor = anchor;
    rect.offset = offset;
    rect.size = size;
    rect.sortingOrder = order;
    return o;
}

TextLabel& label(Object& o, const std::string& text, float fontSize) {
    auto& l = o.add<TextLabel>();
    l.text = text;
    l.fontSize = fontSize;
    l.outline = ui::kTextEdge;
    return l;
}

// The name also selects the art: "jump" loads "ui/button/jump" and "ui/button/jump/pressed", so
// renaming a button changes its pictures.
Object& button(Scene& scene, Object& parent, const std::string& name, Vec2 anchor, Vec2 offset, Vec2 size,
               int order) {
    Object& o = uiObject(scene, parent, name, anchor, offset, size, order);
    auto& b = o.add<Button>();
    b.name = name;
    b.image = hacker_sprites::button(name);
    b.pressedImage = hacker_sprites::buttonPressed(name);
    return o;
}

}  // namespace

LevelDisplay buildLevelDisplay(Scene& scene, int sceneIndex) {
    LevelDisplay d;
    Object& root = scene.create("display");
    d.root = root;

    Object& gold = uiObject(scene, root, "gold", kTopLeft, {60, 50}, {56, 56}, kHudOrder);
    gold.add<Image>().sprite = hacker_sprites::kGoldIcon;
    Object& goldText = uiObject(scene, root, "goldLabel", kTopLeft, {160, 50}, {140, 56}, kHudOrder);
    d.goldLabel = label(goldText, "x0", 40);
    d.goldLabel->align = TextLabel::Align::Left;

    Object& shockLabel = uiObject(scene, root, "shockLabel", kTopLeft, {160, 110}, {140, 44}, kHudOrder);
    // Fixed text that repeats the price of a shock given on the menu's about page; a new price has
    // to be changed in both.
    label(shockLabel, "-15", 32).color = Color{1, 0.85f, 0.2f, 1};
    shockLabel.setActive(false);
    d.shockLabel = shockLabel;

    for (int i = 0; i < 3; ++i) {
        // The offsets are -72, 0 and 72, which centres the row and leaves 8 between stars 64 wide.
        // Names count from 1, array slots from 0.
        Object& star = uiObject(scene, root, "star" + std::to_string(i + 1), kTop,
                                {static_cast<float>((i - 1) * 72), 50}, {64, 64}, kHudOrder);
        auto& image = star.add<Image>();
        image.sprite = hacker_sprites::kStarEmpty;
        d.starIndicators[i] = star;
        d.starImages[i] = image;
    }

    Object& noGold = uiObject(scene, root, "noGold", kCentre, {0, -120}, {560, 64}, kHudOrder);
    label(noGold, "NOT ENOUGH GOLD", 44).color = Color{1, 0.3f, 0.25f, 1};
    noGold.setActive(false);
    d.noGoldMessage = noGold;

    Object& banner = uiObject(scene, root, "levelBanner", kCentre, {0, -200}, {600, 80}, kHudOrder);
    label(banner, "LEVEL " + std::to_string(sceneIndex), 56);
    // The banner removes itself after this time, so the reference stored below outlives the object
    // it points to.
    scene.destroy(banner, kLevelBannerSeconds);
    d.levelBanner = banner;

    // Neighbouring buttons are 180 apart and 160 wide, which leaves a gap of 20. Jump and shock
    // mirror the same distances from the right edge.
    d.left = button(scene, root, "left", kBottomLeft, {110, -110}, {160, 160}, kHudOrder);
    d.right = button(scene, root, "right", kBottomLeft, {290, -110}, {160, 160}, kHudOrder);
    d.jump = button(scene, root, "jump", kBottomRight, {-110, -110}, {160, 160}, kHudOrder);
    d.shock = button(scene, root, "shock", kBottomRight, {-290, -110}, {160, 160}, kHudOrder);
    d.pause = button(scene, root, "pause", kTopRight, {-60, 60}, {88, 88}, kHudOrder);
    d.music = button(scene, root, "music", kTopRight, {-160, 60}, {88, 88}, kHudOrder);

    Object& menu = uiObject(scene, root, "deathMenu", kCentre, {0, 0}, {640, 400}, kMenuOrder);
    menu.add<Image>().sprite = hacker_sprites::kPanel;
    Object& title = uiObject(scene, menu, "title", kCentre, {0, -110}, {560, 80}, kMenuOrder + 1);
    label(title, "YOU DIED", 56);
    d.deathRetry = button(scene, menu, "retry", kCentre, {-120, 80}, {180, 120}, kMenuOrder + 1);
    d.deathMenuReturn = button(scene, menu, "menu", kCentre, {120, 80}, {180, 120}, kMenuOrder + 1);
    // Switched off only after its title and buttons are in place; they are its children, so the
    // menu is shown or hidden as one.
    menu.setActive(false);
    d.deathMenu = menu;
    // Kept last because the whole struct is assigned here: a reference set on `d` after this line
    // would be missing from the root's record.
    root.add<LevelDisplayParts>().parts = d;
    return d;
}

}  // namespace sr
