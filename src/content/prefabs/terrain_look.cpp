#include "content/prefabs/terrain_look.h"

#include <algorithm>
#include <string>

#include "content/art/sprite_names.h"
#include "content/map/prefab_registry.h"
#include "content/prefabs/terrain_props.h"
#include "core/tags.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace sr {

namespace {

// Behind everything that moves, in front of the backdrop and the far scenery.
constexpr int kTerrainOrder = -1;
// Water covers the banks it meets.
constexpr int kWaterOrder = 0;
// Push-down zones are a gust drawn over what passes through it.
constexpr int kGustOrder = 5;
constexpr Color kGustTint{1, 1, 1, 0.6f};
// The grass strip along the top of the ground and the wave row of water are one unit high
// (one 16-pixel tile).
constexpr float kTopHeight = 1;
// The ground's fill turns darker this far below its top, over one unit.
constexpr float kFillDepth = 4;
constexpr float kPixel = 1.0f / 16;
// A ground block's faces are four pixels thick, a stone's two (its top four, for its moss or snow).
constexpr float kGroundFace = 4 * kPixel;
constexpr float kStoneFace = 2 * kPixel;
constexpr float kStoneTop = 4 * kPixel;
constexpr float kGroundBottom = 3 * kPixel;
constexpr float kGooTop = 3 * kPixel;
// How far apart two blocks may be and still count as touching.
constexpr float kTouch = 0.05f;

SpriteDrawer& tiles(Object& o, const std::string& sprite, Vec2 area) {
    auto& drawer = o.add<SpriteDrawer>();
    drawer.sprite = {sprite};
    drawer.tileArea = area;
    drawer.sortingOrder = kTerrainOrder;
    return drawer;
}

// A child covering the part of a `size` rectangle from `left` to `right` units right of its left
// edge and from `top` to `bottom` units below its top edge, tiled from its own top-left corner.
SpriteDrawer& piece(Object& root, const char* name, const std::string& sprite, Vec2 size, float left, float right,
                    float top, float bottom) {
    Object& child = root.scene().create(name, &root);
    child.setLocalPosition({(left + right) / 2 - size.x / 2, size.y / 2 - (top + bottom) / 2, 0});
    return tiles(child, sprite, {right - left, bottom - top});
}

// A row across the whole width: a surface over a body, strata of a fill.
SpriteDrawer& band(Object& root, const char* name, const std::string& sprite, Vec2 size, float top, float bottom) {
    return piece(root, name, sprite, size, 0, size.x, top, bottom);
}

bool blocksView(const MapObject& o) { return o.type == tags::yer || o.type == tags::tas; }

// How far down from its top a side of `placed` shows: to its bottom, or to the top of the
// highest ground or stone that stands against that side (none when that one is as high).
float faceDepth(const LevelMap& map, const MapObject& placed, bool right) {
    const WorldBox b = placed.bounds();
    const float edge = right ? b.max.x : b.min.x;
    float depth = b.max.y - b.min.y;
    for (const MapObject& o : map.objects) {
        if (&o == &placed || !blocksView(o) || o.shape != MapShape::Rectangle) continue;
        const WorldBox n = o.bounds();
        const bool against = right ? n.min.x <= edge + kTouch && n.max.x > edge + kTouch
                                   : n.max.x >= edge - kTouch && n.min.x < edge - kTouch;
        if (against && n.min.y < b.max.y && n.max.y > b.min.y) depth = std::min(depth, b.max.y - n.max.y);
    }
    return std::max(depth, 0.0f);
}

bool bottomShows(const LevelMap& map, const MapObject& placed) {
    const WorldBox b = placed.bounds();
    const Vec2 below{(b.min.x + b.max.x) / 2, b.min.y - kTouch};
    for (const MapObject& o : map.objects) {
        if (&o == &placed || !blocksView(o)) continue;
        const WorldBox n = o.bounds();
        if (n.min.x <= below.x && below.x <= n.max.x && n.min.y <= below.y && below.y <= n.max.y) return false;
    }
    return true;
}

// Ground: its season's surface along the top, a fill that darkens with depth, and where a side
// or the underside is open to the view, a face with the outline, the surface curling over it.
void dressGround(PrefabContext& ctx, Object& root) {
    const MapObject& placed = ctx.placed();
    const Vec2 size = placed.size;
    const int scene = ctx.scene().index();
    auto art = [scene](const char* what) { return sprite_names::terrain(scene, what); };
    const float top = std::min(kTopHeight, size.y);
    const float edge = std::min(kFillDepth, size.y), deep = std::min(kFillDepth + 1, size.y);
    if (top < edge) band(root, "fill", art("fill"), size, top, edge);
    if (edge < deep) band(root, "fill edge", art("fill/edge"), size, edge, deep);
    if (deep < size.y) band(root, "deep fill", art("fill/deep"), size, deep, size.y);
    band(root, "top", art("top"), size, 0, top);
    if (bottomShows(ctx.map(), placed) && size.y > top + kGroundBottom)
        band(root, "bottom", art("bottom"), size, size.y - kGroundBottom, size.y);
    if (size.x < 2 * kTopHeight) return;
    for (const bool right : {false, true}) {
        const float depth = faceDepth(ctx.map(), placed, right);
        if (depth <= 0) continue;
        const float from = right ? size.x - kTopHeight : 0;
        piece(root, "cap", art(right ? "top/right" : "top/left"), size, from, from + kTopHeight, 0, top);
        const float face = right ? size.x - kGroundFace : 0;
        if (depth > top)
            piece(root, "side", art(right ? "side/right" : "side/left"), size, face, face + kGroundFace, top, depth);
    }
}

// A stone block: bricks inside an outlined frame, its season on the top face.
void dressStone(PrefabContext& ctx, Object& root) {
    const Vec2 size = ctx.placed().size;
    const int scene = ctx.scene().index();
    auto art = [scene](const char* what) { return sprite_names::terrain(scene, what); };
    tiles(root, art("stone"), size);
    if (size.x < 2 * kStoneFace || size.y < kStoneTop + kStoneFace) return;
    band(root, "top", art("stone/top"), size, 0, kStoneTop);
    band(root, "bottom", art("stone/bottom"), size, size.y - kStoneFace, size.y);
    // The sides stop a pixel short of the corners, where the top and bottom outlines run on.
    piece(root, "left", art("stone/left"), size, 0, kStoneFace, kPixel, size.y - kPixel);
    piece(root, "right", art("stone/right"), size, size.x - kStoneFace, size.x, kPixel, size.y - kPixel);
}

}  // namespace

