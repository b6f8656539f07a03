#include "content/prefabs/level_display.h"

#include <string>

#include "content/art/hacker_sprites.h"
#include "content/map/level_context.h"
#include "content/prefabs/ui_pieces.h"
#include "platform/scene.h"

namespace sr {

namespace {

// Canvas corners and centres as anchors (the canvas has y down).
constexpr Vec2 kTopLeft{0, 0}, kTop{0.5f, 0}, kTopRight{1, 0}, kCentre{0.5f, 0.5f}, kBottomLeft{0, 1},
    kBottomRight{1, 1};

constexpr int kHudOrder = 10;
// The run, jump and shock buttons, in art pixels.
constexpr float kControlArt = 64;
// The death menu's picture, in art pixels.
constexpr Vec2 kDeathArt{256, 160};
constexpr int kMenuOrder = 20;

// The touch buttons over the world let a little of it show through.
constexpr Color kSeeThrough{1, 1, 1, 0.8f};

Object& button(Scene& scene, Object& parent, const std::string& name, const ui::Place& place) {
    Object& o = ui::piece(scene, name, &parent, place);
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

    ui::picture(scene, "gold", &root, {kTopLeft, {60, 50}, ui::artSize(22, 22), kHudOrder}, hacker_sprites::kGoldIcon);
    d.goldLabel = ui::levelLabel(scene, "goldLabel", &root, {kTopLeft, {160, 50}, {140, 56}, kHudOrder}, "", 40);
    d.goldLabel->align = TextLabel::Align::Left;

    TextLabel& shockCost =
        ui::levelLabel(scene, "shockLabel", &root, {kTopLeft, {160, 110}, {140, 44}, kHudOrder}, "-15", 32);
    shockCost.color = Color{1, 0.85f, 0.2f, 1};
    shockCost.object().setActive(false);
    d.shockLabel = shockCost.object();

    for (int i = 0; i < 3; ++i) {
        Image& image = ui::picture(scene, "star" + std::to_string(i + 1), &root,
                                   {kTop, {static_cast<float>((i - 1) * 72), 50}, ui::artSize(26, 26), kHudOrder},
                                   hacker_sprites::kStarEmpty);
        d.starIndicators[i] = image.object();
        d.starImages[i] = image;
    }

    TextLabel& noGold =
        ui::levelLabel(scene, "noGold", &root, {kCentre, {0, -120}, {560, 64}, kHudOrder}, "NOT ENOUGH GOLD", 44);
    noGold.color = Color{1, 0.3f, 0.25f, 1};
    noGold.object().setActive(false);
    d.noGoldMessage = noGold.object();

    TextLabel& banner = ui::levelLabel(scene, "levelBanner", &root, {kCentre, {0, -200}, {600, 80}, kHudOrder},
                                       "LEVEL " + std::to_string(sceneIndex), 56);
    scene.destroy(banner.object(), kLevelBannerSeconds);
    d.levelBanner = banner.object();

    const Vec2 control = ui::artSize(kControlArt, kControlArt);
    const Vec2 small = ui::artSize(ui::kButtonArt, ui::kButtonArt);
    d.controls.left = button(scene, root, "left", {kBottomLeft, {110, -110}, control, kHudOrder});
    d.controls.right = button(scene, root, "right", {kBottomLeft, {290, -110}, control, kHudOrder});
    d.controls.jump = button(scene, root, "jump", {kBottomRight, {-110, -110}, control, kHudOrder});
    d.controls.shock = button(scene, root, "shock", {kBottomRight, {-290, -110}, control, kHudOrder});
    d.controls.pause = button(scene, root, "pause", {kTopRight, {-60, 60}, small, kHudOrder});
    d.controls.music = button(scene, root, "music", {kTopRight, {-160, 60}, small, kHudOrder});
    for (const Ref<Object>& b : d.controls.all()) b->add<Image>().color = kSeeThrough;

    Object& menu =
        ui::picture(scene, "deathMenu", &root, {kCentre, {0, 0}, ui::artSize(kDeathArt.x, kDeathArt.y), kMenuOrder},
                    hacker_sprites::kDeathPanel)
            .object();
    ui::modal(scene, menu, kMenuOrder - 1);
    ui::panelTitle(scene, menu, kDeathArt, "YOU DIED", 56, kMenuOrder + 1);
    d.deathRetry = button(scene, menu, "retry", {kCentre, {-120, 25}, small, kMenuOrder + 1});
    d.deathMenuReturn = button(scene, menu, "menu", {kCentre, {120, 25}, small, kMenuOrder + 1});
    menu.setActive(false);
    d.deathMenu = menu;
    root.add<LevelDisplayParts>().parts = d;
    return d;
}

const LevelDisplay& levelDisplay(const LevelLinks& links) {
    auto* display = links.part("display").get<LevelDisplayParts>();
    if (!display) links.fail("expected 'display' to be the level display");
    return display->parts;
}

}  // namespace sr
