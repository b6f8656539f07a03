#include "content/prefabs/terrain_look.h"

#include <algorithm>
#include <string>

#include "content/art/sprite_names.h"
#include "content/map/prefab_registry.h"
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

SpriteDrawer& tiles(Object& o, const std::string& sprite, Vec2 area) {
    auto& drawer = o.add<SpriteDrawer>();
    drawer.sprite = {sprite};
    drawer.tileArea = area;
    drawer.sortingOrder = kTerrainOrder;
    return drawer;
}

// A child covering the part of a `size` rectangle from `top` to `bottom` units below its top
// edge, for rows that tile on their own (a surface over a body).
SpriteDrawer& band(Object& root, const char* name, const std::string& sprite, Vec2 size, float top, float bottom) {
    Object& child = root.scene().create(name, &root);
    child.setLocalPosition({0, size.y / 2 - (top + bottom) / 2, 0});
    return tiles(child, sprite, {size.x, bottom - top});
}

}  // namespace

void dressTerrain(PrefabContext& ctx, Object& root) {
    const MapObject& placed = ctx.placed();
    const int sceneIndex = ctx.scene().index();
    if (placed.shape != MapShape::Rectangle) return;
    const Vec2 size = placed.size;
    const std::string& tag = placed.type;
    if (tag == tags::yer) {
        tiles(root, sprite_names::terrain(sceneIndex, "fill"), size);
        band(root, "top", sprite_names::terrain(sceneIndex, "top"), size, 0, std::min(kTopHeight, size.y));
    } else if (tag == tags::tas) {
        tiles(root, sprite_names::terrain(sceneIndex, "stone"), size);
    } else if (tag == tags::kutuk) {
        tiles(root, sprite_names::terrain(sceneIndex, "log"), size);
    } else if (tag == tags::takilma) {
        tiles(root, "terrain/goo", size);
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
