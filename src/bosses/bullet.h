#pragma once
#include "platform/behaviour.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/sprite.h"

namespace sr {

// The soldier's bullet: flies level at 12 units a second towards the side the saved "bb"
// names (1 right, anything else left), flickers between its first two frames, and goes at
// its first collision or after 8 s.
class bullet : public Behaviour {
public:
    static constexpr float kSpeed = 12;
    static constexpr float kScale = 0.2f;
    static constexpr float kLife = 8;
    static constexpr float kFlicker = 0.05f;

    SpriteList kareler;  // at least two frames; only the first two are shown

    bullet();

    void setup() override;
    void frame() override;
    void contactBegin(const Contact& c) override;
    void destroyBullet();

private:
    Ref<SpriteDrawer> gorunum;
    Ref<Body> fizik;
    int i = 0;
    float zamanlayici = 0;
};

}  // namespace sr
