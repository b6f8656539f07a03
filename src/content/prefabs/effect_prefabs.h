#pragma once
#include "core/frame_animation.h"
#include "platform/behaviour.h"
#include "platform/scene.h"

namespace sr {

// Plays its object's frames once; then removes the object (explosions), hidden for `linger`
// seconds first so that its sound plays out, or hides it, ready to play again the next time
// something shows it (an enemy's shock effect).
class PlayOnce : public Behaviour {
public:
    FrameAnimation frames;
    float period = 0.06f;
    bool removeWhenDone = true;
    float linger = 0;

    void frame() override;

private:
    bool finished = false;
};

// The explosion of enemies and the police: its frames once and the "explosion" sound.
Template explosionTemplate();

// An enemy's shock effect, built inactive under `parent`: the zap frames once, then hidden.
Object& buildShockEffect(Scene& scene, Object& parent);

}  // namespace sr
