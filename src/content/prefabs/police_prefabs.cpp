/*
 * Builds police chases and the map objects that go with them: the triggers that start a chase, the
 * logs in its way and the triggers that switch a collider on. Builders first create objects and
 * set what belongs to them; wiring callbacks then connect objects that may be built in any order.
 * A PoliceChase carries the references between the two steps, and a copy on the chaser's root lets
 * the caller find the fogs. The public build and connect functions do the same for a scene without
 * a map.
 */
#include "content/prefabs/police_prefabs.h"

#include <string>

#include "camera/fog.h"
#include "content/art/sprite_names.h"
#include "content/map/level_rules.h"
#include "content/prefabs/effect_prefabs.h"
#include "content/prefabs/level_display.h"
#include "content/prefabs/ui_pieces.h"
#include "core/tags.h"
#include "enemies/polis_script.h"
#include "level/levelyonetimi_script.h"
#include "level/stopwatch.h"
#include "platform/canvas.h"
#include "platform/graphics.h"
#include "platform/physics.h"
#include "platform/sprite.h"
#include "player/hacker_script.h"

namespace sr {

namespace {

using sprite_names::frames;

// Like the hacker's body, so that the two run and jump alike.
constexpr float kMass = 4;
constexpr float kGravityScale = 2.87f;
constexpr Vec2 kBodySize{1.4f, 3.0f};
// The chaser's object is scaled by kSize, so the picture is enlarged by the inverse beforehand: at
// a scale of 0.4 this is 0.15625, which comes out as 0.0625 world units per pixel.
constexpr float kUnitsPerPixel = 0.0625f / polis_script::kSize;
constexpr int kPoliceOrder = 2;
constexpr int kFogOrder = 0;  // over the terrain, behind the hacker and the chaser
constexpr Vec2 kFogOffsets[2] = {{-4, 0.8f}, {-9, 1.6f}};
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 0};
constexpr int kPanelOrder = 30;
constexpr Vec2 kPanelArt{154, 116};
// The busted sign, shown first, stays on and becomes the panel's title: the panel comes up with
// its header under the sign.
constexpr float kSignY = 180;
// The sign is placed from the canvas top and the panel from its middle, so half the canvas height
// is taken off: on a canvas 720 high, 180 from the top is -180 from the middle. Half the panel's
// height then leads from its top edge to its centre, and kHeaderMiddle lifts it until the header
// lies under the sign.
constexpr float kPanelY =
    kSignY - static_cast<float>(kCanvasHeight) / 2 + kPanelArt.y * ui::kArtPixel / 2 - ui::kHeaderMiddle;

// The arm reaching forward at chest height, in world units from the chaser's centre.
std::vector<Vec2> armOutline() {
    const std::vector<Vec2> world{{0.5f, 0.1f}, {1.25f, 0.3f}, {1.25f, 0.7f}, {0.5f, 0.8f}};
    std::vector<Vec2> local;
    // The object's scale applies to its colliders too, so each corner is divided by it: at 0.4, x
    // 1.25 is stored as 3.125 and reaches 1.25 in the world again.
    for (Vec2 p : world) local.push_back(p * (1 / polis_script::kSize));
    return local;
}

// Makes one fog, switched off. Its picture and its smoke share one sorting order, so both stay
// behind the chaser. The sis component has no hacker to follow until connectPoliceChase sets one.
Object& fog(Scene& scene, Vec3 at, const std::string& name) {
    Object& o = scene.create(name);
    o.setPosition(at);
    auto& drawer = o.add<SpriteDrawer>();
    drawer.sprite = {"fx/fog"};
    drawer.sortingOrder = kFogOrder;
    auto& particles = o.add<ParticleSystem>();
    particles.color = {0.8f, 0.8f, 0.85f, 0.9f};
    particles.sprite = {"fx/smoke"};
    particles.size = 0.8f;
    particles.endSize = 2.4f;
    particles.particleLife = 2;
    particles.speed = 0.5f;
    particles.sortingOrder = kFogOrder;
    o.add<sis>();
    o.setActive(false);
    return o;
}

}  // namespace

