/*
 * Adds the level manager, pause controller and stopwatch to levels as fixed parts, and the tips
 * where the map places them. Each is built and published under a name first; its wire callback
 * then looks up the others by those names and connects them, so no builder needs another's object
 * while building. The names are therefore a contract: "levelManager" serves the pause panel's
 * buttons and "stopwatch" serves the tips. The rules at the end check a map's tips for season and
 * number.
 */
#include "content/prefabs/level_flow_prefabs.h"

#include <functional>
#include <string>
#include <vector>

#include "content/art/scenery_sprites.h"
#include "content/prefabs/level_display.h"
#include "content/prefabs/level_flow_panels.h"
#include "content/prefabs/ui_pieces.h"
#include "content/scenes/level_scenes.h"
#include "core/season.h"
#include "level/durdevam.h"
#include "level/levelyonetimi_script.h"
#include "level/stopwatch.h"
#include "level/tip_controller.h"
#include "platform/audio.h"
#include "platform/scene.h"
#include "player/hacker_script.h"

namespace sr {

namespace {

// The sources of every saw of the level, so that pausing silences them.
std::vector<Ref<AudioSource>> sawSounds(Scene& scene) {
    // Saws are recognised by their clip's name, not by tag or type, so a saw playing another clip
    // would be missed. Only objects already in the scene are found.
    std::vector<Ref<AudioSource>> saws;
    for (const auto& o : scene.objects())
        for (AudioSource* a : o->getAll<AudioSource>())
            if (a->clip.name == scenery_sounds::kSaw) saws.emplace_back(a);
    return saws;
}

void addLevelManager(LevelContext& ctx) {
    Scene& scene = ctx.scene();
    const int index = scene.index();
    levelyonetimi_script& manager = buildLevelManager(scene);
    ctx.publish("levelManager", manager.object());
    // The index is copied into the callbacks, so retry on level 4 calls olumileriseviye(4). The
    // press handlers hold a Ref and test it, which makes a press do nothing once the manager is
    // gone.
    ctx.wire([&manager, index](const LevelLinks& links) {
        const LevelDisplay& display = levelDisplay(links);
        Ref<levelyonetimi_script> m(manager);
        ui::onPress(display.deathRetry, [m, index] {
            if (m) m->olumileriseviye(index);
        });
        ui::onPress(display.deathMenuReturn, [m] {
            if (m) m->anamenu();
        });
    });
}

void addPauseController(LevelContext& ctx) {
    Scene& scene = ctx.scene();
    const int index = scene.index();
    PausePanel panel = buildPausePanel(scene);
    durdevam& pause = *panel.controller;
    ctx.publish("pauseController", pause.object());
    ctx.wire([&scene, &pause, panel, index](const LevelLinks& links) {
        auto* manager = links.part("levelManager").get<levelyonetimi_script>();
        Ref<levelyonetimi_script> m(manager);
        ui::onPress(panel.retry, [m, index] {
            if (m) m->durDevamileriseviye(index);
        });
        // Menu goes through the same method as retry, but with scene index 0: on level 7, retry
        // passes 7 and menu passes 0.
        ui::onPress(panel.menu, [m] {
            if (m) m->durDevamileriseviye(0);
        });

        const LevelDisplay& display = levelDisplay(links);
        pause.keepControls(display.controls);
        pause.yildizsil1 = display.starIndicators[0];
        pause.yildizsil2 = display.starIndicators[1];
        pause.yildizsil3 = display.starIndicators[2];
        pause.text = display.levelBanner;
        if (display.controls.pause) {
            // Its picture switched off hides the pause button and keeps it from being pressed.
            Image* picture = display.controls.pause->get<Image>();
            // The existing picture is reused, and one is added only if the button has none, so
            // that durgorunum has an image to switch.
            pause.durgorunum = picture ? picture : &display.controls.pause->add<Image>();
            ui::onPress(display.controls.pause, [p = Ref<durdevam>(pause)] {
                if (p) p->dur();
            });
        }
        // Music and boss image are looked up with findPart because a level may lack them;
        // "levelManager" goes through part, as the pause panel's buttons depend on it.
        if (Object* music = links.findPart("music")) pause.ses = music->get<AudioSource>();
        pause.bossImage = links.findPart("bossImage");
        // Collected during wiring rather than in the builder, since the scan would miss saws
        // created after it.
        pause.testereler = sawSounds(scene);
    });
}

void addStopwatch(LevelContext& ctx) {
    SeasonStopwatch& watch = buildSeasonStopwatch(ctx.scene());
    ctx.publish("stopwatch", watch.object());
    ctx.wire([&watch](const LevelLinks& links) {
        // A level without a hacker leaves the watch's reference unset instead of failing.
        if (Object* hacker = links.findPart("hacker")) watch.hacker = hacker->get<hacker_script>();
    });
}

Object& buildTips(PrefabContext& ctx) {
    Object& root = ctx.createRoot();
    TipController& tips = addTipPanels(ctx.scene(), root);
    ctx.wire([&tips](const LevelLinks& links) {
        // The lookup asks for stopWatch, the component that buildSeasonStopwatch adds in spring.
        // The lines after the check use the pointer, so they rely on fail not returning.
        auto* watch = links.part("stopwatch").get<stopWatch>();
        if (!watch) links.fail("expected a spring level (1 to 10): the tips hold the spring stopwatch");
        // Held until the last tip is closed, or enabled at set-up when the tips were seen before.
        watch->setEnabled(false);
        tips.sw = watch;
    });
    return root;
}

// Works from the map's file name, as there is no scene to ask for its index while a map is being
// checked.
void tipsInSpringOnly(const LevelMap& map, const MapObject& object, Problems& problems) {
    if (seasonOf(sceneIndexForFile(map.file)) != Season::Spring)
        problems.add(object, "expected tips only in a spring level (1 to 10)");
}

}  // namespace

void registerLevelFlowPrefabs(PrefabRegistry& registry) {
    registry.addFixedPart(addLevelManager);
    registry.addFixedPart(addPauseController);
    registry.addFixedPart(addStopwatch);
    registry.add("tips", PrefabGroup::Flow, buildTips, Shapes::Point);
    registry.addRule("tips", tipsInSpringOnly);
    // Counts over the whole map, which a rule for a single object cannot do: none or one passes,
    // two report "found 2". A second controller would hold the same stopwatch as the first.
    registry.addLevelRule([](const LevelMap& map, Problems& problems) {
        if (const auto n = map.objectsOfType("tips").size(); n > 1)
            problems.add("expected at most one \"tips\", found " + std::to_string(n));
    });
}

}  // namespace sr
