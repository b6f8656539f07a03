#pragma once
#include "camera/backdrop.h"
#include "camera/camera_controller.h"
#include "camera/camera_shake.h"
#include "platform/audio.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/scene.h"

namespace sr {

// The camera's tuning, from the map's properties "cameraOffsetX", "cameraOffsetY" and
// "cameraDamping".
struct CameraTuning {
    Vec3 offset{5, 1, -10};
    float damping = 8;
};

// The level's camera, tagged "MainCamera", with its follow, shake and the season's backdrop
// over two tiles, and the level music that the backdrop and the pause controller govern.
struct CameraRig {
    Ref<Object> camera;
    Ref<cameraController> follow;
    Ref<cameraShake> shake;
    Ref<Backdrop> backdrop;
    Ref<Object> tiles[2];
    Ref<Object> music;
    Ref<AudioSource> musicSource;
};

inline constexpr float kLevelMusicVolume = 0.4f;
// Tiles stand at the middle of the camera's vertical band; 23 units high, they cover the view
// wherever the band and a shake take the camera.
inline constexpr float kTileY = 1.35f;
inline constexpr int kBackdropOrder = -100;

// The backdrop of the level's season: spring, autumn or winter.
Backdrop& addSeasonBackdrop(Object& camera, int sceneIndex);

// Builds the rig with the tiles side by side from x = `startX`, half the backdrop's step apart.
CameraRig buildCameraRig(Scene& scene, const CameraTuning& tuning, float startX = 0);

// Follows `target` from now on, starting where the follow would settle, so that a level does
// not open with the camera swooping in from the origin.
void aimCameraAt(CameraRig& rig, Object& target);

}  // namespace sr
