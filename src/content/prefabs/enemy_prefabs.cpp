/*
 * Builds the walking enemies and registers each kind as a map object with its checks. A row of
 * kWalkers describes a kind; build picks its enemy and receiver classes and its frames, while
 * assemble creates the objects they have in common. The hacker is linked later, in the wiring
 * callback, through connectWalker. Sizes are given in world units although the root is scaled, so
 * values on the root are divided by its scale and its children carry the inverse scale.
 */
#include "content/prefabs/enemy_prefabs.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "content/art/sprite_names.h"
#include "content/map/level_rules.h"
#include "content/prefabs/effect_prefabs.h"
#include "core/tags.h"
#include "enemies/hit_receivers.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "player/hacker_script.h"

namespace sr {

namespace {

using sprite_names::frames;

// Size is the drawing's width and height in world units, and a negative x scale mirrors it. For
// Robo, build takes the scale from `yon` instead of this table. The last column decides whether
// the map must provide turn markers. A kind without a row is neither registered nor counted, and
// walkerLayout throws for it.
constexpr WalkerLayout kWalkers[] = {
    {WalkerKind::Robo, "robo", {2.25f, 3}, {1, 1, 1}, true},
    {WalkerKind::Kupadam, "kupadam", {2, 2.25f}, {-0.4f, 0.4f, 0.4f}, true},
    {WalkerKind::Toprakadam, "toprakadam", {2, 2.5f}, {0.4f, 0.4f, 0.4f}, true},
    {WalkerKind::Uzayli, "uzayli", {2.25f, 2.5f}, {0.9f, 1, 1}, true},
    {WalkerKind::Yesilcanavar, "yesilcanavar", {2, 2}, {0.44f, 0.44f, 0.44f}, true},
    {WalkerKind::Etyiyen, "etyiyen", {2, 2.75f}, {1, 1, 1}, false},
};

// Shares of the drawing's size. The head sits on top and is narrower than the body, so a
// touch from the side meets the body first and only a landing meets the head. The body stops
// a little above the feet, clear of the ground the enemy walks on.
constexpr float kHeadWidth = 0.6f, kHeadHeight = 0.3f, kHeadCentre = 0.35f;
// The body ends at 0.2, where the head begins (0.35 - 0.3 / 2), and the head ends at 0.5, the top
// of the drawing. On an enemy 2 units high the body runs from 0.84 below the middle to 0.4 above
// it, and the head from there to 1.
constexpr float kBodyWidth = 0.8f, kBodyBottom = -0.42f, kBodyTop = 0.2f;
constexpr float kWorldUnitsPerPixel = 1.0f / 16.0f;

Vec3 inverse(Vec3 scale) { return {1 / std::fabs(scale.x), 1 / std::fabs(scale.y), 1 / std::fabs(scale.z)}; }

// Root and children of one enemy; the receiver is typed so that it can point at its enemy.
template <class Enemy, class Receiver>
Enemy& assemble(Scene& scene, const WalkerLayout& layout, Vec3 feet, Vec3 scale, AudioClip ownSound) {
    const Vec2 size = layout.size;
    Object& root = scene.create(std::string(layout.type));
    root.tag = std::string(tags::canavar_kafa);
    // The root sits at the drawing's middle, so it is raised by half the height from the feet.
    root.setPosition({feet.x, feet.y + size.y / 2, feet.z});
    root.setLocalScale(scale);

    auto& drawer = root.add<SpriteDrawer>();
    // Dividing by the scale cancels it: at 0.4 a pixel is 0.15625 local units, which the root
    // shrinks back to 1/16.
    drawer.unitsPerPixel = kWorldUnitsPerPixel / std::fabs(scale.x);
    // The box is in the root's local units. Kupadam's head is 0.6 * 2 = 1.2 wide, stored as 3 and
    // scaled by 0.4 back to 1.2. The x scale may be negative and needs fabs to keep the width
    // positive; the y scale is used as it is and must be above zero.
    auto& head = root.add<BoxCollider>(Vec2{kHeadWidth * size.x / std::fabs(scale.x), kHeadHeight * size.y / scale.y});
    head.setOffset({0, kHeadCentre * size.y / scale.y});
    auto& own = root.add<AudioSource>();
    own.clip = std::move(ownSound);
    // The shock hit has a source of its own, which the enemy and its receiver share.
    auto& shockHit = root.add<AudioSource>();
    shockHit.clip = {"shock_hit"};

    // Children are scaled back to world size, so their colliders and sprites are in world units.
    Object& body = scene.create("dummy", &root);
    // The head's box sits on the root, so the differing tags of root and child tell a touch of the
    // head from one of the body.
    body.tag = std::string(tags::canavar_govde);
    body.setLocalScale(inverse(scale));
    auto& bodyBox = body.add<BoxCollider>(Vec2{kBodyWidth * size.x, (kBodyTop - kBodyBottom) * size.y});
    bodyBox.setOffset({0, (kBodyTop + kBodyBottom) / 2 * size.y});
    Object& effect = buildShockEffect(scene, root);
    // buildShockEffect leaves the scale alone, so without this the zap would shrink with the root.
    effect.setLocalScale(inverse(scale));

    // The enemy refers to the body object and the receiver on that body refers to the enemy, so
    // the body has to exist first and the receiver comes last.
    auto& enemy = root.add<Enemy>();
    enemy.dummy = body;
    enemy.boom = explosionTemplate();
    enemy.shockSound = shockHit;
    auto& receiver = body.add<Receiver>();
    receiver.script = enemy;
    receiver.shockSound = shockHit;
    return enemy;
}

// Each case pairs an enemy class with the receiver class made for it and gives it its sprites.
// `yon` matters to Robo alone; the other kinds take their scale from the layout.
WalkingEnemy& build(Scene& scene, const WalkerLayout& layout, Vec3 feet, int yon) {
    switch (layout.kind) {
        // `yon` is also the x scale, so -1 mirrors the drawing. It must not be 0, because assemble
        // divides by it.
        case WalkerKind::Robo: {
            auto& e = assemble<robo_script, robodummy>(scene, layout, feet, {static_cast<float>(yon), 1, 1},
                                                       {"robot_attack"});
            e.yon = yon;
            e.yurumeanimlist.sprites = frames("enemy/robo/walk", 6);
            e.saldirianimlist.sprites = frames("enemy/robo/attack", 4);
            e.olmeanimlist.sprites = frames("enemy/robo/death", 6);
            e.olumsesi = {"robot_death"};
            // Needs the sprites set above and the drawer made by assemble; it gives the enemy a
            // picture before its first step.
            e.yurumeanimlist.showPose(*e.object().get<SpriteDrawer>());
            return e;
        }
        case WalkerKind::Kupadam: {
            auto& e = assemble<kupadam, kupadamdummy>(scene, layout, feet, layout.scale, {"enemy_hit"});
            e.yurumeanim.sprites = frames("enemy/kupadam/walk", 6);
            e.saldirianim.sprites = frames("enemy/kupadam/attack", 6);
            e.olmeanim.sprites = frames("enemy/kupadam/death", 6);
            e.saldirises = {"enemy_attack"};
            e.yurumeanim.showPose(*e.object().get<SpriteDrawer>());
            return e;
        }
        case WalkerKind::Toprakadam: {
            auto& e = assemble<toprakadam_s, dummy_toprak>(scene, layout, feet, layout.scale, {"enemy_hit"});
            e.anim.sprites = frames("enemy/toprakadam/anim", 6);
            e.anim.showPose(*e.object().get<SpriteDrawer>());
            return e;
        }
        case WalkerKind::Uzayli: {
            auto& e = assemble<uzayli_s, dummy_uzayli>(scene, layout, feet, layout.scale, {"enemy_hit"});
            // This kind starts from a single sprite and gets no frame list here.
            e.object().get<SpriteDrawer>()->sprite = {"enemy/uzayli/body/0"};
            return e;
        }
        case WalkerKind::Yesilcanavar: {
            auto& e = assemble<yesilcanavar_script, canodummy>(scene, layout, feet, layout.scale, {"enemy_hit"});
            e.yurumeanim.sprites = frames("enemy/yesilcanavar/walk", 6);
            e.olmeanim.sprites = frames("enemy/yesilcanavar/death", 4);
            e.yurumeanim.showPose(*e.object().get<SpriteDrawer>());
            return e;
        }
        case WalkerKind::Etyiyen: {
            auto& e = assemble<etyiyen_script, dummy_etyiyen>(scene, layout, feet, layout.scale, {"enemy_hit"});
            e.anim.sprites = frames("enemy/etyiyen/anim", 6);
            e.anim.showPose(*e.object().get<SpriteDrawer>());
            return e;
        }
    }
    // Reached only by a value that has no case above.
    throw std::logic_error("unknown walker kind");
}

// Turn markers are met by the head, so each side needs one that reaches the head's height.
PrefabRegistry::ObjectRule turnMarkersAtHeadHeight(const WalkerLayout& layout) {
    // The marker rule and the size are copied into the returned rule, so it does not depend on the
    // layout reference.
    const auto markers = rules::markersOnBothSides(std::string(tags::don));
    const Vec2 size = layout.size;
    return [markers, size](const LevelMap& map, const MapObject& object, Problems& problems) {
        // The general marker rule is given a copy of the object reshaped to the head's box. For a
        // 2 by 2 enemy with its feet at y = 0 the box is centred at 1 + 0.7 = 1.7 and measures 1.2
        // by 0.6, so it spans 1.4 to 2.
        MapObject head = object;
        head.shape = MapShape::Rectangle;
        head.rotation = 0;
        head.position = object.position + Vec2{0, size.y / 2 + kHeadCentre * size.y};
        head.size = {kHeadWidth * size.x, kHeadHeight * size.y};
        markers(map, head, problems);
    };
}

// The level's `canavarSayisi` is the number of enemies the stars are counted against.
void checkMonsterCount(const LevelMap& map, Problems& problems) {
    std::size_t enemies = 0;
    for (const WalkerLayout& layout : kWalkers) enemies += map.objectsOfType(layout.type).size();
    // An absent property counts as 0, so a level without enemies need not state it.
    double stated = 0;
    for (const MapProperty& p : map.properties) {
        if (p.name != "canavarSayisi") continue;
        // Both number types are accepted: 5.0 matches five enemies, while 5.5 can match no count.
        if (const int* i = std::get_if<int>(&p.value)) stated = *i;
        if (const double* d = std::get_if<double>(&p.value)) stated = *d;
    }
    if (stated != static_cast<double>(enemies))
        problems.add("map property 'canavarSayisi' is " + std::to_string(static_cast<long long>(stated)) +
                     ", expected the number of enemies, " + std::to_string(enemies));
}

}  // namespace

const WalkerLayout& walkerLayout(WalkerKind kind) {
    // The returned reference points into the constant table and stays valid for the whole program.
    for (const WalkerLayout& layout : kWalkers)
        if (layout.kind == kind) return layout;
    throw std::logic_error("unknown walker kind");
}

// `feet` is the ground point, not the centre. The hacker is not set here; connectWalker has to
// follow.
WalkingEnemy& buildWalker(Scene& scene, WalkerKind kind, Vec3 feet, int can, int yon) {
    WalkingEnemy& enemy = build(scene, walkerLayout(kind), feet, yon);
    enemy.can = can;
    return enemy;
}

void connectWalker(WalkingEnemy& enemy, hacker_script* hacker) {
    enemy.hacker = hacker;
    // The receiver sits on the body child and is found through its base class, so one lookup
    // serves all kinds. A null hacker is passed on and clears the links.
    if (enemy.dummy)
        if (auto* receiver = enemy.dummy->get<EnemyReceiver>()) receiver->hacker = hacker;
    // Kupadam alone also keeps the hacker's object, next to the behaviour.
    if (auto* k = dynamic_cast<kupadam*>(&enemy)) k->hackerVucud = hacker ? &hacker->object() : nullptr;
}

void registerEnemyPrefabs(PrefabRegistry& registry) {
    for (const WalkerLayout& layout : kWalkers) {
        const WalkerKind kind = layout.kind;
        DeclaredProperties properties{property::integer("can", 1)};
        // Only Robo declares "yon", so the builder below may read it for that kind only.
        if (kind == WalkerKind::Robo) properties.push_back(property::integer("yon", 1));
        registry.add(
            std::string(layout.type), PrefabGroup::Enemy,
            [kind](PrefabContext& ctx) -> Object& {
                const int can = ctx.props().integer("can");
                int yon = 1;
                if (kind == WalkerKind::Robo) {
                    yon = ctx.props().integer("yon");
                    // Checked before building, since the value becomes the root's x scale.
                    if (yon != 1 && yon != -1) ctx.fail("expected 'yon' to be 1 (right) or -1 (left)");
                }
                const Vec3 feet(ctx.placed().position);
                WalkingEnemy& enemy = buildWalker(ctx.scene(), kind, feet, can, yon);
                // buildWalker has already raised the root to its centre. That position is saved
                // and put back after place, so the enemy keeps it whatever place sets: a Kupadam
                // marked at y = 0 stays at 1.125.
                const Vec3 centre = enemy.object().position();
                ctx.place(enemy.object());
                enemy.object().setPosition(centre);
                ctx.wire([&enemy](const LevelLinks& links) {
                    // A level without a hacker is tolerated here: the enemy is then connected to
                    // null.
                    Object* hacker = links.findPart("hacker");
                    connectWalker(enemy, hacker ? hacker->get<hacker_script>() : nullptr);
                });
                return enemy.object();
            },
            Shapes::Point, std::move(properties));
        // Etyiyen does not walk, so its levels need no turn markers for it.
        if (layout.walks) registry.addRule(layout.type, turnMarkersAtHeadHeight(layout));
    }
    // Added once, outside the loop, because the count covers all kinds together.
    registry.addLevelRule(checkMonsterCount);
}

}  // namespace sr
