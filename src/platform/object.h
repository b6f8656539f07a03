#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace sr {

class Behaviour;

// A scene object: a node with a transform, a tag, an active flag and components.
// Objects are made and destroyed only through their Scene.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    std::string name;
    std::string tag = "Untagged";

    Scene& scene() const { return *scene_; }
    const Lifetime& lifetime() const { return lifetime_; }
    unsigned long long id() const { return id_; }

    // Activation: an inactive parent hides its whole subtree.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // Destruction has been requested; the object goes at the next safe point.
    bool destroyPending() const { return destroyPending_; }

    // Hierarchy. Re-parenting keeps the world position, rotation and scale.
    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    Object* child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    void setParent(Object* newParent, bool keepWorld = true);

    // Local transform, relative to the parent.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    float localRotation() const { return localRotation_; }  // degrees, counterclockwise
    void setLocalRotation(float degrees);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);

    // World transform.
    Vec3 position() const;
    void setPosition(Vec3 p);
    float rotation() const;
    void setRotation(float degrees);
    Vec3 lossyScale() const;
    // z and w of the rotation as a quaternion about the view axis.
    float rotationQuatZ() const;
    float rotationQuatW() const;

    // Where the drawing shows the object: blended between its poses at the ends of the last two
    // fixed steps by the share of a step the frame has run past the last one (Time::stepShare),
    // when the last step moved it and nothing has moved it since; elsewhere, where it is. So a
    // body that the physics moves in 50 Hz steps glides at any display rate.
    Vec2 drawnPosition() const;
    float drawnRotation() const;
    // Shows the object there in this frame, until it next moves (a camera following drawn
    // positions).
    void setDrawnPosition(Vec2 p);

    // Maps a point from this object's local space to the world and back.
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }

    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (!c->removalPending_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->removalPending_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }

    // First component of type T on this object or its descendants, depth first.
    template <class T>
    T* getInChildren() const {
        if (auto* t = get<T>()) return t;
        for (auto* c : children_)
            if (auto* t = c->getInChildren<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Raised whenever the world transform of this object or of an ancestor changes.
    unsigned transformVersion() const { return transformVersion_; }

private:
    friend class Scene;
    Object(Scene& scene, unsigned long long id, std::string name);
    void attach(std::unique_ptr<Component> component);
    void transformChanged();
    // Keeps the pose before the first move in a fixed step, of this object and its subtree.
    void beforeMove();
    bool blendsSteps() const;
    void activationChanged(bool wasActive);

    Scene* scene_;
    unsigned long long id_;
    Lifetime lifetime_;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    Vec3 localPosition_;
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    unsigned transformVersion_ = 0;
    // The poses at the start and the end of the fixed step that last moved the object.
    struct StepPoses {
        Vec2 from, to;
        float rotationFrom = 0, rotationTo = 0;
        std::uint64_t step = 0;
        unsigned version = 0;  // the transform version at the step's end
    };
    StepPoses stepPoses_;
    std::uint64_t movedInStep_ = 0;
    Vec2 drawnAt_;
    std::optional<unsigned> drawnAtVersion_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace sr
