#pragma once
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace sr {

// Animates the label of its own object: "LOADING" with zero to three dots, 0.2 s each.
class loading : public Behaviour {
public:
    static constexpr float kTick = 0.2f;

    void setup() override;
    void frame() override;

private:
    Ref<TextLabel> yazi;
    float sayac = 0;
};

// Adds a dot to `loadingy` every 0.2 s and starts again from "LOADING" on every fourth
// tick, whatever the text has grown to.
class loadings : public Behaviour {
public:
    static constexpr float kTick = 0.2f;
    static constexpr int kTicksPerCycle = 4;

    Ref<TextLabel> loadingy;

    void frame() override;

private:
    float yazizaman = 0;
    int yazisayac = 0;
};

}  // namespace sr