// Creates all objects of a chase and links them to each other, but to nothing else in the level;
// connectPoliceChase does that. The fogs, the sign and the panel are not children of the chaser,
// so each is switched off by itself.
PoliceChase buildPoliceChase(Scene& scene, Vec3 feet) {
    PoliceChase chase;
    Object& o = scene.create("polis");
    o.tag = std::string(tags::polis);
    // The object's position is the body's centre, half a body height above the feet: feet at y 2
    // give a centre at 3.5.
    o.setPosition({feet.x, feet.y + kBodySize.y / 2, feet.z});
    o.setLocalScale({polis_script::kSize, polis_script::kSize, polis_script::kSize});
    auto& drawer = o.add<SpriteDrawer>();
    drawer.unitsPerPixel = kUnitsPerPixel;
    drawer.sortingOrder = kPoliceOrder;
    auto& body = o.add<Body>(BodyType::Dynamic);
    body.setMass(kMass);
    body.setGravityScale(kGravityScale);
    body.setFixedRotation(true);
    o.add<PolygonCollider>(armOutline());
    // The size is divided by the scale for the same reason as the arm's corners, which leaves a
    // capsule of 1.4 by 3 in the world.
    o.add<CapsuleCollider>(kBodySize * (1 / polis_script::kSize));
    auto& siren = o.add<AudioSource>();
    siren.clip = {"siren"};
    siren.loop = true;
    siren.playOnStart = true;
    // The hit sound sits on a child, so that it has a source apart from the looping siren and
    // get<AudioSource>() finds just one on either object.
    Object& hitSound = scene.create("hit", &o);
    hitSound.add<AudioSource>().clip = {"police_hit"};

    auto& p = o.add<polis_script>();
    p.kosanimlist.sprites = frames("police/run", 8);
    p.ziplaanimlist.sprites = frames("police/jump", 5);
    p.saldiranimlist.sprites = frames("police/catch", 8);
    p.duranimlist.sprites = frames("police/stop", 4);
    // Gives the drawer a picture from the run right away, since none was set when it was added.
    p.kosanimlist.showPose(drawer);
    p.boom = explosionTemplate();
    p.hit = hitSound.get<AudioSource>();
    chase.chaser = p;

    // The fogs start behind the chaser, to its left: with its centre at (10, 3.5), they stand at
    // (6, 4.3) and (1, 5.1).
    Object& fog1 = fog(scene, o.position() + Vec3(kFogOffsets[0]), "sis1");
    Object& fog2 = fog(scene, o.position() + Vec3(kFogOffsets[1]), "sis2");
    p.sis1 = fog1.get<ParticleSystem>();
    p.sis2 = fog2.get<ParticleSystem>();
    chase.fog1 = fog1;
    chase.fog2 = fog2;

    Image& sign = ui::picture(scene, "busted", nullptr, {kTop, {0, kSignY}, ui::artSize(134, 34), kPanelOrder + 2},
                              {"ui/busted"});
    // The music belongs to the sign's own object, so it is switched on and off together with the
    // sign.
    auto& music = sign.object().add<AudioSource>();
    music.clip = {"birlesik"};
    music.loop = true;
    music.playOnStart = true;
    sign.object().setActive(false);
    p.busted = sign.object();
    chase.busted = sign.object();

    Image& panel =
        ui::picture(scene, "busted panel", nullptr,
                    {kCentre, {0, kPanelY}, ui::artSize(kPanelArt.x, kPanelArt.y), kPanelOrder}, {"ui/panel/busted"});
    Object& root = panel.object();
    // The orders stack up from here: the modal layer at 29, the panel at 30, its buttons at 31 and
    // the sign at 32, which keeps the sign readable as the panel's title.
    ui::modal(scene, root, kPanelOrder - 1);
    // The buttons are children of the panel and so appear with it, yet kPanelY is part of their
    // position: they lie 25 below the panel's centre and 80 to either side.
    chase.retry = ui::iconButton(scene, "retry", root, {-80, kPanelY + 25}, kPanelOrder + 1).object();
    chase.menu = ui::iconButton(scene, "menu", root, {80, kPanelY + 25}, kPanelOrder + 1).object();
    root.setActive(false);
    p.busted_panel = root;
    chase.panel = root;

    o.setActive(false);
    return chase;
}

