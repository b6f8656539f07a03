/*
 * Registers the two goal devices and the rule that a level holds exactly one, of the right sort.
 * Both builders go through placeDevice, which positions and publishes the device and leaves its
 * links to a wiring callback. There the wireOwnParts overloads fill the members that differ
 * between the device types, and bindPanel connects the completion buttons to the level manager.
 */
#include "content/prefabs/ending_prefabs.h"

#include <functional>
#include <string>

#include "content/prefabs/goal_device_prefab.h"
#include "content/prefabs/level_display.h"
#include "content/scenes/level_scenes.h"
#include "ending/completion_summary.h"
#include "ending/sonlevelozel.h"
#include "ending/teknolojikalet_scripti.h"
#include "level/levelyonetimi_script.h"
#include "level/stopwatch.h"
#include "platform/game.h"

namespace sr {

namespace {

// Scene 0 is the menu, so level numbers equal scene indices and the highest index is the last
// level.
constexpr int kFinalLevel = Game::kSceneCount - 1;
constexpr float kDeviceHalfHeight = 1.25f;  // the point marks where the device stands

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
    // The button handlers hold this Ref and test it on each press, so a press without a manager
    // does nothing.
    Ref<levelyonetimi_script> m(manager);
    // Level 12 leads to 13, level 30 to scene 0.
    const int next = sceneIndex < kFinalLevel ? sceneIndex + 1 : 0;
    const std::pair<const char*, int> targets[] = {{"retry", sceneIndex}, {"menu", 0}, {"next", next}};
    // Buttons are matched by their own name among the panel's direct children. A name that matches
    // no button is passed over silently, so renaming a button there leaves it without its action.
    for (const auto& [name, target] : targets)
        for (Object* child : panel.children())
            if (auto* button = child->get<Button>(); button && button->name == name)
                button->onPress.push_back([m, to = target] {
                    if (m) m->ileriseviye(to);
                });
}

// Turns the map point, which marks the foot, into the device's centre: a point at y = 2 gives
// 3.25.
Vec3 standingAt(const PrefabContext& ctx) { return Vec3(ctx.placed().position) + Vec3(0, kDeviceHalfHeight, 0); }

// What only the goal device takes: its star indicators, the boss display and whichever
// season's stopwatch the level has.
void wireOwnParts(teknolojikalet_scripti& device, const LevelDisplay& display, const LevelLinks& links) {
    device.yildizsil1 = display.starIndicators[0];
    device.yildizsil2 = display.starIndicators[1];
    device.yildizsil3 = display.starIndicators[2];
    device.bossImage = links.findPart("bossImage");
    Object& watch = links.part("stopwatch");
    // All three watch types are tried; those the stopwatch object does not carry come back null.
    device.sw1 = watch.get<stopWatch>();
    device.sw2 = watch.get<stopWatchAutumn>();
    device.sw3 = watch.get<stopWatchWinter>();
}

// What only the final device takes: the same parts under its own names, and the winter
// stopwatch it hides with the credits.
void wireOwnParts(sonlevelozel& device, const LevelDisplay& display, const LevelLinks& links) {
    device.yildiz1 = display.starIndicators[0];
    device.yildiz2 = display.starIndicators[1];
    device.yildiz3 = display.starIndicators[2];
    device.bossCanObject = links.findPart("bossImage");
    Object& watch = links.part("stopwatch");
    device.sw3 = watch.get<stopWatchWinter>();
    // The goal device accepts a stopwatch of any season, but this one has a member for the winter
    // watch only, so another season's level is refused here.
    if (!device.sw3) links.fail("expected a winter level (21 to 30) for the final device");
    device.stopWatchObject = watch;
}

// Shared by both devices. The type of `device` selects the wireOwnParts overload, and the type
// must also offer keepControls, `hacker` and `denemeler`.
template <class Device>
Object& placeDevice(PrefabContext& ctx, Device& device) {
    Object& root = ctx.place(device.object());
    // Set after place, so that the root ends up half its height above the point whatever position
    // place gave it.
    root.setPosition(standingAt(ctx));
    ctx.publish("goal", root);
    const int index = ctx.scene().index();
    // The device is captured by reference and must still exist when the wiring runs; the index is
    // copied.
    ctx.wire([&device, index](const LevelLinks& links) {
        const LevelDisplay& display = levelDisplay(links);
        device.keepControls(display.controls);
        device.hacker = hackerBody(links);
        wireOwnParts(device, display, links);
        // The panel is dereferenced without a test, so the device's builder must already have set
        // `denemeler`.
        bindPanel(links, *device.denemeler, index);
        if (auto* summary = device.denemeler->template get<CompletionSummary>())
            summary->stopwatch = links.part("stopwatch").template get<TextLabel>();
    });
    return root;
}

Object& buildGoal(PrefabContext& ctx) { return placeDevice(ctx, buildGoalDevice(ctx.scene(), standingAt(ctx))); }

Object& buildFinalGoal(PrefabContext& ctx) { return placeDevice(ctx, buildFinalDevice(ctx.scene(), standingAt(ctx))); }

void oneGoalDevice(const LevelMap& map, Problems& problems) {
    const int scene = sceneIndexForFile(map.file);
    const auto goals = map.objectsOfType("goal").size(), finals = map.objectsOfType("finalGoal").size();
    // The checks further down rely on the sum being 1, so a wrong count is reported alone. One
    // "goal" and one "finalGoal" together give 2 and end here.
    if (goals + finals != 1) {
        problems.add("expected exactly one goal device (\"goal\", or \"finalGoal\" in level 30), found " +
                     std::to_string(goals + finals));
        return;
    }
    // Exactly one device is left by now, so at most one of these two messages is added.
    if (scene == kFinalLevel && goals == 1)
        problems.add("expected the final device \"finalGoal\" in level 30, not \"goal\"");
    if (scene != kFinalLevel && finals == 1)
        problems.add("expected \"finalGoal\" only in level 30; this level needs a \"goal\"");
}

}  // namespace

void registerEndingPrefabs(PrefabRegistry& registry) {
    // Both types are registered for every level; which level may use which is left to the level
    // rule.
    registry.add("goal", PrefabGroup::Flow, buildGoal, Shapes::Point);
    registry.add("finalGoal", PrefabGroup::Flow, buildFinalGoal, Shapes::Point);
    registry.addLevelRule(oneGoalDevice);
}

}  // namespace sr
