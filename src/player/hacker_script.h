#pragma once
#include <cstdint>
#include <string_view>

#include "core/frame_animation.h"
#include "core/level_controls.h"
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace sr {

// The player character. Runs, jumps, shoots electric shocks for gold, dies on hostile
// contacts, collects gold and turns kills into stars. Other behaviours reach it through its
// public fields (kill count, health, gold, stars); the level's buttons call its handlers.
//
// Its work is split over several files: hacker_script.cpp (set-up, the order of each frame,
// step and after-frame, contact dispatch, button handlers), hacker_movement.cpp (running,
// jumping, ground and snag contacts, the left-edge clamp), hacker_animation.cpp,
// hacker_combat.cpp (attack, damage, capture, death) and hacker_score.cpp (gold, stars,
// reward, goal, leaves).
//
// Fields follow the order in which the game's design lists them. Each animation keeps its
// sprite list, time accumulator and frame counter together in one FrameAnimation.
class hacker_script : public Behaviour {
public:
    hacker_script();

    // Button handlers.
    void hackerhareketsag();  // right button, press and release
    void hackerhareketsol();  // left button, press and release
    void ziplabtn();          // jump button
    void saldirbtn();         // attack button
    void saldirButtonAc();    // called by name one second after a shock

    // The level's buttons, kept as `solbut` ... `muzikbut`.
    void keepControls(const LevelControls& controls);

    void setup() override;
    void frame() override;
    void fixedStep() override;
    void afterFrame() override;
    void contactBegin(const Contact& c) override;
    void contactPersist(const Contact& c) override;
    void contactEnd(const Contact& c) override;

    // Read-outs of the running state, for the level's other parts and for tests.
    float steering() const { return horizontal; }
    bool canJump() const { return ziplamakontrol; }
    bool snagged() const { return takilma; }
    bool caught() const { return yakalandin; }
    bool attacking() const { return saldiriyor; }
    bool touchingEnemy() const { return dusmanaDegiyor; }
    int pendingRequest() const { return btn; }
    float timeSinceDeath() const { return olumsayac; }

    // Requests in `btn`.
    static constexpr int kNoRequest = 0;
    static constexpr int kAttackRequest = 1;
    static constexpr int kJumpRequest = 2;

    // Tuning that the level's layout depends on.
    static constexpr float kRunSpeed = 7.5f;
    static constexpr float kJumpForce = 3000;
    static constexpr float kBounceForce = 2000;
    static constexpr float kPushDownForce = -3000;
    static constexpr float kCameraLeftReach = 16.045202f;
    static constexpr std::int32_t kShockPrice = 15;

private:
    bool once = true;

public:
    FrameAnimation beklemeanim;  // idle loop
    FrameAnimation ziplamaanim;  // rising loop
    FrameAnimation yurumeanim;   // walking loop
    FrameAnimation saldirianim;  // attack loop
    FrameAnimation dususanim;    // falling loop
    FrameAnimation olumanim;     // death pose: only its first sprite is shown
    Ref<Object> muzik;           // the level music, destroyed at death

private:
    Ref<SpriteDrawer> gorunum;
    Ref<Body> fizik;
    Ref<Object> kamera;
    float horizontal = 0;
    float olumsayac = 0;

public:
    int can = 1;

private:
    bool ziplamakontrol = true;
    float saldirisuresi = 0;
    bool saldiriyor = false;

public:
    Template elektro;
    Ref<TextLabel> altintext;
    std::int32_t kayitlialtin = 0;

private:
    Ref<AudioSource> ziplamases;
    bool yakalandin = false;

public:
    Ref<Object> olummenu;
    std::int32_t sokbedeli = -kShockPrice;
    AudioClip olumsesi;

private:
    int btn = kNoRequest;
    int hareketsayac = 0;
    bool takilma = false;
    float takilmasayac = 0;       // how long the snag has held
    bool takilmaDegdi = false;    // a snag surface was touched in the last step
    bool takilmaTukendi = false;  // held its longest: no snag holds again until all are let go

public:
    Template yaprak;

private:
    float yapraksayac = 0;
    bool yaprakat = true;
    Ref<CapsuleCollider> kol;
    int bikere = 0;

public:
    Ref<Object> kelebek;
    Ref<Object> solbut, sagbut, zipbut, saldirbut, durbut, muzikbut;
    Ref<Object> elektrotext;

private:
    float elektrotextsayac = 0;
    bool elektrokont = false;

public:
    Ref<Object> altinyok;

private:
    bool altinyoksay = false;
    float altinyoksayac = 0;

public:
    Ref<Object> levelyazisi;
    Template dust;
    Ref<AudioSource> patlama;
    float canavarSayisi = 0;
    Ref<Image> yildiz1, yildiz2, yildiz3;
    float oldurulenSayisi = 0;
    Sprite yildiz;

private:
    int Oaltinsayac = 0;

public:
    int Oaltin = 11;
    int yildizSayac = 0;
    bool bikerearttir = false;

private:
    bool yildizBool1 = true;
    bool yildizBool3 = true;

public:
    Ref<Object> yildizsil1, yildizsil2, yildizsil3;
    bool odulver = false;

private:
    std::int32_t eklencekaltin = 0;

public:
    Ref<Object> bossImage;  // may be empty

private:
    bool dusmanaDegiyor = false;

public:
    Ref<Button> saldirButton;

private:
    // Per frame.
    void creditReward();
    void dropLeaves(float dt);
    void keepInsideLeftEdge();
    void timeShockLabel(float dt);
    void holdWhileCaught();
    void serveAttackRequest();
    void serveJumpRequest();
    void timeNoGoldMessage(float dt);
    // Per fixed step.
    void timeSnag(float dt);
    void runStep();
    void animate(float dt);
    void faceMoveDirection();
    void deathSequence(float dt);
    // After each frame.
    void starRules();
    // Contacts.
    bool groundContact(std::string_view tag);
    void harmContact(std::string_view tag, Object& other);
    void triggerEntered(std::string_view tag);
    void snag();
    void endSnag();
    void collectGold();
    void reachedGoal();
    // Helpers.
    void toggleMove(float yon);
    void showGold();
    void awardStar(Ref<Image>& resim);
    void raiseDust(Vec3 at);
    bool facesRight() const;
};

}  // namespace sr