// Fills in the chaser's links to the level. A link that is null is tolerated: without a display
// the controls and stars are left alone, and without a manager the buttons stay unbound. The
// stopwatch and the music are assigned even when null.
void connectPoliceChase(const PoliceChase& chase, const ChaseLinks& links) {
    polis_script* p = chase.chaser.get();
    if (!p) return;
    if (links.display) {
        const LevelDisplay& d = *links.display;
        p->keepControls(d.controls);
        p->yildizsil1 = d.starIndicators[0];
        p->yildizsil2 = d.starIndicators[1];
        p->yildizsil3 = d.starIndicators[2];
    }
    // The level has one stopwatch, whose class depends on the season. A cast to a class it does
    // not have gives null, as does a missing stopwatch, so the chaser can tell from the three
    // fields which kind it holds.
    p->sw1 = dynamic_cast<stopWatch*>(links.stopwatch);
    p->sw2 = dynamic_cast<stopWatchAutumn*>(links.stopwatch);
    p->sw3 = dynamic_cast<stopWatchWinter*>(links.stopwatch);
    p->muzik = links.music;
    Object* hacker = links.hacker ? &links.hacker->object() : nullptr;
    for (const Ref<Object>& f : {chase.fog1, chase.fog2})
        if (f)
            if (auto* s = f->get<sis>()) s->hacker = hacker;
    if (links.manager) {
        // The handlers keep a Ref and test it at each press, because they run long after this
        // function has returned.
        Ref<levelyonetimi_script> m(links.manager);
        ui::onPress(chase.retry, [m] {
            if (m) m->leveltekrar();
        });
        ui::onPress(chase.menu, [m] {
            if (m) m->anamenu();
        });
    }
}

// The counterpart of buildCaller for a scene without a map. The chase already exists here, so its
// parts are linked at once instead of in a wiring callback.
Object& buildPoliceCaller(Scene& scene, Vec2 centre, Vec2 size, const PoliceChase& chase) {
    Object& o = scene.create("poliscagir");
    o.setPosition({centre.x, centre.y, 0});
    o.add<Body>(BodyType::Static);
    o.add<BoxCollider>(size).setTrigger(true);
    auto& caller = o.add<poliscagir_script>();
    if (chase.chaser) caller.polis = &chase.chaser->object();
    caller.sis1 = chase.fog1;
    caller.sis2 = chase.fog2;
    return o;
}

