#pragma once
#include "core/frame_animation.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/sprite.h"

namespace sr {

// A decoration animated with the running level's season: `ilkanim` in spring, `sonanim`
// in autumn, `kisanim` in winter.
class kelo : public Behaviour {
public:
    static constexpr float kFramePeriod = 0.06f;

    SpriteList ilkanim, sonanim, kisanim;

    void setup() override;
    void frame() override;

private:
    Ref<SpriteDrawer> gorunum;
    FrameAnimation anim;  // the season's list, with animzaman and animsayac
};

}  // namespace sr
