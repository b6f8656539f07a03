#pragma once
#include <vector>

#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/ref.h"

namespace sr {

// The camera's two backdrop tiles, laid side by side half a step apart: the tile that falls
// more than 60 units behind the camera leapfrogs over the other, and when the camera walks
// back more than 60 left of the rear tile the front one leapfrogs back over it, so two tiles
// cover a level of any length both ways. At set-up it
// also applies the sound switch to the whole level. The three seasons' variants differ only
// in the step.
class Backdrop : public Behaviour {
public:
    static constexpr float kReach = 60;
    static constexpr float kMusicVolume = 0.4f;

    Ref<Object> arkaplan1, arkaplan2;  // the two tiles
    Ref<AudioSource> muzik;            // the level music

    void setup() override;
    void frame() override;

    float step() const { return step_; }
    Object* frontTile() const { return ondeki.get(); }
    Object* rearTile() const { return arkadaki.get(); }

protected:
    explicit Backdrop(float step) : step_(step) {}

private:
    Ref<Object> ondeki;                    // the tile further right
    Ref<Object> arkadaki;                  // the other one
    std::vector<Ref<AudioSource>> sesler;  // every source silenced at set-up
    float step_;
};

// Spring.
class kameraarkaplan final : public Backdrop {
public:
    kameraarkaplan() : Backdrop(115) {}
};

// Autumn.
class sonbaharkameraarkaplan final : public Backdrop {
public:
    sonbaharkameraarkaplan() : Backdrop(122.86911f) {}
};

// Winter.
class karkaplan final : public Backdrop {
public:
    karkaplan() : Backdrop(122) {}
};

}  // namespace sr
