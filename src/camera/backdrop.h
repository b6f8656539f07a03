#pragma once
#include <vector>

#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/ref.h"

namespace sr {

// The camera's two backdrop tiles, laid side by side half a step apart: the tile that falls
// more than 60 units behind the camera leapfrogs over the other, so two tiles cover a level
// of any length. At set-up it also applies the sound switch to the whole level.
// The three seasons' variants differ only in the step and in leapfrogging backwards.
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
    Backdrop(float step, bool leapfrogsBack) : step_(step), leapfrogsBack_(leapfrogsBack) {}

private:
    Ref<Object> ondeki;    // the tile further right
    Ref<Object> arkadaki;  // the other one
    std::vector<Ref<AudioSource>> sesler;  // every source silenced at set-up
    float step_;
    bool leapfrogsBack_;
};

// Spring: a 115 step, and the tiles follow the camera back as well.
class kameraarkaplan final : public Backdrop {
public:
    kameraarkaplan() : Backdrop(115, true) {}
};

// Autumn: only forward; walking back leaves the tiles where they are.
class sonbaharkameraarkaplan final : public Backdrop {
public:
    sonbaharkameraarkaplan() : Backdrop(122.86911f, false) {}
};

// Winter: only forward.
class karkaplan final : public Backdrop {
public:
    karkaplan() : Backdrop(122, false) {}
};

}  // namespace sr
