#pragma once
#include "platform/ref.h"

namespace sr {

class Behaviour;
class Object;
class Scene;

// Something an object owns: engine data (sprite drawer, audio source, body, ...) or a behaviour.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }
    // This component as a behaviour, when it is one: cheaper than a cast, and asked of every
    // component of both objects of every contact in every step.
    virtual Behaviour* asBehaviour() { return nullptr; }
    Scene& scene() const;
    const Lifetime& lifetime() const { return lifetime_; }
    bool removalPending() const { return removalPending_; }

protected:
    Component() = default;

private:
    friend class Object;
    friend class Scene;
    Object* object_ = nullptr;
    bool removalPending_ = false;
    Lifetime lifetime_;
};

}  // namespace sr
