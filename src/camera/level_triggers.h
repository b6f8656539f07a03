#pragma once
#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/ref.h"

namespace sr {

// The boundary block near a level's start: a block at x -13.11 or less puts the hacker back
// to x -11.51885 on every step it stays inside; one further right does nothing.
class blokScript : public Behaviour {
public:
    static constexpr float kActiveUpToX = -13.11f;
    static constexpr float kPutBackX = -11.51885f;

    void contactBegin(const Contact& c) override { putBack(c); }
    void contactPersist(const Contact& c) override { putBack(c); }

private:
    void putBack(const Contact& c);
};

// Switches `evColu` on when the hacker first enters, then removes itself.
class evColuActiv : public Behaviour {
public:
    Ref<Object> evColu;

    void contactBegin(const Contact& c) override;
};

}  // namespace sr
