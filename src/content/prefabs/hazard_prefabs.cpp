#include "content/prefabs/hazard_prefabs.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <variant>

#include "content/art/sprite_names.h"
#include "content/map/camera_view.h"
#include "content/map/level_rules.h"
#include "content/map/map_shapes.h"
#include "content/prefabs/terrain_look.h"
#include "content/prefabs/terrain_prefabs.h"
#include "core/tags.h"
#include "hazards/movers.h"
#include "hazards/route_trace.h"
#include "hazards/spikes.h"
#include "hazards/su_script.h"
#include "hazards/waypoint_route.h"
#include "level/durdevam.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/sprite.h"
#include "platform/time.h"
#include "player/hacker_script.h"

namespace sr {

namespace {

constexpr Vec2 kPlatformSize{3, 0.75f};
constexpr Vec2 kLiftSize{2, 0.75f};
constexpr float kSawDiameter = 1.8f;
// The snowball's drawing is 24 x 14 px at 1/32 unit a pixel, stretched by its scale of
// 1.5 x 2.5 into a ball about 1.1 across. Its collider is that ball: a box would dig its
// corners into the ground it rolls along as it spins.
constexpr float kSnowballUnitsPerPixel = 0.0313f;
constexpr float kSnowballDiameter = 1.1f;
constexpr Vec2 kFallingSpikeBox{0.5f, 1};
// How deep a mover may reach into solid terrain and still count as resting against it.
constexpr float kTouching = 0.02f;

struct MoverLook {
    const char* name;
    std::string_view tag;
};

MoverLook lookOf(MoverKind kind) {
    switch (kind) {
        case MoverKind::Platform: return {"hareketliyer", tags::hareketli_yer};
        case MoverKind::Lift: return {"yukariassahareketliyer", tags::yahareketliyer};
        case MoverKind::Saw: return {"cilgintestere", tags::dusman_obje};
        case MoverKind::Snowball: return {"karkursun", tags::dusman_obje};
    }
    return {"mover", tags::Untagged};
}

WaypointMover& addMover(Scene& scene, Object& o, MoverKind kind) {
    auto& drawer = o.add<SpriteDrawer>();
    switch (kind) {
        case MoverKind::Platform:
            drawer.sprite = {sprite_names::terrain(scene.index(), "platform")};
            o.add<BoxCollider>(kPlatformSize);
            return o.add<hareketliyer_script>();
        case MoverKind::Lift:
            drawer.sprite = {sprite_names::terrain(scene.index(), "lift")};
            o.add<BoxCollider>(kLiftSize);
            return o.add<yukariassahareketliyer>();
        case MoverKind::Saw: {
            drawer.sprite = {"hazard/saw"};
            o.add<CapsuleCollider>(Vec2{kSawDiameter, kSawDiameter});
            auto& sound = o.add<AudioSource>();
            sound.clip = {"saw"};
            // The volume a resume gives it, so the saw sounds the same before and after a pause.
            sound.volume = durdevam::kSawVolume;
            sound.loop = true;
            sound.playOnStart = true;
            return o.add<cilgintestere_script>();
        }
        case MoverKind::Snowball: {
            drawer.sprite = {"hazard/snowball"};
            drawer.unitsPerPixel = kSnowballUnitsPerPixel;
            o.setLocalScale(movers::snowball.backScale);
            const Vec3 scale = movers::snowball.backScale;
            o.add<CapsuleCollider>(Vec2{kSnowballDiameter / scale.x, kSnowballDiameter / scale.y});
            o.add<AudioSource>().clip = {"snowball"};
            o.add<kursunses>();
            return o.add<karkursun>();
        }
    }
    throw std::logic_error("unknown mover kind");
}

std::vector<Vec2> outlineOf(const MapObject& placed) {
    if (placed.shape == MapShape::Polygon) return placed.outline;
    const Vec2 h = placed.size * 0.5f;
    return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
}

Object& buildSpikes(PrefabContext& ctx) {
    Object& root = ctx.createRoot();
    root.tag = std::string(tags::diken);
    root.add<Body>(BodyType::Static);
    root.add<PolygonCollider>(outlineOf(ctx.placed())).setTrigger(true);
    auto& drawer = root.add<SpriteDrawer>();
    drawer.sprite = {"hazard/spikes"};
    if (ctx.placed().shape == MapShape::Rectangle) drawer.tileArea = ctx.placed().size;
    root.add<diken_script>();
    return root;
}

Object& buildWater(PrefabContext& ctx) {
    Object& root = buildTerrain(ctx, false);
    auto& water = root.add<su_script>();
    water.animkareleri.sprites = sprite_names::frames(sprite_names::terrain(ctx.scene().index(), "water"), 4);
    water.surface = dressWater(ctx, root);
    root.add<AudioSource>().clip = {"splash"};
    return root;
}

const MoverTraits& traitsOf(MoverKind kind) {
    switch (kind) {
        case MoverKind::Platform: return movers::platform;
        case MoverKind::Lift: return movers::lift;
        case MoverKind::Saw: return movers::saw;
        case MoverKind::Snowball: return movers::snowball;
    }
    throw std::logic_error("unknown mover kind");
}

// Every mover's collider is solid: the platforms carry the hacker, and the hacker's damage
// rules listen for solid contacts with saws and snowballs. Spinning ones are round.
ColliderShape colliderOf(MoverKind kind) {
    switch (kind) {
        case MoverKind::Platform: return {ColliderShape::Kind::Box, kPlatformSize * 0.5f};
        case MoverKind::Lift: return {ColliderShape::Kind::Box, kLiftSize * 0.5f};
        case MoverKind::Saw: return {ColliderShape::Kind::Disc, {kSawDiameter / 2, 0}};
        case MoverKind::Snowball: return {ColliderShape::Kind::Disc, {kSnowballDiameter / 2, 0}};
    }
    throw std::logic_error("unknown mover kind");
}

// Map objects whose colliders a mover's driven body collides with and is pushed out of.
bool solidInTheWay(const MapObject& object) {
    return isSolidTerrain(object) || object.type == tags::su || object.type == "zipla_polis";
}

bool boxesMeet(WorldBox a, WorldBox b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// How far a mover travels on the route the checker traces: to its first waypoint, then out to
// the last and back, twice.
float tracedLength(Vec2 start, const std::vector<Vec2>& waypoints) {
    float legs = 0;
    for (std::size_t i = 1; i < waypoints.size(); ++i) legs += (waypoints[i] - waypoints[i - 1]).length();
    return (waypoints.front() - start).length() + 4 * legs;
}

// The positions of a mover's waypoints "nokta1", "nokta2", ... in order; none when one of them
// is not an object of the map (the reader has said what is wrong with it).
std::vector<Vec2> routeOf(const LevelMap& map, const MapObject& mover) {
    std::vector<Vec2> waypoints;
    for (int i = 1;; ++i) {
        const MapProperty* p = mover.property("nokta" + std::to_string(i));
        if (!p) return waypoints;
        const auto* ref = std::get_if<MapRef>(&p->value);
        const MapObject* waypoint = ref ? map.object(*ref) : nullptr;
        if (!waypoint) return {};
        waypoints.push_back(waypoint->position);
    }
}

// A platform carries its rider left on its first leg (a lift down) and turns the carry round
// at every arrival, whatever way it really goes; a route that starts the other way would carry
// the rider against it. A first waypoint within reach of the start is reached on the first
// step, which turns the carry round already, so then the leg after it counts.
PrefabRegistry::ObjectRule startsTheWayItCarries(MoverKind kind) {
    return [kind](const LevelMap& map, const MapObject& mover, Problems& problems) {
        const std::vector<Vec2> waypoints = routeOf(map, mover);
        if (waypoints.size() < 2) return;
        const bool reachedAtOnce = (waypoints[0] - mover.position).length() <= WaypointRoute::kArrival;
        const Vec2 leg = reachedAtOnce ? waypoints[1] - waypoints[0] : waypoints[0] - mover.position;
        const bool lift = kind == MoverKind::Lift;
        const float along = lift ? leg.y : leg.x;
        const bool firstWay = !reachedAtOnce;  // left (down) before the first arrival
        if (firstWay ? along <= 0 : along >= 0) return;
        const char* what = lift ? "lift" : "platform";
        const char* runs = lift ? (along > 0 ? "up" : "down") : (along > 0 ? "right" : "left");
        const char* way = lift ? (firstWay ? "down" : "up") : (firstWay ? "left" : "right");
        problems.add(mover, "at " + pointText(mover.position) + ": its first leg runs " + runs +
                                ", to its waypoint \"nokta" + (reachedAtOnce ? "2" : "1") + "\"; expected it to run " +
                                way + ", the way a " + what +
                                " first carries the hacker (the carry turns round at every arrival, whatever way the " +
                                what + " goes)");
    };
}

// About fifty times the longest route of the shipped levels (85): a longer one is a mistake, and tracing
// it step by step would take the checker (and so every load) seconds.
constexpr float kLongestTracedRoute = 4000;

// A mover overlapping solid terrain is pushed out of it by the physics on every step, which
// bumps whoever rides it; resting against terrain is fine.
PrefabRegistry::ObjectRule clearOfSolidTerrain(MoverKind kind) {
    return [kind](const LevelMap& map, const MapObject& mover, Problems& problems) {
        const std::vector<Vec2> waypoints = routeOf(map, mover);
        if (waypoints.size() < 2) return;
        if (const float travelled = tracedLength(mover.position, waypoints); travelled > kLongestTracedRoute) {
            problems.add(mover, "at " + pointText(mover.position) + ": its route runs " + lengthText(travelled) +
                                    " to its first waypoint and twice out and back; expected at most " +
                                    lengthText(kLongestTracedRoute));
            return;
        }
        const std::vector<Vec2> trace = traceRoute(mover.position, waypoints, traitsOf(kind), Time().fixedDelta());
        const ColliderShape shape = colliderOf(kind);
        const Vec2 reach = shape.kind == ColliderShape::Kind::Disc ? Vec2{shape.half.x, shape.half.x} : shape.half;
        // Boxes around runs of steps, so that each terrain object is tested only where the route passes it.
        constexpr std::size_t kRun = 64;
        std::vector<WorldBox> runs;
        for (std::size_t i = 0; i < trace.size(); ++i) {
            if (i % kRun == 0) runs.push_back({trace[i] - reach, trace[i] + reach});
            WorldBox& run = runs.back();
            run.min = {std::min(run.min.x, trace[i].x - reach.x), std::min(run.min.y, trace[i].y - reach.y)};
            run.max = {std::max(run.max.x, trace[i].x + reach.x), std::max(run.max.y, trace[i].y + reach.y)};
        }
        WorldBox swept = runs.front();
        for (const WorldBox& run : runs) {
            swept.min = {std::min(swept.min.x, run.min.x), std::min(swept.min.y, run.min.y)};
            swept.max = {std::max(swept.max.x, run.max.x), std::max(swept.max.y, run.max.y)};
        }
        for (const MapObject& terrain : map.objects) {
            if (!solidInTheWay(terrain)) continue;
            const WorldBox bounds = terrain.bounds();
            if (!boxesMeet(swept, bounds)) continue;
            const std::vector<Vec2> outline = terrain.worldOutline();
            float deepest = 0;
            Vec2 where;
            for (std::size_t r = 0; r < runs.size(); ++r) {
                if (!boxesMeet(runs[r], bounds)) continue;
                for (std::size_t i = r * kRun; i < std::min(trace.size(), (r + 1) * kRun); ++i) {
                    const Vec2 at = trace[i];
                    if (!overlapsBy(shape, at, outline, kTouching)) continue;
                    const float depth = reachInto(shape, at, outline);
                    if (depth > deepest) deepest = depth, where = at;
                }
            }
            if (deepest > 0)
                problems.add(
                    mover,
                    "at " + pointText(mover.position) + ": its collider overlaps \"" + terrain.type + "\" " +
                        describe(terrain) + " by " + lengthText(deepest) +
                        (deepest >= smallerHalf(shape) ? " or more" : "") + " at " + pointText(where) +
                        " on its route; expected a mover to stay clear of solid terrain (resting against it is fine)");
        }
    };
}

// A platform or lift carries the hacker as high as its top rises on its route: the camera
// must show him there with room above for a jump.
PrefabRegistry::ObjectRule carriesInView(MoverKind kind) {
    return [kind](const LevelMap& map, const MapObject& mover, Problems& problems) {
        const std::vector<Vec2> waypoints = routeOf(map, mover);
        if (waypoints.size() < 2 || tracedLength(mover.position, waypoints) > kLongestTracedRoute) return;
        float highest = mover.position.y;
        for (const Vec2 at : traceRoute(mover.position, waypoints, traitsOf(kind), Time().fixedDelta()))
            highest = std::max(highest, at.y);
        const float top = highest + colliderOf(kind).half.y;
        if (const auto problem = camera_view::standingProblem(top, rules::cameraOffsetY(map)))
            problems.add(mover, "at " + pointText(mover.position) + ": its top rises to y " + lengthText(top) +
                                    " on its route and " + problem->text);
    };
}

// A falling spike goes only on touching the hacker or "yer" ground; anything else it falls through.
void groundBelowLauncher(const LevelMap& map, const MapObject& launcher, Problems& problems) {
    const Vec2 drop = launcher.position + zdikenatan::kDropOffset.xy();
    const Vec2 spikeHalf{kFallingSpikeBox.x * zdikenatan::kSpikeScale.x / 2,
                         -kFallingSpikeBox.y * zdikenatan::kSpikeScale.y / 2};
    const std::vector<const MapObject*> grounds = map.objectsOfType(tags::yer);
    float lowest = drop.y - spikeHalf.y;
    for (const MapObject* ground : grounds) lowest = std::min(lowest, ground->bounds().min.y);
    const float top = drop.y + spikeHalf.y, bottom = lowest - 1;
    const ColliderShape fall{ColliderShape::Kind::Box, {spikeHalf.x, (top - bottom) / 2}};
    const Vec2 middle{drop.x, (top + bottom) / 2};
    for (const MapObject* ground : grounds)
        if (overlapsBy(fall, middle, ground->worldOutline(), kTouching)) return;
    problems.add(
        launcher,
        "at " + pointText(launcher.position) +
            ": expected \"yer\" ground below it to take its spikes, which fall through water and everything else");
}

void registerMover(PrefabRegistry& registry, MoverKind kind) {
    const std::string type = lookOf(kind).name;
    registry.add(type, PrefabGroup::Mover,
                 [kind](PrefabContext& ctx) -> Object& {
                     const std::vector<MapRef> route = ctx.props().references("nokta");
                     WaypointMover& mover = buildMover(ctx.scene(), kind, Vec3(ctx.placed().position), {});
                     ctx.place(mover.object());
                     ctx.wire([&mover, route](const LevelLinks& links) {
                         Scene& scene = mover.scene();
                         for (std::size_t i = 0; i < route.size(); ++i)
                             scene.create("nokta" + std::to_string(i + 1), &mover.object())
                                 .setPosition(links.object(route[i]).position());
                         Object* hacker = links.findPart("hacker");
                         connectMover(mover, hacker ? hacker->get<hacker_script>() : nullptr);
                     });
                     return mover.object();
                 },
                 Shapes::Point, {property::references("nokta", 2)});
    registry.addRule(type, rules::atLeastReferences("nokta", 2));
    registry.addRule(type, clearOfSolidTerrain(kind));
    if (kind == MoverKind::Platform || kind == MoverKind::Lift) {
        registry.addRule(type, startsTheWayItCarries(kind));
        registry.addRule(type, carriesInView(kind));
    }
}

}  // namespace

WaypointMover& buildMover(Scene& scene, MoverKind kind, Vec3 at, const std::vector<Vec3>& route) {
    const MoverLook look = lookOf(kind);
    Object& o = scene.create(look.name);
    o.tag = std::string(look.tag);
    o.setPosition(at);
    WaypointMover& mover = addMover(scene, o, kind);
    for (std::size_t i = 0; i < route.size(); ++i)
        scene.create("nokta" + std::to_string(i + 1), &o).setPosition(route[i]);
    return mover;
}

void connectMover(WaypointMover& mover, hacker_script* hacker) {
    if (auto* snowball = dynamic_cast<karkursun*>(&mover)) {
        snowball->script = hacker;
        snowball->hacker = hacker ? &hacker->object() : nullptr;
    }
}

Template fallingSpike() {
    return {[](Scene& scene) -> Object& {
        Object& o = scene.create("zdiken");
        o.tag = std::string(tags::diken);
        o.add<SpriteDrawer>().sprite = {"hazard/falling_spike"};
        o.add<Body>(BodyType::Dynamic);
        o.add<BoxCollider>(kFallingSpikeBox).setTrigger(true);
        o.add<zhareketlidiken>();
        return o;
    }};
}

Object& buildSpikeLauncher(Scene& scene, Vec3 at) {
    Object& o = scene.create("zdikenatan");
    o.setPosition(at);
    o.add<SpriteDrawer>().sprite = {"hazard/launcher"};
    o.add<zdikenatan>().diken = fallingSpike();
    return o;
}

void registerHazardPrefabs(PrefabRegistry& registry) {
    registry.add(
        "nokta", PrefabGroup::Mover, [](PrefabContext& ctx) -> Object& { return ctx.createRoot(); }, Shapes::Point);
    for (MoverKind kind : {MoverKind::Platform, MoverKind::Lift, MoverKind::Saw, MoverKind::Snowball})
        registerMover(registry, kind);
    registry.add(
        "zdikenatan", PrefabGroup::Hazard,
        [](PrefabContext& ctx) -> Object& {
            return ctx.place(buildSpikeLauncher(ctx.scene(), Vec3(ctx.placed().position)));
        },
        Shapes::Point);
    registry.addRule("zdikenatan", groundBelowLauncher);
    registry.add(std::string(tags::diken), PrefabGroup::Hazard, buildSpikes, Shapes::RectangleOrPolygon);
    registry.add(std::string(tags::su), PrefabGroup::Hazard, buildWater, Shapes::RectangleOrPolygon);
    registry.addRule(tags::su, rules::fillBelowLowestView());
}

}  // namespace sr
