#pragma once
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sr {

// Jitters and tilts the camera after each frame while a shake lasts. Enemies, bosses and
// the police chaser start shakes through `instance`; a level with a shake caller carries
// exactly one of these on its camera. It takes its strength from the screen-shake option.
class cameraShake : public Behaviour {
public:
    // The single camera shake, published at set-up; empty until then and once it is gone.
    static inline Ref<cameraShake> instance;

    float rotationMultiplier = 7.5f;  // degrees of tilt per unit of power
    // The player's screen-shake option: scales the jitter and tilt the camera is given, and
    // nothing else (the shake runs and draws its random numbers as at full strength).
    float strength = 1;

    // Replaces any running shake: `length` seconds, jitter from `power` world units down to 0.
    void startShake(float length, float power);

    void setup() override;
    void frame() override;
    void afterFrame() override;

    float timeRemaining() const { return shakeTimeRemaining; }
    float power() const { return shakePower; }
    float fadeRate() const { return shakeFadeTime; }
    float tilt() const { return shakeRotation; }

private:
    float shakeTimeRemaining = 0;
    float shakePower = 0;
    float shakeFadeTime = 0;
    float shakeRotation = 0;
};

}  // namespace sr
