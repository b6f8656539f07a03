#pragma once
#include "core/level_controls.h"
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/sprite.h"

namespace sr {

// What the level's goal device and the final level's device share: the swing, the device's
// own parts, the steps that start the completion and the unlock of the next level. Each
// device adds its own touch and its own completion sequence.
class GoalDevice : public Behaviour {
public:
    static constexpr float kSwingBound = 0.15f;  // on the sine of half the tilt: about 17 degrees
    static constexpr float kHideAfter = 0.2f;

    Ref<Object> fisek;  // the fireworks, hidden until completion
    Ref<Object> solbut, sagbut, zipbut, elektrobut, durbut, muzikbut;
    Ref<Body> hacker;       // the hacker's body, removed once the completion is over
    Ref<Object> denemeler;  // the completion panel

    // The level's buttons, kept as `solbut` ... `muzikbut`.
    void keepControls(const LevelControls& controls);

    void setup() override;
    // The swing, then the completion sequence once it runs.
    void fixedStep() override;
    void contactBegin(const Contact& c) override;

    // Starts the completion without a touch (a dying boss calls it at every step): the device
    // goes at once and stays silent. Calls after the first change nothing.
    virtual void bitir();

    bool completing() const { return say; }
    float completionTime() const { return sonuc; }
    bool swingsAnticlockwise() const { return sagsol; }

protected:
    GoalDevice() = default;

    // The hacker has entered the device's trigger.
    virtual void touched() = 0;
    // One fixed step of the completion sequence, after the swing.
    virtual void completionStep(float dt) = 0;

    // The steps of a touch: no more contacts, the sound at `volume`, fireworks, the sequence
    // starts and the next level opens.
    void touchSteps(float volume);
    // 0.7 with the sound switch on, 0 otherwise.
    float switchedVolume() const;
    // Raises the saved count of unlocked levels to the next level.
    void unlockNextLevel();
    // The first steps of every completion step: time goes on and the device hides after 0.2 s.
    void advanceTime(float dt);
    // Takes the body alone off the hacker; its object and behaviours stay.
    void removeHackerBody();

    float rotatehizi = 2;  // degrees per fixed step
    bool sagsol = true;    // set: turning anticlockwise
    bool say = false;
    float sonuc = 0;
    Ref<SpriteDrawer> gorunum;
    Ref<AudioSource> ses;
    Ref<BoxCollider> col;

private:
    void swing();
};

}  // namespace sr