namespace {

// Everything a chase needs from the level, from its published parts.
ChaseLinks chaseLinks(const LevelLinks& links) {
    // A part that is not published, or lacks the expected component, leaves its field null, which
    // connectPoliceChase accepts.
    ChaseLinks c;
    if (Object* h = links.findPart("hacker")) c.hacker = h->get<hacker_script>();
    if (Object* d = links.findPart("display"))
        if (auto* parts = d->get<LevelDisplayParts>()) c.display = &parts->parts;
    if (Object* w = links.findPart("stopwatch")) c.stopwatch = w->get<SeasonStopwatch>();
    if (Object* m = links.findPart("music")) c.music = m->get<AudioSource>();
    if (Object* m = links.findPart("levelManager")) c.manager = m->get<levelyonetimi_script>();
    return c;
}

// The chase's other parts, kept on the chaser's root for the caller's wiring.
class ChaseParts : public Component {
public:
    PoliceChase chase;
};

Object& buildChaser(PrefabContext& ctx) {
    PoliceChase chase = buildPoliceChase(ctx.scene(), Vec3(ctx.placed().position));
    Object& root = chase.chaser->object();
    // The centre is read before ctx.place and restored after it, so that the map's point stays at
    // the feet instead of becoming the body's centre.
    const Vec3 centre = root.position();
    ctx.place(root);
    root.setPosition(centre);
    root.add<ChaseParts>().chase = chase;
    // The chase is captured by value, since the local ends with this function; the copy in
    // ChaseParts serves the callers.
    ctx.wire([chase](const LevelLinks& links) { connectPoliceChase(chase, chaseLinks(links)); });
    return root;
}

Object& buildCaller(PrefabContext& ctx) {
    const MapRef chaser = ctx.props().reference("polis");
    Object& root = ctx.createRoot();
    root.add<Body>(BodyType::Static);
    root.add<BoxCollider>(ctx.placed().size).setTrigger(true);
    auto& caller = root.add<poliscagir_script>();
    // The chaser may stand later in the map than its caller, so the reference is resolved only
    // once all objects are built. An object without ChaseParts is answered with the message given
    // here.
    ctx.wire([&caller, chaser](const LevelLinks& links) {
        const PoliceChase& chase = links.component<ChaseParts>(chaser, "'polis' to name a police chaser").chase;
        caller.polis = &chase.chaser->object();
        caller.sis1 = chase.fog1;
        caller.sis2 = chase.fog2;
    });
    return root;
}

// Returns corners relative to the object's centre. A polygon brings its own; a rectangle of 4 by 2
// gives (-2, -1), (2, -1), (2, 1) and (-2, 1), in order around the shape as a polygon collider
// needs them.
std::vector<Vec2> outlineOf(const MapObject& placed) {
    if (placed.shape == MapShape::Polygon) return placed.outline;
    const Vec2 h = placed.size * 0.5f;
    return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
}

Object& buildBreakable(PrefabContext& ctx) {
    Object& root = ctx.createRoot();
    root.add<Body>(BodyType::Static);
    // Not a trigger, unlike the areas of the caller and the collider switch: the log has to block
    // the way until it is broken.
    root.add<PolygonCollider>(outlineOf(ctx.placed()));
    root.add<SpriteDrawer>().sprite = {sprite_names::terrain(ctx.scene().index(), "log")};
    root.add<zipla_polis>();
    return root;
}

Object& buildColliderSwitch(PrefabContext& ctx) {
    const MapRef target = ctx.props().reference("col");
    Object& root = ctx.createRoot();
    root.add<Body>(BodyType::Static);
    root.add<BoxCollider>(ctx.placed().size).setTrigger(true);
    auto& trigger = root.add<polCol>();
    ctx.wire([&trigger, target](const LevelLinks& links) {
        auto& box = links.component<BoxCollider>(target, "'col' to name an object with a box collider (a rectangle)");
        // The box is switched off here and not by its own builder, which knows nothing of this
        // trigger. Until the trigger fires, bodies pass through it.
        box.setEnabled(false);
        trigger.col = box;
    });
    return root;
}

// A chaser needs a caller that brings it in and a stop marker ahead of it.
void checkChasers(const LevelMap& map, Problems& problems) {
    for (const MapObject* chaser : map.objectsOfType("polis")) {
        bool called = false;
        for (const MapObject* caller : map.objectsOfType("poliscagir"))
            if (const MapProperty* p = caller->property("polis"))
                if (const MapRef* ref = std::get_if<MapRef>(&p->value); ref && ref->id == chaser->id) called = true;
        if (!called) problems.add(*chaser, "expected a \"poliscagir\" whose 'polis' names this chaser");
        bool stops = false;
        // The marker's right edge counts: for a chaser at x 10, a marker from 8 to 11 is enough,
        // while one that ends at exactly 10 is not.
        for (const MapObject* marker : map.objectsOfType(tags::polis_dur))
            if (marker->bounds().max.x > chaser->position.x) stops = true;
        if (!stops) problems.add(*chaser, "expected a \"polis_dur\" marker to its right, where the chase ends");
    }
}

}  // namespace

// The type and property names must match the strings that the builders and checkChasers look up.
// checkChasers is a level rule because it compares objects with each other, whereas the rule for
// logs looks at one type.
void registerPolicePrefabs(PrefabRegistry& registry) {
    registry.add("polis", PrefabGroup::Enemy, buildChaser, Shapes::Point);
    registry.add("poliscagir", PrefabGroup::Flow, buildCaller, Shapes::Rectangle, {property::reference("polis")});
    registry.add("zipla_polis", PrefabGroup::Terrain, buildBreakable, Shapes::RectangleOrPolygon);
    registry.addRule("zipla_polis", rules::topInView());
    registry.add("polCol", PrefabGroup::Flow, buildColliderSwitch, Shapes::Rectangle, {property::reference("col")});
    registry.addLevelRule(checkChasers);
}

}  // namespace sr
