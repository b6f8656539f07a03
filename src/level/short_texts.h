#pragma once
#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/ref.h"

namespace sr {

// A short-lived text: its own object goes 0.4 s after its first frame, `yazit` 1 s after.
// It asks again every frame while it lasts; the earliest request wins.
class yazi : public Behaviour {
public:
    static constexpr float kTextLifetime = 1;
    static constexpr float kOwnLifetime = 0.4f;

    Ref<Object> yazit;

    void frame() override;
};

// Carried by the star display of some levels; it does nothing.
class yildizOyun : public Behaviour {
public:
    void frame() override {}
};

}  // namespace sr
