#include "content/prefabs/camera_rig.h"

#include <algorithm>

#include "content/art/scenery_sprites.h"
#include "core/season.h"
#include "core/tags.h"

namespace sr {

namespace {

Object& buildTile(Scene& scene, const std::string& name, float x, int sceneIndex, int tile, float step) {
    Object& o = scene.create(name);
    o.setPosition({x, kTileY, 0});
    auto& drawer = o.add<SpriteDrawer>();
    drawer.sprite = scenery_sprites::backdrop(sceneIndex, tile);
    drawer.sortingOrder = kBackdropOrder;
    drawer.unitsPerPixel = scenery_sprites::backdropUnitsPerPixel(step);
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
