/*
 * Builds the canvas pieces that steer a level's flow: the level manager with its loading screen,
 * the pause controller with its panel, the season's stopwatch and the tip panels. The panel
 * builders hang pictures and labels under one root, store that root in the controller and switch
 * it off, so that activating a single object later shows the whole panel. Presses that the pause
 * and tip controllers handle themselves are bound here by name, while retry and menu are handed
 * back without handlers.
 */
#include "content/prefabs/level_flow_panels.h"

#include <string>

#include "content/art/scenery_sprites.h"
#include "content/prefabs/ui_pieces.h"
#include "core/season.h"
#include "level/durdevam.h"
#include "level/levelyonetimi_script.h"
#include "level/stopwatch.h"
#include "level/tip_controller.h"

namespace sr {

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 0};
constexpr int kStopwatchOrder = 10;
// A panel uses neighbouring orders: 30 for its picture, 31 for its contents and, for the pause
// panel, 29 for ui::modal. These lie above the death menu's 19 to 21 and below the loading
// screen's 50 and 51.
constexpr int kPanelOrder = 30;
constexpr int kLoadingOrder = 50;
// The panels' pictures, in art pixels; the tips' is wide, for their text.
constexpr Vec2 kPauseArt{154, 116};
constexpr Vec2 kTipArt{256, 144};

AudioSource& click(Object& o) {
    auto& source = o.add<AudioSource>();
    source.clip = {scenery_sounds::kClick};
    return source;
}

// "1:30", "2:00", "2:30": the full time, until the stopwatch first writes.
std::string startLabel(int seconds) {
    // Seconds below ten get a padding zero: 125 gives 125 / 60 = 2 and 125 % 60 = 5, so "2:05",
    // while 90 gives "1:30".
    const int s = seconds % 60;
    return std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

const char* const kTips[4] = {
    "HOLD LEFT OR RIGHT TO RUN",
    "JUMP OVER GAPS, OR ONTO AN ENEMY'S HEAD",
    "A SHOCK COSTS 15 GOLD",
    "REACH THE DEVICE BEFORE TIME RUNS OUT",
};

}  // namespace

levelyonetimi_script& buildLevelManager(Scene& scene) {
    Object& o = scene.create("level manager");
    auto& manager = o.add<levelyonetimi_script>();
    manager.button = click(o);

    Image& screen = ui::picture(scene, "loading screen", nullptr, {kCentre, {}, {1280, 720}, kLoadingOrder},
                                scenery_sprites::kLoadingBackdrop);
    ui::swallowTaps(screen);
    Object& root = screen.object();
    // The first frame doubles as the initial picture below, so loadingHacker() has to return at
    // least one.
    manager.hackers = scenery_sprites::loadingHacker();
    manager.hackerImage =
        ui::picture(scene, "loading hacker", &root, {kCentre, {0, -40}, ui::artSize(32, 48), kLoadingOrder + 1},
                    manager.hackers.front());
    manager.loadingText =
        ui::label(scene, "loading text", &root, {kCentre, {0, 110}, {600, 80}, kLoadingOrder + 1}, "LOADING", 48);
    manager.loading = root;
    root.setActive(false);
    return manager;
}

PausePanel buildPausePanel(Scene& scene) {
    Object& o = scene.create("pause controller");
    auto& pause = o.add<durdevam>();
    pause.button = click(o);

    PausePanel p;
    p.controller = pause;
    Image& panel =
        ui::picture(scene, "pause panel", nullptr, {kCentre, {}, ui::artSize(kPauseArt.x, kPauseArt.y), kPanelOrder},
                    scenery_sprites::kPausePanel);
    Object& root = panel.object();
    ui::modal(scene, root, kPanelOrder - 1);
    ui::panelTitle(scene, root, kPauseArt, "PAUSED", 48, kPanelOrder + 1);
    Button& resume = ui::iconButton(scene, "resume", root, {-120, 25}, kPanelOrder + 1);
    // The handler is found by its string, which the compiler does not check: renaming it in
    // durdevam means changing it here too.
    ui::bind(resume, pause, "devam");
    p.resume = resume.object();
    p.retry = ui::iconButton(scene, "retry", root, {0, 25}, kPanelOrder + 1).object();
    p.menu = ui::iconButton(scene, "menu", root, {120, 25}, kPanelOrder + 1).object();
    p.panel = root;
    pause.durdurpanel = root;
    root.setActive(false);
    return p;
}

// The watch is a component on the label's own object, so the label is created first, with empty
// text, and filled in once the watch can tell its full time.
SeasonStopwatch& buildSeasonStopwatch(Scene& scene) {
    TextLabel& label =
        ui::levelLabel(scene, "stopwatch", nullptr, {kTop, {0, 116}, {200, 48}, kStopwatchOrder}, "", 40);
    Object& o = label.object();
    // A season added to the enum needs its own case, because the pointer is dereferenced right
    // after the switch.
    SeasonStopwatch* watch = nullptr;
    switch (seasonOf(scene.index())) {
        case Season::Spring: watch = &o.add<stopWatch>(); break;
        case Season::Autumn: watch = &o.add<stopWatchAutumn>(); break;
        case Season::Winter: watch = &o.add<stopWatchWinter>(); break;
    }
    label.text = startLabel(watch->shown());
    return *watch;
}

TipController& addTipPanels(Scene& scene, Object& root) {
    auto& tips = root.add<TipController>();
    // The loop index ties four things together: i = 2 builds "tip3" with the text kTips[2], binds
    // "tip3Kapat" and fills tips.tip3. Another tip needs an entry in each.
    Ref<Object>* slots[4] = {&tips.tip1, &tips.tip2, &tips.tip3, &tips.tip4};
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        // On the canvas, not under the map object, whose world position would move it.
        Image& panel =
            ui::picture(scene, "tip" + n, nullptr, {kCentre, {0, 40}, ui::artSize(kTipArt.x, kTipArt.y), kPanelOrder},
                        scenery_sprites::kTipPanel);
        Object& p = panel.object();
        // The text box is 40 canvas units narrower than the panel and centred on it, which leaves
        // a margin of 20 on either side.
        ui::label(scene, "tip" + n + " text", &p,
                  {kCentre, {0, -10}, {ui::artSize(kTipArt.x, 0).x - 40, 64}, kPanelOrder + 1}, kTips[i], 28);
        ui::bind(ui::iconButton(scene, "close", p, {0, 90}, kPanelOrder + 1), tips, "tip" + n + "Kapat");
        p.setActive(false);
        *slots[i] = p;
    }
    return tips;
}

}  // namespace sr
