/*
 * Builds the moving platforms, lifts, saws and snowballs, the spikes, the water and the launcher
 * of falling spikes, and registers their map types. A mover placed by a map is first built without
 * a route; its waypoints and its link to the hacker follow in a wiring callback, where other map
 * objects can be looked up. Code that calls buildMover directly passes the route at once and uses
 * connectMover for the hacker.
 */
#include "content/hazard_prefabs.h"

#include <stdexcept>
#include <string>

#include "content/level_rules.h"
#include "content/sprite_names.h"
#include "content/terrain_prefabs.h"
#include "core/tags.h"
#include "hazards/movers.h"
#include "hazards/spikes.h"
#include "hazards/su_script.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/sprite.h"
#include "player/hacker_script.h"

namespace sr {

namespace {

// This sets the collider only; the drawn size comes from the sprite, so the two have to be kept in
// step.
constexpr Vec2 kPlatformSize{3, 0.75f};
constexpr Vec2 kLiftSize{2, 0.75f};
constexpr float kSawDiameter = 1.8f;
// The snowball's drawing is 24 x 14 px at 1/32 unit a pixel, stretched by its scale of
// 1.5 x 2.5 into a ball about 1.1 across.
constexpr float kSnowballUnitsPerPixel = 0.0313f;
// Matches the unscaled drawing: 24 x 14 px at 0.0313 is about 0.75 x 0.44. The scale is set on the
// object that carries both drawing and box.
constexpr Vec2 kSnowballBox{0.75f, 0.44f};
constexpr Vec2 kFallingSpikeBox{0.5f, 1};

// The name serves twice, as the name of the created object and as the map type under which the
// mover is registered.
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
    // Reached only by a value that is none of the enumerators; addMover throws for the same value.
    return {"mover", tags::Untagged};
}

// Adds the drawing, the collider and the script that belong to the kind, and returns the script as
// its common base so that callers can treat the four kinds alike.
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
            return o.add<__yukariassahareketliyer>();
        case MoverKind::Saw: {
            drawer.sprite = {"hazard/saw"};
            // A capsule as wide as it is high is a circle, here 1.8 across.
            o.add<CapsuleCollider>(Vec2{kSawDiameter, kSawDiameter});
            auto& sound = o.add<AudioSource>();
            sound.clip = {"saw"};
            sound.loop = true;
            sound.playOnStart = true;
            return o.add<cilgintestere_script>();
        }
        case MoverKind::Snowball: {
            drawer.sprite = {"hazard/snowball"};
            drawer.unitsPerPixel = kSnowballUnitsPerPixel;
            o.setLocalScale(movers::snowball.backScale);
            o.add<BoxCollider>(kSnowballBox);
            // Unlike the saw's sound, this clip is neither looped nor started with the object.
            o.add<AudioSource>().clip = {"snowball"};
            o.add<kursunses>();
            return o.add<karkursun>();
        }
    }
    throw std::logic_error("unknown mover kind");
}

// Corners relative to the object's position, before rotation, which is also how MapObject::bounds
// reads a polygon's outline. A 4 x 2 rectangle gives (-2, -1), (2, -1), (2, 1) and (-2, 1).
std::vector<Vec2> outlineOf(const MapObject& placed) {
    if (placed.shape == MapShape::Polygon) return placed.outline;
    const Vec2 h = placed.size * 0.5f;
    return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
}

Object& buildSpikes(PrefabContext& ctx) {
    Object& root = ctx.createRoot();
    root.tag = std::string(tags::diken);
    root.add<Body>(BodyType::Static);
    // A trigger reports the overlap without blocking, so the hacker is not held up by the spikes
    // as by a wall.
    root.add<PolygonCollider>(outlineOf(ctx.placed())).setTrigger(true);
    auto& drawer = root.add<SpriteDrawer>();
    drawer.sprite = {"hazard/spikes"};
    // Only a rectangle has a size to tile the picture over; for a polygon the drawer keeps its
    // default area.
    if (ctx.placed().shape == MapShape::Rectangle) drawer.tileArea = ctx.placed().size;
    root.add<diken_script>();
    return root;
}

