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
// Push-down zones are a gust drawn over what passes through it.
constexpr int kGustOrder = 5;
// Snag surfaces are still water turned to purple goo.
constexpr Color kSnagTint{1, 0.45f, 1, 1};
constexpr Color kGustTint{1, 1, 1, 0.6f};
// The grass strip along the top of the ground is one unit high (one 16-pixel tile).
constexpr float kTopHeight = 1;

SpriteDrawer& tiles(Object& o, const std::string& sprite, Vec2 area) {
    auto& drawer = o.add<SpriteDrawer>();
    drawer.sprite = {sprite};
    drawer.tileArea = area;
    drawer.sortingOrder = kTerrainOrder;
    return drawer;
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
        const float top = std::min(kTopHeight, size.y);
        Object& grass = root.scene().create("top", &root);
        grass.setLocalPosition({0, (size.y - top) / 2, 0});
        tiles(grass, sprite_names::terrain(sceneIndex, "top"), {size.x, top});
    } else if (tag == tags::tas) {
        tiles(root, sprite_names::terrain(sceneIndex, "stone"), size);
    } else if (tag == tags::kutuk) {
        tiles(root, sprite_names::terrain(sceneIndex, "log"), size);
    } else if (tag == tags::takilma) {
        tiles(root, sprite_names::terrain(sceneIndex, "water/0"), size).tint = kSnagTint;
    } else if (tag == tags::deneme) {
        SpriteDrawer& gust = tiles(root, "fx/fog", size);
        gust.tint = kGustTint;
        gust.sortingOrder = kGustOrder;
    }
}

}  // namespace sr
