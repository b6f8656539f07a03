#include "content/prefabs/ending_prefabs.h"

#include <functional>
#include <string>

#include "content/prefabs/goal_device_prefab.h"
#include "content/prefabs/level_display.h"
#include "content/scenes/level_scenes.h"
#include "ending/sonlevelozel.h"
#include "ending/teknolojikalet_scripti.h"
#include "level/levelyonetimi_script.h"
#include "level/stopwatch.h"
#include "platform/game.h"

namespace sr {

namespace {

constexpr int kFinalLevel = Game::kSceneCount - 1;
constexpr float kDeviceHalfHeight = 1.25f;  // the point marks where the device stands

const LevelDisplay& displayOf(const LevelLinks& links) {
    auto* display = links.part("display").get<LevelDisplayParts>();
    if (!display) links.fail("expected 'display' to be the level display");
    return display->parts;
}

// A level without its hacker is reported by the hacker's own rule.
Body* hackerBody(const LevelLinks& links) {
    Object* hacker = links.findPart("hacker");
    return hacker ? hacker->get<Body>() : nullptr;
}

// The completion panel's buttons go on through the level manager; after the last level
// "next" leads back to the menu.
void bindPanel(const LevelLinks& links, Object& panel, int sceneIndex) {
    auto* manager = links.part("levelManager").get<levelyonetimi_script>();
    if (!manager) links.fail("expected 'levelManager' to be the level manager");
    Ref<levelyonetimi_script> m(manager);
    const int next = sceneIndex < kFinalLevel ? sceneIndex + 1 : 0;
    const std::pair<const char*, int> targets[] = {{"retry", sceneIndex}, {"menu", 0}, {"next", next}};
    for (const auto& [name, target] : targets)
        for (Object* child : panel.children())
            if (auto* button = child->get<Button>(); button && button->name == name)
                button->onPress.push_back([m, to = target] {
                    if (m) m->ileriseviye(to);
                });
}

template <class Device>
void wireControls(Device& device, const LevelDisplay& display) {
    device.solbut = display.left;
    device.sagbut = display.right;
    device.zipbut = display.jump;
    device.elektrobut = display.shock;
    device.durbut = display.pause;
    device.muzikbut = display.music;
}

Vec3 standingAt(const PrefabContext& ctx) { return Vec3(ctx.placed().position) + Vec3(0, kDeviceHalfHeight, 0); }

Object& buildGoal(PrefabContext& ctx) {
    teknolojikalet_scripti& device = buildGoalDevice(ctx.scene(), standingAt(ctx));
    Object& root = ctx.place(device.object());
    root.setPosition(standingAt(ctx));
    ctx.publish("goal", root);
    const int index = ctx.scene().index();
    ctx.wire([&device, index](const LevelLinks& links) {
        const LevelDisplay& display = displayOf(links);
        wireControls(device, display);
        device.yildizsil1 = display.starIndicators[0];
        device.yildizsil2 = display.starIndicators[1];
        device.yildizsil3 = display.starIndicators[2];
        device.bossImage = links.findPart("bossImage");
        device.hacker = hackerBody(links);
        Object& watch = links.part("stopwatch");
        device.sw1 = watch.get<stopWatch>();
        device.sw2 = watch.get<stopWatchAutumn>();
        device.sw3 = watch.get<stopWatchWinter>();
        bindPanel(links, *device.denemeler, index);
    });
    return root;
}

Object& buildFinalGoal(PrefabContext& ctx) {
    sonlevelozel& device = buildFinalDevice(ctx.scene(), standingAt(ctx));
    Object& root = ctx.place(device.object());
    root.setPosition(standingAt(ctx));
    ctx.publish("goal", root);
    const int index = ctx.scene().index();
    ctx.wire([&device, index](const LevelLinks& links) {
        const LevelDisplay& display = displayOf(links);
        wireControls(device, display);
        device.yildiz1 = display.starIndicators[0];
        device.yildiz2 = display.starIndicators[1];
        device.yildiz3 = display.starIndicators[2];
        device.bossCanObject = links.findPart("bossImage");
        device.hacker = hackerBody(links);
        Object& watch = links.part("stopwatch");
        device.sw3 = watch.get<stopWatchWinter>();
        if (!device.sw3) links.fail("expected a winter level (21 to 30) for the final device");
        device.stopWatchObject = watch;
        bindPanel(links, *device.denemeler, index);
    });
    return root;
}

void oneGoalDevice(const LevelMap& map, Problems& problems) {
    const int scene = sceneIndexForFile(map.file);
    const auto goals = map.objectsOfType("goal").size(), finals = map.objectsOfType("finalGoal").size();
    if (goals + finals != 1) {
        problems.add("expected exactly one goal device (\"goal\", or \"finalGoal\" in level 30), found " +
                     std::to_string(goals + finals));
        return;
    }
    if (scene == kFinalLevel && goals == 1)
        problems.add("expected the final device \"finalGoal\" in level 30, not \"goal\"");
    if (scene != kFinalLevel && finals == 1)
        problems.add("expected \"finalGoal\" only in level 30; this level needs a \"goal\"");
}

}  // namespace

void registerEndingPrefabs(PrefabRegistry& registry) {
    registry.add("goal", PrefabGroup::Flow, buildGoal, Shapes::Point);
    registry.add("finalGoal", PrefabGroup::Flow, buildFinalGoal, Shapes::Point);
    registry.addLevelRule(oneGoalDevice);
}

}  // namespace sr
