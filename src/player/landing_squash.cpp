#include "player/landing_squash.h"

#include <algorithm>
#include <cmath>

#include "platform/game.h"
#include "player/hacker_script.h"

namespace sr {

namespace {
constexpr float kPi = 3.14159265f;
}  // namespace

void LandingSquash::setup() {
    hacker_ = object().get<hacker_script>();
    body_ = object().get<Body>();
    picture_ = object().get<SpriteDrawer>();
}

// A landing is a frame that finds the body stopped on the ground after a fast fall; a stomp
// bounces it up instead, so it does not squash.
void LandingSquash::frame() {
    if (!picture_) return;
    const float dt = game().time().delta();
    const bool alive = hacker_ && hacker_->can > 0;
    const float vy = body_ ? body_->velocity().y : 0;
    const bool onGround = hacker_ && hacker_->canJump();
    if (alive && onGround && std::fabs(vy) < kStanding && fallSpeed_ > kLeastFall) {
        depth_ = kMostSquash * std::min(1.0f, (fallSpeed_ - kLeastFall) / (kFullFall - kLeastFall));
        clock_ = 0;
    }
    fallSpeed_ = std::max(0.0f, -vy);

    Vec2 squash{1, 1};
    if (!alive) {
        clock_ = -1;
    } else if (clock_ >= 0) {
        clock_ += dt;
        const float s = depth_ * std::sin(kPi * std::min(1.0f, clock_ / kSeconds));
        squash = {1 + kWiden * s, 1 - s};
        if (clock_ >= kSeconds) clock_ = -1;
    } else if (!onGround && vy > 0) {
        const float s = kMostStretch * std::min(1.0f, vy / kFullFall);
        squash = {1 - kWiden * s, 1 + s};
    }
    picture_->squash = squash;
}

}  // namespace sr