void dressTerrain(PrefabContext& ctx, Object& root) {
    const MapObject& placed = ctx.placed();
    const int sceneIndex = ctx.scene().index();
    if (placed.shape != MapShape::Rectangle) return;
    const Vec2 size = placed.size;
    const std::string& tag = placed.type;
    if (tag == tags::yer) {
        dressGround(ctx, root);
        scatterGroundProps(ctx, root);
    } else if (tag == tags::tas) {
        dressStone(ctx, root);
    } else if (tag == tags::kutuk) {
        tiles(root, sprite_names::terrain(sceneIndex, "log"), size);
    } else if (tag == tags::takilma) {
        tiles(root, "terrain/goo", size);
        band(root, "top", "terrain/goo/top", size, 0, std::min(kGooTop, size.y));
    } else if (tag == tags::deneme) {
        SpriteDrawer& gust = tiles(root, "fx/fog", size);
        gust.tint = kGustTint;
        gust.sortingOrder = kGustOrder;
    }
}

SpriteDrawer* dressWater(PrefabContext& ctx, Object& root) {
    const MapObject& placed = ctx.placed();
    if (placed.shape != MapShape::Rectangle) return nullptr;
    const std::string water = sprite_names::terrain(ctx.scene().index(), "water");
    const float top = std::min(kTopHeight, placed.size.y);
    if (top < placed.size.y)
        band(root, "body", water + "/body", placed.size, top, placed.size.y).sortingOrder = kWaterOrder;
    SpriteDrawer& surface = band(root, "surface", water + "/0", placed.size, 0, top);
    surface.sortingOrder = kWaterOrder;
    return &surface;
}

}  // namespace sr
