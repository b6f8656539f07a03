#pragma once
#include "core/frame_animation.h"
#include "platform/behaviour.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/sprite.h"

namespace sr {

class hacker_script;
class hackerIdle;

// A boss's entrance, on the boss's own object: it walks in from the right until it crosses
// its stop line, plays its attack (at whose end the goal device goes), then waits with two
// texts and a continue button. The tap hands the controls back to the player and starts the
// fight by enabling the boss's behaviour. The three intros differ only in the stop line and
// the boss behaviour they start.
class BossIntro : public Behaviour {
public:
    static constexpr float kWalkPeriod = 0.07f;
    static constexpr float kPeriod = 0.075f;
    static constexpr float kSpeed = 4.5f;

    // The intro's states in `hareket`.
    static constexpr int kWalkingIn = 1;
    static constexpr int kAttacking = 2;
    static constexpr int kWaiting = 3;

    FrameAnimation yurumeanim;
    FrameAnimation saldirianim;
    FrameAnimation beklemeanim;
    Ref<Object> teknolojikAlet;  // the goal device, gone when the attack ends
    Ref<BoxCollider> col;        // switched off when the attack ends
    Ref<Object> yazi, yazi2;     // the intro texts
    Ref<Object> tabButton;       // its tap calls tapToConti
    Ref<Object> image;           // the boss display, shown when the fight starts
    Ref<hackerIdle> hackerIdleScript;
    Ref<hacker_script> hackerScrpit;

    void setup() override;
    void frame() override;
    void tapToConti();

    int state() const { return hareket; }
    float stopLine() const { return durmaCizgisi; }

protected:
    explicit BossIntro(float stopLine);
    virtual Behaviour* boss() const = 0;

private:
    void anim(float dt);
    void hareketFonk(float dt);

    float durmaCizgisi;
    int hareket = kWalkingIn;
    bool biKere = true;
    Ref<SpriteDrawer> gorunum;
};

}  // namespace sr
