#include "content/prefabs/level_display.h"

#include <cmath>
#include <string>

#include "content/art/hacker_sprites.h"
#include "content/map/level_context.h"
#include "content/prefabs/ui_pieces.h"
#include "core/comfort_options.h"
#include "platform/game.h"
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

Object& button(Scene& scene, Object& parent, const std::string& name, const ui::Place& place) {
    Object& o = ui::piece(scene, name, &parent, place);
    auto& b = o.add<Button>();
    b.name = name;
    b.image = hacker_sprites::button(name);
    b.pressedImage = hacker_sprites::buttonPressed(name);
    return o;
}

// The six buttons where the player's comfort options put them: scaled about their corner,
// see-through over the world (80 % unless chosen otherwise), and for left hands with the move
// buttons and the jump and shock buttons changing corners (left still left of right, the jump
// still nearest its corner).
LevelControls buildControls(Scene& scene, Object& root) {
    const PrefsStore& prefs = scene.game().prefs();
    const float k = comfort::buttonSize.chosen(prefs);
    const bool swapped = comfort::leftHanded.on(prefs);
    struct Spot {
        Vec2 anchor, offset;
    };
    // Art pixels from the corner: the move buttons at the bottom left, jump and shock at the
    // bottom right, pause and music at the top right.
    const Spot left = swapped ? Spot{kBottomRight, {-116, -44}} : Spot{kBottomLeft, {44, -44}};
    const Spot right = swapped ? Spot{kBottomRight, {-44, -44}} : Spot{kBottomLeft, {116, -44}};
    const Spot jump = swapped ? Spot{kBottomLeft, {44, -44}} : Spot{kBottomRight, {-44, -44}};
    const Spot shock = swapped ? Spot{kBottomLeft, {116, -44}} : Spot{kBottomRight, {-116, -44}};
    // Whole art pixels, so a scaled button stays on the interface's pixel grid.
    auto scaled = [k](Vec2 v) { return ui::artSize(std::round(v.x * k), std::round(v.y * k)); };
    auto place = [&scaled](Spot at, float size) {
        return ui::Place{at.anchor, scaled(at.offset), scaled({size, size}), kHudOrder};
    };
    LevelControls c;
    c.left = button(scene, root, "left", place(left, kControlArt));
    c.right = button(scene, root, "right", place(right, kControlArt));
    c.jump = button(scene, root, "jump", place(jump, kControlArt));
    c.shock = button(scene, root, "shock", place(shock, kControlArt));
    c.pause = button(scene, root, "pause", place({kTopRight, {-24, 24}}, ui::kButtonArt));
    c.music = button(scene, root, "music", place({kTopRight, {-64, 24}}, ui::kButtonArt));
    const Color seeThrough{1, 1, 1, comfort::buttonOpacity.chosen(prefs)};
    for (const Ref<Object>& b : c.all()) b->add<Image>().color = seeThrough;
    return c;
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

    d.controls = buildControls(scene, root);
    const Vec2 small = ui::artSize(ui::kButtonArt, ui::kButtonArt);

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
