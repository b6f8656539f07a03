/*
 * Builds the map objects that dress a level, from coins and trees to meshes and short texts. Each
 * builder creates a root at the placed object, adds the components that do the work and copies the
 * map's properties into them. References to other objects are resolved in wiring callbacks,
 * because the target may be built later. The registration at the end ties each builder to its type
 * name, its shapes and its properties with their defaults.
 */
#include "content/prefabs/scenery_prefabs.h"

#include <cctype>
#include <string>

#include "camera/altin_script.h"
#include "camera/fog.h"
#include "camera/kelo.h"
#include "camera/leaves.h"
#include "camera/level_triggers.h"
#include "camera/small_scenery.h"
#include "content/art/scenery_sprites.h"
#include "content/prefabs/camera_prefabs.h"
#include "content/prefabs/ui_pieces.h"
#include "core/tags.h"
#include "level/short_texts.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/physics.h"

namespace sr {

namespace {

constexpr int kBehindOrder = -10;
constexpr int kSceneryOrder = 4;
// Heights of the trees' and the decorations' pictures, whose feet are their bottom rows.
constexpr float kTreePixelsHigh = 96;
constexpr float kDecorationPixelsHigh = 24;

// Returns the drawer so that a caller can go on with it: trees and decorations pass it to
// standOnPoint, which needs its scale.
SpriteDrawer& drawn(Object& o, Sprite sprite, int order) {
    auto& d = o.add<SpriteDrawer>();
    d.sprite = std::move(sprite);
    d.sortingOrder = order;
    return d;
}

// A trigger on a static body, the size of the rectangle (or `fallback` for a point).
void triggerArea(Object& o, const MapObject& placed, Vec2 fallback) {
    o.add<Body>(BodyType::Static);
    const bool rectangle = placed.shape == MapShape::Rectangle;
    // The fallback matters for coins, which may be points and then get an area of 1 by 1; the
    // other users of this function are registered as rectangles.
    o.add<BoxCollider>(rectangle ? placed.size : fallback).setTrigger(true);
}

Object& buildCoin(PrefabContext& ctx) {
    Object& root = ctx.createRoot();
    root.tag = std::string(tags::altin);
    // The first frame is shown from the start, and altin_script gets the whole list for its
    // animation.
    drawn(root, scenery_sprites::coin().front(), kSceneryOrder);
    triggerArea(root, ctx.placed(), {1, 1});
    root.add<AudioSource>().clip = {scenery_sounds::kCoin};
    root.add<altin_script>().anim.sprites = scenery_sprites::coin();
    return root;
}

// The point marks the ground under a tree or a decoration: its picture, drawn about its
// centre, stands on it.
void standOnPoint(Object& o, const SpriteDrawer& picture, float pixelsHigh) {
    // At 0.0625 units per pixel, for example, a tree of 96 rows is raised by 3 and a decoration of
    // 24 rows by 0.75.
    o.setPosition(o.position() + Vec3(0, pixelsHigh * picture.unitsPerPixel / 2, 0));
}

Object& buildTree(PrefabContext& ctx) {
    Object& root = ctx.createRoot();
    standOnPoint(root, drawn(root, scenery_sprites::tree(ctx.scene().index()), kBehindOrder), kTreePixelsHigh);
    root.add<agacyaprak>().yaprak = fallingLeaf();
    return root;
}

Object& buildFog(PrefabContext& ctx) {
    Object& root = ctx.createRoot();
    drawn(root, scenery_sprites::kFog, kSceneryOrder + 2);
    auto& fog = root.add<sis>();
    // In a level that publishes no hacker the pointer stays null.
    ctx.wire([&fog](const LevelLinks& links) { fog.hacker = links.findPart("hacker"); });
    return root;
}

Object& buildDecoration(PrefabContext& ctx) {
    Object& root = ctx.createRoot();
    // The drawer starts with an empty sprite, as the frames go to kelo below. That is why the
    // height comes from a constant and not from the picture. All three seasons are handed over, so
    // no season is chosen here.
    standOnPoint(root, drawn(root, {}, kBehindOrder), kDecorationPixelsHigh);
    auto& k = root.add<kelo>();
    k.ilkanim = scenery_sprites::decoration(Season::Spring);
    k.sonanim = scenery_sprites::decoration(Season::Autumn);
    k.kisanim = scenery_sprites::decoration(Season::Winter);
    return root;
}

Object& buildBoundaryBlock(PrefabContext& ctx) {
    Object& root = ctx.createRoot();
    triggerArea(root, ctx.placed(), {1, 1});
    root.add<blokScript>();
    return root;
}

Object& buildSwitch(PrefabContext& ctx) {
    Object& root = ctx.createRoot();
    triggerArea(root, ctx.placed(), {1, 1});
    auto& once = root.add<evColuActiv>();
    const MapRef target = ctx.props().reference("evColu");
    // The target is switched off during wiring, when it is sure to exist. This makes the reference
    // alone enough: the map does not have to mark the object as off.
    ctx.wire([&once, target](const LevelLinks& links) {
        Object& o = links.object(target);
        o.setActive(false);
        once.evColu = o;
    });
    return root;
}

Object& buildCloud(PrefabContext& ctx) {
    Object& root = ctx.createRoot();
    drawn(root, scenery_sprites::kCloud, kSceneryOrder);
    root.add<cloud_destroy>();
    return root;
}

Object& buildSpinner(PrefabContext& ctx) {
    Object& root = ctx.createRoot();
    drawn(root, scenery_sprites::kSpinner, kSceneryOrder);
    root.add<Speen>().speed = ctx.props().number("speed");
    return root;
}

Object& buildWobblyPolygon(PrefabContext& ctx) {
    Object& root = ctx.createRoot();
    root.add<Body>(BodyType::Static);
    root.add<PolygonCollider>(ctx.placed().outline).setTrigger(true);
    root.add<LineDrawer>().sortingOrder = kSceneryOrder;
    root.add<PolyWobbler>().Wobbles = ctx.props().number("wobbles");
    return root;
}

Object& buildMesh(PrefabContext& ctx) {
    Object& root = ctx.createRoot();
    auto& mesh = root.add<MeshHolder>();
    // The corners are used as vertices unchanged. Four corners give the triangles 0 1 2 and 0 2 3,
    // so n corners make n - 2 triangles, and fewer than three make none.
    mesh.vertices = ctx.placed().outline;
    // A fan from the first corner; the outline is expected to be convex.
    for (int i = 1; i + 1 < static_cast<int>(mesh.vertices.size()); ++i)
        mesh.triangles.insert(mesh.triangles.end(), {0, i, i + 1});
    root.add<MeshRenderer>().sortingOrder = kBehindOrder;
    return root;
}

// Gives the digit's value, or -1 for any other character: '7' is 7, 'b' and 'B' are 11, 'g' is -1.
// The cast to unsigned char is needed because std::tolower is undefined for negative values.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char l = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return l >= 'a' && l <= 'f' ? l - 'a' + 10 : -1;
}

Color readColour(PrefabContext& ctx) {
    const std::string text = ctx.props().text("color");
    float channel[3] = {};
    bool ok = text.size() == 6;
    for (int i = 0; ok && i < 3; ++i) {
        const int hi = hexDigit(text[2 * i]), lo = hexDigit(text[2 * i + 1]);
        ok = hi >= 0 && lo >= 0;
        channel[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    if (!ok) ctx.fail("property 'color': expected six hex digits RRGGBB, found \"" + text + "\"");
    return {channel[0], channel[1], channel[2], 1};
}

Object& buildMeshCopy(PrefabContext& ctx) {
    Object& root = ctx.createRoot();
    root.add<MeshHolder>();
    // One above the order of plain meshes, so a copy laid over its original is drawn in front of
    // it.
    root.add<MeshRenderer>().sortingOrder = kBehindOrder + 1;
    auto& copy = root.add<MeshCopy>();
    copy.Color = readColour(ctx);
    copy.Intensity = ctx.props().number("intensity");
    const MapRef original = ctx.props().reference("original");
    ctx.wire([&copy, original](const LevelLinks& links) {
        // A pointer to the original's component is kept, not a copy of its vertices.
        copy.OriginalMesh = &links.component<MeshHolder>(original, "'original' to name a mesh");
    });
    return root;
}

Object& buildShortText(PrefabContext& ctx) {
    Object& root = ctx.createRoot();
    // The label is a separate object placed on the canvas, 200 below the middle of its top edge,
    // so the map point's position does not move it. The component on the root holds the label.
    TextLabel& text = ui::levelLabel(ctx.scene(), root.name + " text", nullptr, {{0.5f, 0}, {0, 200}, {900, 64}, 12},
                                     ctx.props().text("text"), 40);
    root.add<yazi>().yazit = text.object();
    return root;
}

// The limit itself is allowed: with -13.11, a block at -13.11 passes and one at -13 is reported.
void boundaryBlockFarLeft(const LevelMap&, const MapObject& object, Problems& problems) {
    if (object.position.x > blokScript::kActiveUpToX)
        problems.add(object, "expected a boundary block at x -13.11 or less; further right it does nothing");
}

}  // namespace

// Defaults given here, such as a speed of 1 or the colour FFFFFF, are what the builders read when
// the map leaves a property out, so they need no checks of their own. References and the text of
// shortText have no default.
void registerSceneryPrefabs(PrefabRegistry& registry) {
    constexpr PrefabGroup scenery = PrefabGroup::Scenery;
    registry.add("coin", scenery, buildCoin);
    registry.add("tree", scenery, buildTree, Shapes::Point);
    registry.add("fog", scenery, buildFog);
    registry.add("decoration", scenery, buildDecoration, Shapes::Point);
    registry.add("boundaryBlock", scenery, buildBoundaryBlock, Shapes::Rectangle);
    registry.addRule("boundaryBlock", boundaryBlockFarLeft);
    registry.add("switch", scenery, buildSwitch, Shapes::Rectangle, {property::reference("evColu")});
    registry.add("cloud", scenery, buildCloud, Shapes::Point);
    registry.add("spinner", scenery, buildSpinner, Shapes::Point, {property::number("speed", 1)});
    registry.add("wobblyPolygon", scenery, buildWobblyPolygon, Shapes::Polygon, {property::number("wobbles", 1)});
    registry.add("mesh", scenery, buildMesh, Shapes::Polygon);
    registry.add(
        "meshCopy", scenery, buildMeshCopy, Shapes::Point,
        {property::reference("original"), property::text("color", "FFFFFF"), property::number("intensity", 1)});
    registry.add("shortText", scenery, buildShortText, Shapes::Point, {property::requiredText("text")});
}

}  // namespace sr
