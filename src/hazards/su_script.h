#pragma once
#include "core/frame_animation.h"
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/sprite.h"

namespace sr {

// Water: loops its frames on its surface row and splashes on every new collision with the
// hacker. The hacker's own rules take its point.
class su_script final : public Behaviour {
public:
    static constexpr float kPeriod = 0.06f;

    FrameAnimation animkareleri;
    // The wave row along the top, which the frames play on (the body below it stays still).
    Ref<SpriteDrawer> surface;

    void setup() override;
    void frame() override;
    void contactBegin(const Contact& c) override;

private:
    Ref<AudioSource> ses;
};

}  // namespace sr
