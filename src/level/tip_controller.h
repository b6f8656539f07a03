#pragma once
#include "level/stopwatch.h"
#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/ref.h"

namespace sr {

// On the first play of the level that carries it, shows four tip panels one after another,
// each closed by its own button, and holds the level's stopwatch back until the last is
// closed. The tips count as seen as soon as the first one shows.
class TipController : public Behaviour {
public:
    Ref<Object> tip1, tip2, tip3, tip4;  // hidden at first
    Ref<stopWatch> sw;                   // disabled in the scene until enabled here

    TipController();

    void tip1Kapat();
    void tip2Kapat();
    void tip3Kapat();
    void tip4Kapat();

    void setup() override;
};

}  // namespace sr
