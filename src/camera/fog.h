#pragma once
#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/ref.h"

namespace sr {

// Fog that keeps pace with the hacker, one unit ahead of it, at its own height.
class sis : public Behaviour {
public:
    Ref<Object> hacker;

    void frame() override;
};

// A marker that fog scenery may carry; it does nothing.
class sisS : public Behaviour {};

}  // namespace sr
