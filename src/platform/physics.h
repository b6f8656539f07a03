#pragma once
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace sr {

class Scene;
class Object;

enum class BodyType { Dynamic, Kinematic, Static };

// A physics body on an object. Its colliders are those of the object and of its descendants
// that have no body of their own. Velocity and forces act on the next fixed step.
class Body : public Component {
public:
    explicit Body(BodyType type = BodyType::Dynamic) : type_(type) {}

    BodyType type() const { return type_; }
    void setType(BodyType type);

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    // A continuous force over the next fixed step (not an impulse).
    void addForce(Vec2 force);

    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float s);
    float mass() const { return mass_; }
    void setMass(float m);
    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool on);

    // Backend state; only the physics world touches it.
    void* backend = nullptr;
    Vec2 pendingVelocity;
    bool velocityPending = false;
    Vec2 pendingForce;

private:
    BodyType type_;
    float gravityScale_ = 1;
    float mass_ = 1;
    bool fixedRotation_ = true;
};

// Base of the three collider shapes. Friction and bounciness are per collider.
class Collider : public Component {
public:
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o);
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool on);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    float friction() const { return friction_; }
    void setFriction(float f);
    float bounciness() const { return bounciness_; }
    void setBounciness(float b);

    // Raised by every change of shape, offset or flags, so the physics world rebuilds lazily.
    unsigned version() const { return version_; }
    void* backend = nullptr;

protected:
    void changed() { ++version_; }

private:
    Vec2 offset_;
    bool trigger_ = false;
    bool enabled_ = true;
    float friction_ = 0;
    float bounciness_ = 0;
    unsigned version_ = 0;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}) : size_(size) {}
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; changed(); }

private:
    Vec2 size_;
};

// A stadium: a box with round ends along its longer side.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(Vec2 size = {1, 2}) : size_(size) {}
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; changed(); }

private:
    Vec2 size_;
};

// One or more closed outlines in the object's local space.
class PolygonCollider : public Collider {
public:
    PolygonCollider() = default;
    explicit PolygonCollider(std::vector<Vec2> outline) { paths_.push_back(std::move(outline)); }
    std::size_t pathCount() const { return paths_.size(); }
    const std::vector<Vec2>& path(std::size_t i) const { return paths_[i]; }
    void setPath(std::size_t i, std::vector<Vec2> points);
    // Tells the lighting that the outline changed; the physics world uses the new one.
    void shapeChanged() { changed(); }

private:
    std::vector<std::vector<Vec2>> paths_;
};

// The scene's simulation. Scene calls these at the points of the frame where they are safe.
// Components never call into the world from their destructors: the scene releases them first,
// and the world goes before the objects when a scene ends.
class PhysicsWorld {
public:
    virtual ~PhysicsWorld() = default;
    // One fixed step: moves bodies of objects whose transform was set, simulates, writes
    // positions back and queues the contact events of the step.
    virtual void step(float dt) = 0;
    // Delivers queued contact events to both objects' behaviours; handlers may queue more.
    virtual void dispatchContacts() = 0;
    // Called at the safe point before an object's components are freed.
    virtual void releaseObject(Object& object) = 0;
    virtual void releaseComponent(Component& component) = 0;
    virtual Vec2 gravity() const = 0;
    virtual void setGravity(Vec2 g) = 0;
};

std::unique_ptr<PhysicsWorld> makePhysicsWorld(Scene& scene);

}  // namespace sr
