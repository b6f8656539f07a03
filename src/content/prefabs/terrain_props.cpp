#include "content/prefabs/terrain_props.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "content/art/sprite_names.h"
#include "content/map/prefab_registry.h"
#include "core/tags.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace sr {

namespace {

constexpr float kPixel = 1.0f / 16;
// Props stand behind the ground's surface strip (terrain draws at -1), so that their feet are
// tucked under its grass; buried things lie on the fill; tufts stand in front of the hacker (1).
constexpr int kBackOrder = -2;
constexpr int kBuriedOrder = -1;
constexpr int kFrontOrder = 2;
// How deep the props' feet reach below the surface, in pixels.
constexpr float kTuck = 3;
// Buried things go no deeper than the lowest view shows, and start below the surface strip.
constexpr float kBuriedFrom = 1.5f, kBuriedTo = 11;
// One buried thing at most in each cell of this size, one surface prop at most every this far.
constexpr float kCellWidth = 4, kCellHeight = 3.5f;
constexpr float kPropSpacing = 2.5f;
// Props keep this far from the block's ends, where its faces curl over.
constexpr float kEndMargin = 1.25f;
// No wider than the ground under it, inside its faces.
constexpr float kGroundFace = 4 * kPixel;

// Each kind is a list of frames of one size (pixels): behind the hacker, in front of him, buried.
struct Props {
    const char* list;
    int count;
    int width, height;
};

constexpr Props kBack{"prop/back", 4, 32, 20};
constexpr Props kFront{"prop/front", 2, 16, 8};
constexpr Props kBuried{"buried", 5, 48, 14};

// A small generator of its own (splitmix64), seeded by the block's position: the props are the
// same on every run, and the game's own random numbers, which the replays depend on, are left alone.
class Scatter {
public:
    explicit Scatter(Vec2 at)
        : state_(static_cast<std::uint64_t>(std::lround(at.x * 16)) * 0x9E3779B97F4A7C15ull ^
                 static_cast<std::uint64_t>(std::lround(at.y * 16))) {}
    // In [0, 1).
    float unit() { return static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24); }
    int pick(int count) { return static_cast<int>(next() % static_cast<std::uint64_t>(count)); }

private:
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t state_;
};

bool overlaps(const WorldBox& a, const WorldBox& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Whether anything else of the level that a prop would hide or stand in lies in `box`.
bool taken(const LevelMap& map, const MapObject& ground, const WorldBox& box) {
    for (const MapObject& o : map.objects) {
        if (&o == &ground || o.shape == MapShape::Point) continue;
        const bool solid = o.type == tags::yer || o.type == tags::tas || o.type == tags::kutuk;
        const bool hazard = o.type == tags::su || o.type == tags::takilma || o.type == tags::diken;
        if ((solid || hazard) && overlaps(o.bounds(), box)) return true;
    }
    return false;
}

Vec2 sizeOf(const Props& props) {
    return {static_cast<float>(props.width) * kPixel, static_cast<float>(props.height) * kPixel};
}

void place(Object& root, int scene, const Props& props, int frame, Vec2 worldCentre, int order) {
    Object& o = root.scene().create("prop", &root);
    o.setPosition({worldCentre.x, worldCentre.y, 0});
    auto& drawer = o.add<SpriteDrawer>();
    drawer.sprite = {sprite_names::terrain(scene, std::string(props.list) + "/" + std::to_string(frame))};
    drawer.sortingOrder = order;
}

}  // namespace

void scatterGroundProps(PrefabContext& ctx, Object& root) {
    const MapObject& ground = ctx.placed();
    if (ground.shape != MapShape::Rectangle || ground.rotation != 0) return;
    const LevelMap& map = ctx.map();
    const int scene = ctx.scene().index();
    const WorldBox b = ground.bounds();
    Scatter scatter(ground.position);

    for (float x = b.min.x + kEndMargin + scatter.unit() * kPropSpacing; x < b.max.x - kEndMargin;
         x += kPropSpacing + scatter.unit() * kPropSpacing) {
        const float roll = scatter.unit();
        const bool back = roll < 0.4f, front = !back && roll < 0.75f;
        if (!back && !front) continue;
        const Props& props = back ? kBack : kFront;
        const int frame = scatter.pick(props.count);
        const Vec2 size = sizeOf(props);
        const float foot = b.max.y - kTuck * kPixel;
        if (x - size.x / 2 < b.min.x + kGroundFace || x + size.x / 2 > b.max.x - kGroundFace) continue;
        if (taken(map, ground, {{x - size.x / 2, b.max.y + kPixel}, {x + size.x / 2, foot + size.y}})) continue;
        place(root, scene, props, frame, {x, foot + size.y / 2}, back ? kBackOrder : kFrontOrder);
    }

    const float lowest = std::max(b.min.y + kCellHeight / 2, b.max.y - kBuriedTo);
    for (float y = b.max.y - kBuriedFrom - kCellHeight / 2; y > lowest; y -= kCellHeight)
        for (float x = b.min.x + kCellWidth / 2; x < b.max.x - kCellWidth / 2; x += kCellWidth) {
            const Vec2 at{x + (scatter.unit() - 0.5f) * kCellWidth * 0.6f,
                          y + (scatter.unit() - 0.5f) * kCellHeight * 0.5f};
            const int frame = scatter.pick(kBuried.count);
            if (scatter.unit() > 0.6f) continue;
            const Vec2 half = sizeOf(kBuried) * 0.5f;
            if (taken(map, ground, {at - half, at + half})) continue;
            place(root, scene, kBuried, frame, at, kBuriedOrder);
        }
}

}  // namespace sr
