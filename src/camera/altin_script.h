#pragma once
#include "core/frame_animation.h"
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/sprite.h"

namespace sr {

// A gold coin: spins, and on the hacker's touch rings, vanishes and switches its trigger
// off, so it counts once; the object goes a second later, when the ring has played out.
// The hacker counts the gold on the same contact.
class altin_script : public Behaviour {
public:
    static constexpr float kFramePeriod = 0.06f;
    static constexpr float kRemoveAfter = 1;

    FrameAnimation anim;  // the spin: animkareleri with animzaman and animkaresayaci

    void setup() override;
    void frame() override;
    void contactBegin(const Contact& c) override;

private:
    Ref<SpriteDrawer> gorunum;
    Ref<AudioSource> coin;
    Ref<BoxCollider> col;
};

}  // namespace sr
