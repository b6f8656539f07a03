/*
 * Counts real time against the show that LocalAds has open and ends it through finishShow(), as
 * complete when the clock runs out or as skipped on a press.
 */
#include "platform/local/ad_panel.h"

#include <cmath>

namespace sr {

void AdPanel::follow() {
    // The count tells apart two shows of the same unit, which its name could not.
    if (ads_.showCount() == followedShow_) return;
    followedShow_ = ads_.showCount();
    elapsed_ = 0;
}

int AdPanel::secondsLeft() const {
    const double left = kLength - elapsed_;
    // With 4.2 seconds gone, 0.8 are left and the panel says 1.
    return left > 0 ? static_cast<int>(std::ceil(left)) : 0;
}

void AdPanel::advance(double realSeconds) {
    if (!open()) return;
    follow();
    elapsed_ += realSeconds;
    if (elapsed_ >= kLength) ads_.finishShow(LocalAds::Outcome::Complete);
}

void AdPanel::pointerDown(Vec2 canvasPoint) {
    if (open() && skipRect().contains(canvasPoint)) skip();
}

void AdPanel::skip() {
    if (!open()) return;
    ads_.finishShow(LocalAds::Outcome::Skip);
}

}  // namespace sr
