#pragma once
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/scene.h"

namespace sr {

class sonlevelozel;
class teknolojikalet_scripti;

// The goal device of a level: tag "teknolojik_alet", its picture, a trigger box, the chime,
// the fireworks above it (hidden) and the completion panel (hidden). `position` is the centre
// of the device. Its references to the level display, the hacker, the stopwatch and the
// level manager are the level's to wire.
teknolojikalet_scripti& buildGoalDevice(Scene& scene, Vec3 position);

// The final level's device: the same, with the black backdrop and the credits text (hidden).
sonlevelozel& buildFinalDevice(Scene& scene, Vec3 position);

}  // namespace sr
