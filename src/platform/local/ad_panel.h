#pragma once
#include <string>

#include "platform/canvas.h"
#include "platform/local/local_ads.h"

namespace sr {

// The visible side of the local advertising service: while it shows an ad, a panel covers the
// game with a short countdown and a skip button. Running out the countdown completes the ad;
// the skip button skips it. A failing ad (LocalAds::outcome set to Fail) never opens the panel:
// the service reports the failure itself. Timing is in real seconds, so a paused game still
// finishes its ad.
class AdPanel {
public:
    static constexpr double kLength = 5;

    explicit AdPanel(LocalAds& ads) : ads_(ads) { ads_.waitForPlayer = true; }

    bool open() const { return !ads_.showing().empty(); }
    const std::string& unit() const { return ads_.showing(); }
    // Whole seconds left on the countdown, rounded up.
    int secondsLeft() const;

    void advance(double realSeconds);
    // A press on the canvas while the panel is open; the panel takes every press it sees.
    void pointerDown(Vec2 canvasPoint);
    void skip();

    // The panel's picture is 320 x 168 art pixels and the skip button's 128 x 40, at 2.5
    // canvas pixels each, like every panel's.
    static Rect panelRect() { return {240, 150, 800, 420}; }
    static Rect skipRect() { return {680, 435, 320, 100}; }

private:
    // Starts the clock afresh whenever a new show begins.
    void follow();

    LocalAds& ads_;
    int followedShow_ = 0;
    double elapsed_ = 0;
};

}  // namespace sr
