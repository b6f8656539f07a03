#pragma once
#include <vector>

#include "core/frame_animation.h"
#include "core/level_controls.h"
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/graphics.h"
#include "platform/object.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace sr {

class stopWatch;
class stopWatchAutumn;
class stopWatchWinter;

// The police chaser: runs right a little faster than the hacker, jumps at spikes and jump
// markers, halts and goes at a stop marker, or catches the hacker: the stopwatch stops, the
// blow lands, every sound but "birlesik" falls silent and the busted panel comes up.
//
// Its capsule is what meets the course's triggers, so a marker gives one jump, not one per
// collider; either collider catches the hacker and lands on the ground.
class polis_script final : public Behaviour {
public:
    enum State { Stop = 0, Run = 1, Catch = 2, Jump = 3 };

    static constexpr float kSpeed = 7.55f;
    static constexpr float kJumpForce = 3000;
    static constexpr float kFramePeriod = 0.05f;
    static constexpr float kStopFramePeriod = 0.06f;
    static constexpr int kJumpHoldFrame = 5;      // the jump holds the sprite before this count
    static constexpr std::size_t kBlowFrame = 6;  // the seventh catch frame lands the blow
    static constexpr float kBlowReach = 1.6f;
    static constexpr float kBlowHeight = 0.45f;
    static constexpr float kBustedAfter = 0.8f;
    static constexpr float kPanelAfter = 1.4f;
    static constexpr float kSize = 0.4f;
    // A catch this low (the two heights added) lands no blow.
    static constexpr float kNoBlowBelow = -6;

    Ref<stopWatch> sw1;
    Ref<stopWatchAutumn> sw2;
    Ref<stopWatchWinter> sw3;
    FrameAnimation kosanimlist, ziplaanimlist, saldiranimlist, duranimlist;
    Template boom;
    Ref<AudioSource> hit;
    Ref<Object> busted;
    Ref<Object> busted_panel;
    Ref<Object> solbut, sagbut, zipbut, saldirbut, durbut, muzikbut;
    Ref<Object> yildizsil1, yildizsil2, yildizsil3;
    Ref<AudioSource> muzik;
    Ref<ParticleSystem> sis1, sis2;

    // The level's buttons, kept as `solbut` ... `muzikbut`.
    void keepControls(const LevelControls& controls);

    void setup() override;
    void fixedStep() override;
    void contactBegin(const Contact& c) override;

    int state() const { return hareket; }
    bool blowLanded() const { return vur; }
    bool turnedLeft() const { return dondu; }
    float sinceCatch() const { return bustedsayar; }

private:
    void standStep(float dt);
    void catchStep(float dt);
    void runStep(float dt);
    void jumpStep(float dt);
    void caughtHacker(const Object& hackerObject);
    void landBlow();
    void quietSounds();
    void showPanel();

    int hareket = Run;
    Ref<SpriteDrawer> gorunum;
    Ref<Body> fizik;
    Ref<PolygonCollider> col;
    Ref<CapsuleCollider> col2;
    Ref<AudioSource> ses;
    float horizontal = 1;  // it always runs right
    bool ziplaanimkont = true;
    bool saldiranimkont = true;
    bool saldiriyor = false;
    float bustedsayar = 0;
    bool vur = false;
    bool dondu = false;
    std::vector<Ref<AudioSource>> sesler;
    bool removalRequested = false;
};

// Brings the police chaser and its two fogs into play when the hacker enters its trigger;
// on every later entry too, leaving what is already active, or gone, as it is.
class poliscagir_script final : public Behaviour {
public:
    Ref<Object> polis, sis1, sis2;

    void contactBegin(const Contact& c) override;
};

// Something in the chaser's way that it breaks: gone when the police runs into it.
class zipla_polis final : public Behaviour {
public:
    void setup() override;
    void contactBegin(const Contact& c) override;

private:
    Ref<PolygonCollider> col;
};

// A one-time trigger: whatever enters it switches `col` on, and the trigger goes.
class polCol final : public Behaviour {
public:
    Ref<BoxCollider> col;

    void contactBegin(const Contact& c) override;
};

}  // namespace sr
