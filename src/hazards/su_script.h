#pragma once
#include "core/frame_animation.h"
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/sprite.h"

namespace sr {

// Water: loops its frames and splashes on every new collision with the hacker. The hacker's
// own rules take its point.
class su_script final : public Behaviour {
public:
    static constexpr float kPeriod = 0.06f;

    FrameAnimation animkareleri;

    void setup() override;
    void frame() override;
    void contactBegin(const Contact& c) override;

private:
    Ref<SpriteDrawer> gorunum;
    Ref<AudioSource> ses;
};

}  // namespace sr
