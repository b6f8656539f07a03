#pragma once

namespace sr {

// Game time. Inside a fixed step, delta() is the fixed-step delta; elsewhere it is the
// frame's scaled delta. At time scale 0 every scaled delta is 0 and no fixed step runs.
class Time {
public:
    float delta() const { return inFixedStep_ ? fixedDelta_ : frameDelta_ * timeScale_; }
    float unscaledDelta() const { return frameDelta_; }
    float fixedDelta() const { return fixedDelta_; }
    void setFixedDelta(float seconds) { fixedDelta_ = seconds; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // Scaled seconds since the game started.
    double elapsed() const { return elapsed_; }
    bool inFixedStep() const { return inFixedStep_; }
    // How far the frame has run past the last fixed step, as a share of a step (0 to 1).
    float stepShare() const {
        const double share = fixedOwed_ / fixedDelta_;
        return fixedDelta_ > 0 && share > 0 ? static_cast<float>(share < 1 ? share : 1) : 0;
    }

    // Longest stretch of scaled time that one frame may catch up on with fixed steps.
    static constexpr double kMaxCatchUp = 0.25;

private:
    friend class Game;
    float frameDelta_ = 0;
    float fixedDelta_ = 0.02f;
    float timeScale_ = 1;
    int targetFrameRate_ = 60;
    double elapsed_ = 0;
    double fixedOwed_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace sr
