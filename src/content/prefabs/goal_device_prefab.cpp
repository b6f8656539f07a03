#include "content/prefabs/goal_device_prefab.h"

#include <algorithm>
#include <string>

#include "content/art/ending_art.h"
#include "content/prefabs/glow_effects.h"
#include "content/prefabs/ui_pieces.h"
#include "core/tags.h"
#include "ending/completion_summary.h"
#include "ending/firework_rocket.h"
#include "ending/fireworks_over_view.h"
#include "ending/sonlevelozel.h"
#include "ending/teknolojikalet_scripti.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/physics.h"
#include "platform/sprite.h"

namespace sr {

namespace {

constexpr Vec2 kDeviceSize{2, 2.5f};
constexpr int kDeviceOrder = 1;
constexpr int kRocketOrder = 4;
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kBottom{0.5f, 1};
constexpr int kPanelOrder = 30;
constexpr int kCreditsBackdropOrder = 5;  // under the display (10), which stays on screen
constexpr int kCreditsOrder = 15;         // over the display, so that no line is covered
constexpr Vec2 kPanelArt{192, 144};

// Where the rockets go up, from the middle of the view, and the height where each one's frames end.
// Ten frame steps of seven frames at 60 to 62 frames a second take a rocket 17.5 units up, so
// it starts that far below its top, under the lowest view. The tops are world heights that
// every view of the camera's band shows, whatever the device's height: the band holds the
// view's centre between y -0.3 and 3, and the view is 18 units high.
struct RocketPlace {
    float x;
    float top;
    bool burst;
};
constexpr RocketPlace kRockets[] = {{-4, 4.5f, true}, {-2, 5, false}, {0, 6, true}, {2, 5, false}, {4, 4.5f, true}};
constexpr float kRocketRise = 70 * FireworkRocket::kRisePerFrame;

constexpr int kHaloOrder = 0;     // behind the device and the hacker, over the terrain
constexpr int kSparkleOrder = 0;  // they rise from behind the device
constexpr Color kSparkleColour{1, 0.9f, 0.35f, 1};
constexpr Color kBurstColour{1, 0.95f, 0.6f, 1};

Object& effectPiece(Scene& scene, Object& device, const char* name) {
    Object& o = scene.create(name, &device);
    o.setLocalPosition({0, 0, 0});
    return o;
}

ParticleSystem& sparks(Object& o, Color colour, float speed, float life, float size) {
    auto& p = o.add<ParticleSystem>();
    p.sprite = ending_art::kSpark;
    p.color = colour;
    p.speed = speed;
    p.particleLife = life;
    p.size = size;
    p.endSize = size / 2;
    p.sortingOrder = kSparkleOrder;
    return p;
}

// A breathing halo and slow sparkles while the device stands; a flash and a burst of sparks as
// it goes. Children of the device, with no body: they follow it and touch nothing.
void addGlow(Scene& scene, Object& device) {
    auto& glow = effectPiece(scene, device, "glow").add<DeviceGlow>();
    glow.device = device.get<GoalDevice>();

    Object& halo = effectPiece(scene, device, "halo");
    auto& haloPicture = halo.add<SpriteDrawer>();
    haloPicture.sprite = ending_art::kDeviceHalo;
    haloPicture.sortingOrder = kHaloOrder;
    auto& pulse = halo.add<GlowPulse>();
    pulse.low = 0.55f;
    pulse.period = 1.6f;
    glow.halo = haloPicture;

    ParticleSystem& sparkles = sparks(effectPiece(scene, device, "sparkles"), kSparkleColour, 2.2f, 1.2f, 0.375f);
    sparkles.rate = 14;
    glow.sparkles = sparkles;
    ParticleSystem& burst = sparks(effectPiece(scene, device, "burst"), kBurstColour, 7, 0.7f, 0.375f);
    burst.playing = false;
    burst.sortingOrder = kRocketOrder;
    glow.burst = burst;

    Object& flash = effectPiece(scene, device, "flash");
    auto& flashPicture = flash.add<SpriteDrawer>();
    flashPicture.sprite = ending_art::kDeviceFlash;
    flashPicture.sortingOrder = kRocketOrder;
    flashPicture.visible = false;
    glow.flash = flashPicture;
}

Object& deviceObject(Scene& scene, Vec3 position) {
    Object& o = scene.create("teknolojik_alet");
    o.tag = std::string(tags::teknolojik_alet);
    o.setPosition(position);
    auto& drawer = o.add<SpriteDrawer>();
    drawer.sprite = ending_art::kDevice;
    drawer.sortingOrder = kDeviceOrder;
    // Driven by its swing, so it is a kinematic body with a trigger.
    o.add<Body>(BodyType::Kinematic);
    o.add<BoxCollider>(kDeviceSize).setTrigger(true);
    o.add<AudioSource>().clip = {ending_art::kDeviceChime};
    return o;
}

// The rockets go up into the view; three of them leave a burst in the sky.
Object& fireworks(Scene& scene, Vec3 at) {
    Object& root = scene.create("fisek");
    root.setPosition({at.x, 0, at.z});
    root.add<FireworksOverView>();
    int colour = 0;
    for (const RocketPlace& place : kRockets) {
        const std::string name = ending_art::kRocketColours[colour++ % 3];
        Object& rocket = scene.create("rocket " + name, &root);
        rocket.setLocalPosition({place.x, place.top - kRocketRise, 0});
        rocket.setLocalScale({FireworkRocket::kScale, FireworkRocket::kScale, FireworkRocket::kScale});
        auto& drawer = rocket.add<SpriteDrawer>();
        drawer.sprite = ending_art::rocket(name).front();
        drawer.sortingOrder = kRocketOrder;
        drawer.unitsPerPixel = ending_art::kUnitsPerPixel / FireworkRocket::kScale;
        rocket.add<AudioSource>().clip = {ending_art::kFirework};
        if (place.burst) {
            Object& burst = scene.create("burst " + name, &root);
            burst.setLocalPosition({place.x, place.top, 0});
            auto& picture = burst.add<SpriteDrawer>();
            picture.sprite = ending_art::burst(name);
            picture.sortingOrder = kRocketOrder;
            burst.setActive(false);
            auto& r = rocket.add<deneme_havaifisek>();
            r.anim.sprites = ending_art::rocket(name);
            r.fisek = burst;
        } else {
            rocket.add<sonfisek>().anim.sprites = ending_art::rocket(name);
        }
    }
    root.setActive(false);
    return root;
}

// Its buttons ("next", "retry", "menu") are the level manager's to bind.
Object& completionPanel(Scene& scene, const std::string& title) {
    Image& panel =
        ui::picture(scene, "denemeler", nullptr, {kCentre, {}, ui::artSize(kPanelArt.x, kPanelArt.y), kPanelOrder},
                    ending_art::kCompletePanel);
    Object& root = panel.object();
    ui::swallowTaps(panel);
    ui::modal(scene, root, kPanelOrder - 1);
    ui::panelTitle(scene, root, kPanelArt, title, 44, kPanelOrder + 1);
    auto& summary = root.add<CompletionSummary>();
    summary.earned = ending_art::kBigStarEarned;
    summary.empty = ending_art::kBigStarEmpty;
    for (int i = 0; i < 3; ++i)
        summary.stars[i] =
            ui::picture(scene, "star" + std::to_string(i + 1), &root,
                        {kCentre, {static_cast<float>(i - 1) * 100, -68}, ui::artSize(34, 34), kPanelOrder + 1},
                        ending_art::kBigStarEmpty);
    ui::picture(scene, "gold icon", &root, {kCentre, {-160, 22}, ui::artSize(22, 22), kPanelOrder + 1},
                ending_art::kGoldIcon);
    summary.gold = ui::label(scene, "gold", &root, {kCentre, {-60, 22}, {140, 56}, kPanelOrder + 1}, "", 48);
    summary.gold->align = TextLabel::Align::Left;
    ui::picture(scene, "time icon", &root, {kCentre, {50, 22}, ui::artSize(22, 22), kPanelOrder + 1},
                ending_art::kClockIcon);
    summary.time = ui::label(scene, "time", &root, {kCentre, {150, 22}, {140, 56}, kPanelOrder + 1}, "", 48);
    summary.time->align = TextLabel::Align::Left;
    float x = -140;
    for (const char* name : {"retry", "menu", "next"}) {
        ui::button(scene, name, &root,
                   {kCentre, {x, 100}, ui::artSize(ui::kButtonArt, ui::kButtonArt), kPanelOrder + 1},
                   ending_art::button(name));
        x += 140;
    }
    root.setActive(false);
    return root;
}

// 56 s at 30 canvas pixels a second take the text 1680 pixels up: the block starts just below
// the screen and its last line ends in the upper part of it.
constexpr const char* kCreditsText =
    "SPARKRUN\n"
    "\n"
    "YOU BEAT THE KNIGHT\n"
    "AND REACHED THE LAST DEVICE.\n"
    "\n"
    "SPRING, AUTUMN AND WINTER\n"
    "ARE SAFE AGAIN.\n"
    "\n"
    "\n"
    "GAME DESIGN\n"
    "THE SPARKRUN TEAM\n"
    "\n"
    "CODE\n"
    "THE SPARKRUN TEAM\n"
    "\n"
    "PIXEL ART\n"
    "THE SPARKRUN TEAM\n"
    "\n"
    "SOUND AND MUSIC\n"
    "THE SPARKRUN TEAM\n"
    "\n"
    "LEVELS\n"
    "THE SPARKRUN TEAM\n"
    "\n"
    "\n"
    "EVERY PICTURE, SOUND AND LETTER\n"
    "OF THIS GAME IS OUR OWN.\n"
    "\n"
    "\n"
    "THE GOBLIN, THE SOLDIER\n"
    "AND THE KNIGHT WILL BE BACK.\n"
    "\n"
    "\n"
    "\n"
    "THANK YOU FOR PLAYING";
constexpr float kCreditsLineHeight = 33;  // canvas pixels a line at font size 36

float creditsHeight() {
    const std::string text = kCreditsText;
    return kCreditsLineHeight * static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
}

template <class Device>
void wireParts(Device& device, Scene& scene, Vec3 position, const std::string& title) {
    device.fisek = fireworks(scene, position);
    device.denemeler = completionPanel(scene, title);
}

}  // namespace

teknolojikalet_scripti& buildGoalDevice(Scene& scene, Vec3 position) {
    auto& device = deviceObject(scene, position).add<teknolojikalet_scripti>();
    addGlow(scene, device.object());
    wireParts(device, scene, position, "LEVEL COMPLETE");
    return device;
}

sonlevelozel& buildFinalDevice(Scene& scene, Vec3 position) {
    auto& device = deviceObject(scene, position).add<sonlevelozel>();
    addGlow(scene, device.object());
    wireParts(device, scene, position, "THE END");
    Image& sky = ui::picture(scene, "siyaharkplan", nullptr, {kCentre, {}, {1280, 720}, kCreditsBackdropOrder},
                             ending_art::kCreditsBackdrop);
    sky.object().setActive(false);
    device.siyaharkplan = sky.object();
    // Its top starts at the bottom edge of the screen.
    const float height = creditsHeight();
    TextLabel& credits = ui::levelLabel(scene, "about_text", nullptr,
                                        {kBottom, {0, height / 2}, {1000, height}, kCreditsOrder}, kCreditsText, 36);
    credits.object().setActive(false);
    device.about_text = credits.object();
    return device;
}

}  // namespace sr
