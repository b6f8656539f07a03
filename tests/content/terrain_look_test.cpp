#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "content/level_fixture.h"
#include "platform/assets/assets.h"
#include "platform/physics.h"
#include "platform/sprite.h"

namespace sr {
namespace {

std::vector<const Object*> childrenNamed(const Object& o, const std::string& name) {
    std::vector<const Object*> out;
    for (const Object* c : o.children())
        if (c->name == name) out.push_back(c);
    return out;
}

// Three blocks in a row on a base that fills down below the view: the first and second as high
// as each other, the third two units lower.
// A face and its cap show only where a side is open: the outer end of the first, and the part of
// the second's right side above the third.
TEST(TerrainLook, GroundShowsFacesOnlyWhereItsSidesAreOpen) {
    test::LevelGame level(2, R"({"id":1,"name":"high","type":"yer","x":640,"y":192,"width":320,"height":128},
        {"id":2,"name":"level","type":"yer","x":960,"y":192,"width":320,"height":128},
        {"id":3,"name":"low","type":"yer","x":1280,"y":256,"width":320,"height":64},
        {"id":4,"name":"base","type":"yer","x":640,"y":320,"width":960,"height":320})");
    struct Case {
        const char* block;
        float capAt;  // x of its one cap
        const char* side;
        float sideHeight, sideCentreY;
    };
    // The first block's left face runs from under its cap to its bottom; the second's right face
    // shows one unit below its cap, down to the third's top; the third's left side is covered.
    for (const Case& c : {Case{"high", 20.5f, "left", 3, 1.5f}, Case{"level", 39.5f, "right", 1, 2.5f},
                          Case{"low", 49.5f, "right", 1, 0.5f}}) {
        SCOPED_TRACE(c.block);
        const Object* block = level.named(c.block);
        ASSERT_NE(block, nullptr);
        const auto caps = childrenNamed(*block, "cap");
        ASSERT_EQ(caps.size(), 1u);
        EXPECT_FLOAT_EQ(caps[0]->position().x, c.capAt);
        const auto sides = childrenNamed(*block, "side");
        ASSERT_EQ(sides.size(), 1u);
        const SpriteDrawer* face = sides[0]->get<SpriteDrawer>();
        EXPECT_EQ(face->sprite.name, std::string("terrain/spring/side/") + c.side);
        EXPECT_FLOAT_EQ(face->tileArea.y, c.sideHeight);
        EXPECT_FLOAT_EQ(sides[0]->position().y, c.sideCentreY);
    }
}

// Props lie where the block's place puts them, the same on every build, never over water or
// spikes, and are only drawn: no body, no collider.
TEST(TerrainLook, PropsAreTheSameOnEveryBuildAndKeepOffWaterAndSpikes) {
    const std::string objects = R"({"id":1,"name":"long","type":"yer","x":1920,"y":224,"width":1600,"height":224},
        {"id":4,"name":"base","type":"yer","x":1920,"y":448,"width":1600,"height":192},
        {"id":2,"name":"pool","type":"su","x":2400,"y":224,"width":160,"height":64},
        {"id":3,"name":"spikes","type":"diken","x":2880,"y":192,"width":64,"height":32})";
    const AssetLibrary assets = AssetLibrary::load(SPARKRUN_ASSETS_DIR);
    std::vector<std::tuple<std::string, float, float>> first;
    for (int build = 0; build < 2; ++build) {
        test::LevelGame level(21, objects);
        const Object& ground = *level.named("long");
        const WorldBox pool{{75, 1}, {80, 3}}, spikes{{90, 3}, {92, 4}};
        std::vector<std::tuple<std::string, float, float>> props;
        for (const Object* prop : childrenNamed(ground, "prop")) {
            EXPECT_EQ(prop->get<Body>(), nullptr);
            EXPECT_EQ(prop->get<Collider>(), nullptr);
            const SpriteDrawer* drawer = prop->get<SpriteDrawer>();
            const PixelImage* image = assets.sprite(drawer->sprite.name);
            ASSERT_NE(image, nullptr) << drawer->sprite.name;
            const Vec2 at = prop->position().xy(),
                       half{static_cast<float>(image->width) / 32, static_cast<float>(image->height) / 32};
            for (const WorldBox& keepOff : {pool, spikes})
                EXPECT_FALSE(at.x - half.x < keepOff.max.x && keepOff.min.x < at.x + half.x &&
                             at.y - half.y < keepOff.max.y && keepOff.min.y < at.y + half.y)
                    << drawer->sprite.name << " at (" << at.x << ", " << at.y << ")";
            props.emplace_back(drawer->sprite.name, at.x, at.y);
        }
        EXPECT_GT(props.size(), 10u) << "a 50-unit block gets props on its surface and in its fill";
        if (build == 0)
            first = props;
        else
            EXPECT_EQ(props, first);
    }
}

}  // namespace
}  // namespace sr
