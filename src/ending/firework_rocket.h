#pragma once
#include "core/frame_animation.h"
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/sprite.h"

namespace sr {

// A firework rocket: rises a fixed step every frame with its sound, plays its frames once,
// hides with the last one and is removed 3 s later.
class FireworkRocket : public Behaviour {
public:
    static constexpr float kPeriod = 0.1f;
    static constexpr float kRisePerFrame = 0.25f;  // per frame, whatever the frame's length
    static constexpr float kScale = 7;
    static constexpr float kRemoveAfter = 3;

    FrameAnimation anim;  // its frames (sprites from the scene), played once

    void setup() override;
    void frame() override;

    bool playing() const { return animoynat; }

protected:
    FireworkRocket() = default;
    // What else happens when the frames end.
    virtual void framesOver() {}

private:
    Ref<SpriteDrawer> gorunum;
    Ref<AudioSource> ses;
    bool animoynat = true;
};

// The rocket that shows its burst when its frames end.
class deneme_havaifisek final : public FireworkRocket {
public:
    Ref<Object> fisek;  // the burst

protected:
    void framesOver() override;
};

// The rocket without a burst.
class sonfisek final : public FireworkRocket {};

}  // namespace sr