Object& buildWater(PrefabContext& ctx) {
    Object& root = buildTerrain(ctx, false);
    auto& water = root.add<su_script>();
    // In a spring scene these are "terrain/spring/water/0" to "terrain/spring/water/3".
    water.animkareleri.sprites = sprite_names::frames(sprite_names::terrain(ctx.scene().index(), "water"), 4);
    auto& drawer = root.add<SpriteDrawer>();
    if (ctx.placed().shape == MapShape::Rectangle) drawer.tileArea = ctx.placed().size;
    // Has to come after the frames are filled in, since the pose is taken from them.
    water.animkareleri.showPose(drawer);
    root.add<AudioSource>().clip = {"splash"};
    return root;
}

// The factory outlives this call, so it captures the kind by value.
void registerMover(PrefabRegistry& registry, MoverKind kind) {
    const std::string type = lookOf(kind).name;
    registry.add(
        type,
        [kind](PrefabContext& ctx) -> Object& {
            // Only the references are read here. The callback keeps its own copy of them, because
            // this function has returned by the time they are resolved.
            const std::vector<MapRef> route = ctx.props().references("nokta");
            // The route is left empty on purpose: the waypoints' positions are not looked up until
            // the wiring below.
            WaypointMover& mover = buildMover(ctx.scene(), kind, Vec3(ctx.placed().position), {});
            ctx.place(mover.object());
            ctx.wire([&mover, route](const LevelLinks& links) {
                Scene& scene = mover.scene();
                // Waypoints become children "nokta1", "nokta2" and so on, in the order of the
                // map's references and with the same names that buildMover uses.
                for (std::size_t i = 0; i < route.size(); ++i)
                    scene.create("nokta" + std::to_string(i + 1), &mover.object()).setPosition(links.object(route[i]).position());
                // A level without a hacker is allowed for: the part is then null and null is
                // passed on.
                Object* hacker = links.findPart("hacker");
                connectMover(mover, hacker ? hacker->get<hacker_script>() : nullptr);
            });
            return mover.object();
        },
        Shapes::Point);
    // A mover needs two ends to travel between, so a map has to give it at least two references.
    registry.addRule(type, rules::atLeastReferences("nokta", 2));
}

}  // namespace

WaypointMover& buildMover(Scene& scene, MoverKind kind, Vec3 at, const std::vector<Vec3>& route) {
    const MoverLook look = lookOf(kind);
    Object& o = scene.create(look.name);
    o.tag = std::string(look.tag);
    o.setPosition(at);
    WaypointMover& mover = addMover(scene, o, kind);
    for (std::size_t i = 0; i < route.size(); ++i) scene.create("nokta" + std::to_string(i + 1), &o).setPosition(route[i]);
    return mover;
}

// Only the snowball needs the hacker. For other movers the cast gives null and nothing happens; a
// null hacker clears both of the snowball's links together.
void connectMover(WaypointMover& mover, hacker_script* hacker) {
    if (auto* snowball = dynamic_cast<karkursun*>(&mover)) {
        snowball->script = hacker;
        snowball->hacker = hacker ? &hacker->object() : nullptr;
    }
}

// Returns a recipe, not an object: each run of the function creates a new spike. No position is
// set, so that is left to whoever creates it. The tag is the one the fixed spikes carry, so code
// that checks tags treats both alike.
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
    // A waypoint is a bare object that serves only as a position for movers to refer to.
    registry.add("nokta", [](PrefabContext& ctx) -> Object& { return ctx.createRoot(); }, Shapes::Point);
    for (MoverKind kind : {MoverKind::Platform, MoverKind::Lift, MoverKind::Saw, MoverKind::Snowball})
        registerMover(registry, kind);
    registry.add(
        "zdikenatan",
        [](PrefabContext& ctx) -> Object& { return ctx.place(buildSpikeLauncher(ctx.scene(), Vec3(ctx.placed().position))); },
        Shapes::Point);
    registry.add(std::string(tags::diken), buildSpikes, Shapes::RectangleOrPolygon);
    registry.add(std::string(tags::su), buildWater, Shapes::RectangleOrPolygon);
}

}  // namespace sr
