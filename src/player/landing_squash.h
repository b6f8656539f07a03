#pragma once
#include "platform/behaviour.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/sprite.h"

namespace sr {

class hacker_script;

// The hacker's picture squashes a little as it lands, the more the faster it came down, and
// stretches as it rises from a jump. Drawn only: it reads the body and the controller and
// writes nothing but the picture's squash, so the hacker moves and collides as without it.
class LandingSquash : public Behaviour {
public:
    static constexpr float kSeconds = 0.16f;      // one squash, down and back
    static constexpr float kMostSquash = 0.2f;    // the most the height shrinks
    static constexpr float kWiden = 0.6f;         // the width grows by this share of the shrink
    static constexpr float kLeastFall = 3;        // units a second: a slower landing shows nothing
    static constexpr float kFullFall = 15;        // a full jump's landing gives the most
    static constexpr float kMostStretch = 0.08f;  // rising at a full jump's take-off speed
    static constexpr float kStanding = 0.5f;      // units a second down that count as stopped

    void setup() override;
    void frame() override;

private:
    Ref<hacker_script> hacker_;
    Ref<Body> body_;
    Ref<SpriteDrawer> picture_;
    float fallSpeed_ = 0;  // the speed it came down at, the frame before
    float clock_ = -1;     // seconds into the squash; below 0 when none plays
    float depth_ = 0;
};

}  // namespace sr
