#pragma once
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace sr {

// A button that switches a music source on and off and saves the choice in "sarki", which
// the level's backdrop and pause panel read. The variants differ only in the volume they
// switch on to and in whether a press clicks.
class MusicButton : public Behaviour {
public:
    Sprite devam;  // shown while the music plays
    Sprite dur;    // shown while it is off
    Ref<Button> durum;
    Ref<AudioSource> ses;

    void setup() override;
    // Bound to `durum`.
    void gorunumDegis();

    bool caliyor() const { return caliyor_; }

protected:
    explicit MusicButton(float acikSesi);
    // The variant's own answer to a press, before the switch.
    virtual void basildi() {}

private:
    float acikSesi_;
    bool caliyor_ = false;
};

// Clicks on every press, whatever the sound switch says.
class ackapamuzik : public MusicButton {
public:
    Ref<AudioSource> button;
    ackapamuzik() : MusicButton(0.55f) {}

protected:
    void basildi() override { button->play(); }
};

class m2ackapa : public MusicButton {
public:
    m2ackapa() : MusicButton(0.65f) {}
};

class m3ackapa : public MusicButton {
public:
    m3ackapa() : MusicButton(0.4f) {}
};

class ss : public MusicButton {
public:
    ss() : MusicButton(0.4f) {}
};

}  // namespace sr
