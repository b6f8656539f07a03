#pragma once
#include "ending/goal_device.h"

namespace sr {

class stopWatchWinter;

// The last level's device. It completes like the goal device and marks the game finished
// ("bitti"); after 4.5 s it silences itself, blacks the screen out and rolls the credits
// upwards, and only after 60.5 s shows the completion panel. It shows no ad.
class sonlevelozel final : public GoalDevice {
public:
    static constexpr float kCreditsAfter = 4.5f;
    static constexpr float kPanelAfter = 60.5f;
    static constexpr float kTouchVolume = 0.7f;

    Ref<Object> yildiz1, yildiz2, yildiz3;  // the star indicators
    Ref<Object> about_text;                 // the credits
    Ref<Object> siyaharkplan;               // the black backdrop behind them
    Ref<stopWatchWinter> sw3;
    Ref<Object> stopWatchObject;  // the stopwatch's display
    Ref<Object> bossCanObject;    // the boss display

    void bitir() override;

    float creditsSpeed() const { return abouttexthiz; }

protected:
    void touched() override;
    void completionStep(float dt) override;

private:
    void finishGame();

    float abouttexthiz = 30;  // position units per second
};

}  // namespace sr
