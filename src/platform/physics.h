#pragma once
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace sr {

class Scene;
class Object;
struct BodyLink;
struct ColliderLink;

// Dynamic bodies are simulated. Kinematic bodies move only by their velocity and by setting
// their object's position, and push without being pushed. Static bodies stay where their object
// is put; moving one makes it behave as a kinematic body with no velocity.
enum class BodyType { Dynamic, Kinematic, Static };

// A physics body on an object. Its colliders are those of the object and of its descendants
// that have no body of their own. 1 world unit is 1 metre of the simulation.
// Setters take effect at the next fixed step; velocity reads and writes are immediate.
class Body : public Component {
public:
    explicit Body(BodyType type = BodyType::Dynamic) : type_(type) {}

    BodyType type() const { return type_; }
    void setType(BodyType type);

    // A dynamic body resting on flat ground (or on a position-driven platform) reads a vertical
    // velocity of exactly 0; see docs/physics.md.
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    // A continuous force over the next fixed step (not an impulse). Only dynamic bodies feel it.
    void addForce(Vec2 force);

    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float s);
    float mass() const { return mass_; }
    void setMass(float m);
    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool on);

    // Only the physics world touches these.
    BodyLink* link = nullptr;
    Vec2 pendingForce;

private:
    void settingsChanged();

    BodyType type_;
    float gravityScale_ = 1;
    float mass_ = 1;
    bool fixedRotation_ = true;
    Vec2 velocity_;
};

// Base of the three collider shapes. Sizes, offsets and outlines are in the object's local
// space and follow its scale. Friction and bounciness are per collider (0 by default).
class Collider : public Component {
public:
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o);
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool on);
    // A disabled collider touches nothing; its contacts end after the next fixed step.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    float friction() const { return friction_; }
    void setFriction(float f);
    float bounciness() const { return bounciness_; }
    void setBounciness(float b);

    // Raised by every change of shape, offset or flags, so the physics world rebuilds lazily.
    unsigned version() const { return version_; }
    ColliderLink* link = nullptr;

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
    void setSize(Vec2 s) {
        size_ = s;
        changed();
    }

private:
    Vec2 size_;
};

// A stadium: a box with round ends along its longer side.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(Vec2 size = {1, 2}) : size_(size) {}
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) {
        size_ = s;
        changed();
    }

private:
    Vec2 size_;
};

// One or more closed outlines in the object's local space, concave ones included.
class PolygonCollider : public Collider {
public:
    PolygonCollider() = default;
    explicit PolygonCollider(std::vector<Vec2> outline) { paths_.push_back(std::move(outline)); }
    std::size_t pathCount() const { return paths_.size(); }
    const std::vector<Vec2>& path(std::size_t i) const { return paths_[i]; }
    // Writing one past the last outline adds an outline.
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
    // Every component added to an object of the scene passes here; the world keeps bodies and
    // colliders and builds them at the next step.
    virtual void componentAdded(Component& component) = 0;
    // One fixed step: moves bodies of objects whose transform was set, simulates, writes
    // positions back and queues the contact events of the step.
    virtual void step(float dt) = 0;
    // Delivers queued contact events to both objects' behaviours.
    virtual void dispatchContacts() = 0;
    // Called at the safe point before an object's components are freed.
    virtual void releaseObject(Object& object) = 0;
    virtual void releaseComponent(Component& component) = 0;
    virtual Vec2 gravity() const = 0;
    virtual void setGravity(Vec2 g) = 0;
};

std::unique_ptr<PhysicsWorld> makePhysicsWorld(Scene& scene);

}  // namespace sr
