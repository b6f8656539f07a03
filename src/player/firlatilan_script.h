#pragma once
#include "core/frame_animation.h"
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/sprite.h"

namespace sr {

// The electric shock the hacker fires: it takes its direction from "sokyonu" at set-up,
// flies under its body's gravity, loops its frames and goes at its first solid contact with
// anything but the hacker. Targets recognise it by its tag and take the hit themselves.
class firlatilan_script : public Behaviour {
public:
    static constexpr Vec2 kLaunchVelocity{13, 4};
    static constexpr float kPeriod = 0.05f;

    void setup() override;
    void frame() override;
    void contactBegin(const Contact& c) override;

    FrameAnimation animkareler;  // sprites from the scene, with their time and counter

private:
    void anim();

    Ref<SpriteDrawer> gorunum;
    Ref<Body> fizik;
    Ref<AudioSource> ziplamases;
};

}  // namespace sr
