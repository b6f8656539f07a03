#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/component.h"

namespace sr {

class Collider;
class Game;
class Object;

// What a behaviour is told about a contact: the other object and both colliders.
// `trigger` is true when either collider is a trigger.
struct Contact {
    Object& other;
    Collider* ownCollider = nullptr;
    Collider* otherCollider = nullptr;
    bool trigger = false;
};

// Game logic attached to an object. The scene calls the hooks in the order of one frame:
// created (once, when the object is created or first activated), set-up (once, before the
// first frame in which it is enabled and its object active), fixed step, frame, after frame,
// and the contact hooks after each physics step. A disabled behaviour, or one on an inactive
// object, gets none of the per-frame, fixed-step, after-frame or contact calls, unless it has
// asked to keep hearing contacts while disabled (once its set-up has run).
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    // Enabled, on an active object, and not on its way out.
    bool isLive() const;
    // Whether the contact hooks are called now.
    bool hearsContacts() const;
    bool setupDone() const { return setupDone_; }
    Behaviour* asBehaviour() final { return this; }

    virtual void created() {}
    virtual void setup() {}
    virtual void frame() {}
    virtual void fixedStep() {}
    virtual void afterFrame() {}
    virtual void contactBegin(const Contact&) {}
    virtual void contactPersist(const Contact&) {}
    virtual void contactEnd(const Contact&) {}

    // Calls the method registered under `name` after `seconds` of scaled time. The call is
    // dropped if this behaviour's object is destroyed first.
    void callLater(const std::string& name, float seconds);
    // Runs a method registered with expose(); unknown names are logged, not fatal.
    void callByName(const std::string& name);

    Game& game() const;

protected:
    Behaviour() = default;
    // Makes a method callable by name (delayed calls, buttons wired by name in level files).
    void expose(const std::string& name, std::function<void()> method) { methods_[name] = std::move(method); }
    // For a behaviour whose contact rules hold even while it is switched off.
    void hearContactsWhileDisabled() { contactsWhileDisabled_ = true; }

private:
    friend class Scene;
    bool enabled_ = true;
    bool createdDone_ = false;
    bool setupDone_ = false;
    bool contactsWhileDisabled_ = false;
    std::unordered_map<std::string, std::function<void()>> methods_;
};

}  // namespace sr
