/*
 * Teaches the level loader to build bosses and their arena triggers from map objects, and to check
 * how they are placed. Each builder works in two steps: it creates its own objects at once, then
 * leaves a callback with ctx.wire that connects them to the hacker, the goal, the stopwatch or
 * each other through LevelLinks. The boss's kind decides which trigger class, barrier and
 * stopwatch belong together. The placement rules read only the map and report to Problems, so they
 * need no built scene.
 */
#include "content/prefabs/arena_prefabs.h"

#include <iomanip>
#include <sstream>
#include <string>

#include "bosses/arena_trigger.h"
#include "bosses/boss_combat.h"
#include "content/art/ending_art.h"
#include "content/prefabs/boss_prefab.h"
#include "level/stopwatch.h"
#include "platform/sprite.h"
#include "player/hacker_idle.h"
#include "player/hacker_script.h"

namespace sr {

namespace {

// Below the boss's 2 and the bullet's 3 in boss_prefab.cpp, so both are drawn over the barrier.
constexpr int kBarrierOrder = 1;
constexpr float kBarrierArtHeight = 64;  // pixels of the barrier pictures

// links.fail has to leave by throwing, since the last line dereferences the pointer.
hacker_script& hackerOf(const LevelLinks& links) {
    auto* hacker = links.part("hacker").get<hacker_script>();
    if (!hacker) links.fail("expected 'hacker' to be the hacker");
    return *hacker;
}

// The returned function holds its own copy of `kind`, because it outlives the loop in
// registerBossPrefabs that makes it.
PrefabRegistry::Build bossBuilder(BossKind kind) {
    return [kind](PrefabContext& ctx) -> Object& {
        const float body = ctx.props().number("bodyDamage");
        const float shock = ctx.props().number("shockDamage");
        BossParts parts = buildBoss(ctx.scene(), kind, Vec3(ctx.placed().position), body, shock);
        // buildBoss puts the root 2 units above the placed point, which marks the feet: a point at
        // y = 3 gives a centre at y = 5. The centre is kept here and set again after ctx.place, so
        // that placing cannot drop the boss to its feet.
        const Vec3 centre = parts.root->position();
        Object& root = ctx.place(*parts.root);
        root.setPosition(centre);
        ctx.publish("bossImage", *parts.display);
        // `parts` is captured by value, as the local is gone when the callback runs.
        ctx.wire([parts](const LevelLinks& links) { connectBoss(parts, hackerOf(links), links.part("goal")); });
        return root;
    };
}

// The stopwatch of the level's season, as the kind's trigger holds it.
void connectStopwatch(ArenaTrigger& trigger, Object& watch, const BossKindInfo& info, const LevelLinks& links) {
    // Each trigger class takes its own season's stopwatch type. The assignment yields an empty
    // reference when `watch` lacks that component, so `matches` stays false for a boss in the
    // wrong season, such as a soldier in a spring level.
    bool matches = false;
    if (auto* t = dynamic_cast<bossTrigger*>(&trigger)) matches = static_cast<bool>(t->sw = watch.get<stopWatch>());
    if (auto* t = dynamic_cast<soldierTrigger*>(&trigger))
        matches = static_cast<bool>(t->sw = watch.get<stopWatchAutumn>());
    if (auto* t = dynamic_cast<sovalyeTrigger*>(&trigger))
        matches = static_cast<bool>(t->sw = watch.get<stopWatchWinter>());
    if (!matches) {
        // Indexed by Season, so the texts must keep the order of that enum.
        const char* const levels[] = {"a spring level (1 to 10)", "an autumn level (11 to 20)",
                                      "a winter level (21 to 30)"};
        links.fail("expected " + std::string(levels[static_cast<int>(info.season)]) + " for the " +
                   std::string(info.type) + "'s arena");
    }
    trigger.swText = watch.get<TextLabel>();
}

// Hidden until the trigger fires. It shows the kind's barrier picture over its rectangle, one
// solid piece, unless its terrain draws it as a block of its own (stones, framed): spikes and
// logs would stand as a stack of loose tiles.
void connectBarrier(ArenaTrigger& trigger, Object& barrier, const MapObject& placed, const BossKindInfo& info) {
    // A drawer together with children means the terrain has drawn the block itself, and its look
    // is left alone. In the other cases one picture replaces it, scaled by height: a rectangle 4
    // units tall gives 4 / 64 = 0.0625 units per pixel.
    auto* drawer = barrier.get<SpriteDrawer>();
    if (!drawer || barrier.children().empty()) {
        if (!drawer) drawer = &barrier.add<SpriteDrawer>();
        drawer->sprite = ending_art::barrier(std::string(info.barrierArt));
        drawer->tileArea = {};
        drawer->sortingOrder = kBarrierOrder;
        drawer->unitsPerPixel = placed.size.y / kBarrierArtHeight;
    }
    barrier.setActive(false);
    // The field has a different name in each trigger class, so the cast finds the one to fill.
    if (auto* t = dynamic_cast<bossTrigger*>(&trigger)) t->kutuk1 = barrier;
    if (auto* t = dynamic_cast<soldierTrigger*>(&trigger)) t->dikenler = barrier;
    if (auto* t = dynamic_cast<sovalyeTrigger*>(&trigger)) t->taslar = barrier;
}

Object& buildArena(PrefabContext& ctx) {
    // Both references are checked against the map, not the scene, so the boss and the barrier need
    // not be built before the arena.
    const MapRef bossRef = ctx.props().reference("boss");
    const MapRef barrierRef = ctx.props().reference("barrier");
    const MapObject* bossPlaced = ctx.map().object(bossRef);
    const BossKindInfo* info = bossPlaced ? bossKindOfType(bossPlaced->type) : nullptr;
    // A reference that finds nothing and one that finds another type both end here, as `info` is
    // null in both cases.
    if (!info) ctx.fail("expected 'boss' to name a \"goblin\", \"soldier\" or \"knight\"");
    const MapObject* barrierPlaced = ctx.map().object(barrierRef);
    if (!barrierPlaced || barrierPlaced->type != info->barrierTag || barrierPlaced->shape != MapShape::Rectangle)
        ctx.fail("expected 'barrier' to name a \"" + std::string(info->barrierTag) + "\" rectangle, the " +
                 std::string(info->type) + "'s barrier");

    ArenaTrigger& trigger = buildArenaTrigger(ctx.scene(), info->kind, ctx.placed().position, ctx.placed().size);
    Object& root = ctx.place(trigger.object());
    // A copy, so that the callback does not depend on the map's own object. `info` may stay a
    // pointer, because it points into the static table of boss kinds.
    const MapObject barrierCopy = *barrierPlaced;
    ctx.wire([&trigger, info, bossRef, barrierRef, barrierCopy](const LevelLinks& links) {
        trigger.boss = links.object(bossRef);
        connectBarrier(trigger, links.object(barrierRef), barrierCopy, *info);
        hacker_script& hacker = hackerOf(links);
        trigger.hackerScript = hacker;
        trigger.hackerIdleScript = hacker.object().get<hackerIdle>();
        trigger.hacker = hacker.object().get<Body>();
        connectStopwatch(trigger, links.part("stopwatch"), *info, links);
    });
    return root;
}

// 272.24, 243.5501, 318.18.
std::string decimal(float v) {
    // Seven significant digits hide the rounding of a float: 318.18f prints as 318.18, where
    // std::to_string would give 318.179993. Trailing zeros are dropped too.
    std::ostringstream out;
    out << std::setprecision(7) << v;
    return out.str();
}

// The intro walks the boss in from the right until it crosses its line.
PrefabRegistry::ObjectRule rightOfStopLine(const BossKindInfo& info) {
    // Captures `info` by reference, so it must be an entry of the static table, as bossKind
    // returns. A boss exactly on the line is reported as well.
    return [&info](const LevelMap&, const MapObject& object, Problems& problems) {
        if (object.position.x <= info.stopLine)
            problems.add(object, "expected the " + std::string(info.type) + " right of its stop line x = " +
                                     decimal(info.stopLine) + ", where its intro stops walking in");
    };
}

// Compares the trigger's right edge with the boss's point: an edge at 205 is reported for a boss
// at 205 and passes for one at 206. A missing property or a reference that finds nothing is
// skipped here.
void arenaLeftOfBoss(const LevelMap& map, const MapObject& object, Problems& problems) {
    const MapProperty* p = object.property("boss");
    const auto* ref = p ? std::get_if<MapRef>(&p->value) : nullptr;
    const MapObject* boss = ref ? map.object(*ref) : nullptr;
    if (boss && object.bounds().max.x >= boss->position.x)
        problems.add(object, "expected the arena trigger left of its boss");
}

void oneArenaPerBoss(const LevelMap& map, Problems& problems) {
    for (const char* type : {"goblin", "soldier", "knight"})
        for (const MapObject* boss : map.objectsOfType(type)) {
            // Counted for each boss by object id, so two bosses of one type are kept apart. Both 0
            // and 2 arenas are reported, on the boss.
            int arenas = 0;
            for (const MapObject* arena : map.objectsOfType("arena")) {
                const MapProperty* p = arena->property("boss");
                const auto* ref = p ? std::get_if<MapRef>(&p->value) : nullptr;
                if (ref && ref->id == boss->id) ++arenas;
            }
            if (arenas != 1)
                problems.add(*boss, "expected exactly one \"arena\" naming this boss, found " + std::to_string(arenas));
        }
}

}  // namespace

void registerBossPrefabs(PrefabRegistry& registry) {
    for (BossKind kind : {BossKind::Goblin, BossKind::Soldier, BossKind::Knight}) {
        const BossKindInfo& info = bossKind(kind);
        // The kind's table supplies the defaults, for the goblin 0.25 and 0.125, so a map object
        // states damage only to differ from them.
        registry.add(
            std::string(info.type), PrefabGroup::Enemy, bossBuilder(kind), Shapes::Point,
            {property::number("bodyDamage", info.bodyDamage), property::number("shockDamage", info.shockDamage)});
        registry.addRule(info.type, rightOfStopLine(info));
    }
    registry.add("arena", PrefabGroup::Flow, buildArena, Shapes::Rectangle,
                 {property::reference("boss"), property::reference("barrier")});
    registry.addRule("arena", arenaLeftOfBoss);
    // A rule for the whole level, since a boss without an arena cannot be noticed by looking at
    // arenas one at a time.
    registry.addLevelRule(oneArenaPerBoss);
}

}  // namespace sr
