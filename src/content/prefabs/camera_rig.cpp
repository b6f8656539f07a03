#include "content/prefabs/camera_rig.h"

#include <algorithm>
#include <cmath>

#include "content/art/scenery_sprites.h"
#include "core/season.h"
#include "core/tags.h"

namespace sr {

namespace {

// Clouds over a step of backdrop: where along it (a fraction of the step from the hill strip's
// start), how high above the tile's middle, which cloud sprite.
struct CloudPlace {
    float along, height;
    int sprite;
};
constexpr CloudPlace kClouds[] = {{0.04f, 7.8f, 1}, {0.19f, 6.0f, 0}, {0.33f, 8.6f, 2}, {0.5f, 6.6f, 1},
                                  {0.64f, 9.0f, 0}, {0.78f, 5.0f, 2}, {0.9f, 7.2f, 0}};
// Far enough from a tile's edge that a cloud's half may still show.
constexpr float kCloudReach = 4;

SpriteDrawer& backdropDrawer(Object& o, const Sprite& sprite, int order, float unitsPerPixel) {
    auto& drawer = o.add<SpriteDrawer>();
    drawer.sprite = sprite;
    drawer.sortingOrder = order;
    drawer.unitsPerPixel = unitsPerPixel;
    return drawer;
}

// A tile is 1.5 steps wide: the sky across it, the hills over two steps that start in the same
// phase on both tiles (tile 0's drawer a quarter step right of it, tile 1's a quarter left, half
// a step further on), and the clouds of that phase that reach into it.
Object& buildTile(Scene& scene, const std::string& name, float x, int sceneIndex, int tile, float step) {
    using namespace scenery_sprites;
    const float upp = backdropUnitsPerPixel(step);
    const float height = static_cast<float>(kSkyRows) * upp, hillHeight = static_cast<float>(kHillRows) * upp;
    Object& o = scene.create(name);
    o.setPosition({x, kTileY, 0});
    backdropDrawer(o, backdropSky(sceneIndex), kBackdropOrder - 2, upp).tileArea = {1.5f * step, height};

    const float shift = tile == 0 ? step / 4 : -step / 4;
    Object& hills = scene.create("hills", &o);
    hills.setLocalPosition({shift, (hillHeight - height) / 2, 0});
    backdropDrawer(hills, backdropHills(sceneIndex), kBackdropOrder, upp).tileArea = {2 * step, hillHeight};

    const float start = shift - step;  // the hill strip's first column, from the tile
    for (int repeat = -1; repeat <= 2; ++repeat)
        for (const CloudPlace& c : kClouds) {
            const float along = start + (static_cast<float>(repeat) + c.along) * step;
            if (std::fabs(along) > 0.75f * step + kCloudReach) continue;
            Object& cloud = scene.create("cloud", &o);
            cloud.setLocalPosition({along, c.height, 0});
            backdropDrawer(cloud, backdropCloud(sceneIndex, c.sprite), kBackdropOrder - 1, upp);
        }
    return o;
}

}  // namespace

Backdrop& addSeasonBackdrop(Object& camera, int sceneIndex) {
    switch (seasonOf(sceneIndex)) {
        case Season::Spring: return camera.add<kameraarkaplan>();
        case Season::Autumn: return camera.add<sonbaharkameraarkaplan>();
        case Season::Winter: return camera.add<karkaplan>();
    }
    return camera.add<kameraarkaplan>();
}

CameraRig buildCameraRig(Scene& scene, const CameraTuning& tuning, float startX) {
    const int index = scene.index();
    CameraRig rig;

    Object& music = scene.create("level music");
    auto& source = music.add<AudioSource>();
    source.clip = {scenery_sounds::levelMusic(index)};
    source.loop = true;
    source.playOnStart = true;
    source.volume = kLevelMusicVolume;
    rig.music = music;
    rig.musicSource = source;

    Object& camera = scene.create("camera");
    camera.tag = std::string(tags::MainCamera);
    camera.setPosition({startX, 0, tuning.offset.z});
    rig.camera = camera;
    auto& follow = camera.add<cameraController>();
    follow.offset = tuning.offset;
    follow.damping = tuning.damping;
    rig.follow = follow;
    rig.shake = camera.add<cameraShake>();

    Backdrop& backdrop = addSeasonBackdrop(camera, index);
    const float step = backdrop.step();
    rig.tiles[0] = buildTile(scene, "backdrop 1", startX, index, 0, step);
    rig.tiles[1] = buildTile(scene, "backdrop 2", startX + step / 2, index, 1, step);
    backdrop.arkaplan1 = rig.tiles[0];
    backdrop.arkaplan2 = rig.tiles[1];
    backdrop.muzik = source;
    rig.backdrop = backdrop;
    return rig;
}

void aimCameraAt(CameraRig& rig, Object& target) {
    rig.follow->target = target;
    const Vec3 t = target.position();
    const Vec3 offset = rig.follow->offset;
    rig.camera->setPosition({t.x + offset.x,
                             std::clamp(t.y + offset.y, cameraController::kLowestY, cameraController::kHighestY),
                             t.z + offset.z});
    // The tiles start around the camera, the front one ahead of it.
    const float spacing = rig.backdrop->step() / 2;
    rig.tiles[0]->setPosition({rig.camera->position().x, kTileY, 0});
    rig.tiles[1]->setPosition({rig.camera->position().x + spacing, kTileY, 0});
}

}  // namespace sr
