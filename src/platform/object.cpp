/*
 * An object stores only its local transform; world values are worked out through the parents on
 * each call. A change of transform runs beforeMove(), then writes the fields, then runs
 * transformChanged(). The first keeps the old pose for blending, the last raises the version of
 * the whole subtree. The drawn pose relies on those versions to tell whether a saved pose still
 * holds.
 */
#include "platform/object.h"

#include <algorithm>
#include <cmath>

#include "platform/game.h"
#include "platform/scene.h"

namespace sr {

namespace {
// A step that moves an object further than this is a jump (a respawn), drawn at once.
constexpr float kLongestBlend = 2;
}  // namespace

Scene& Component::scene() const { return object_->scene(); }

Object::Object(Scene& scene, unsigned long long id, std::string objectName)
    : name(std::move(objectName)), scene_(&scene), id_(id) {}

Object::~Object() = default;

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    // Read before the flag changes, so activationChanged() can compare the two states.
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    ++scene_->liveness_;
    activationChanged(was);
}

// Only a turn from inactive to active in the whole hierarchy counts: switching on a child of an
// inactive parent activates nothing.
void Object::activationChanged(bool wasActive) {
    if (!wasActive && activeInHierarchy()) scene_->activated(*this);
}

void Object::setParent(Object* newParent, bool keepWorld) {
    if (newParent == parent_ || newParent == this) return;
    for (Object* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // This and the world values below are read through the old parent, so they must come before
    // parent_ changes.
    beforeMove();
    ++scene_->liveness_;
    const Vec3 worldPos = position();
    const float worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    const bool was = activeInHierarchy();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        // A world scale of 2 under a parent scale of 4 becomes 0.5. Under a parent scale of 0 no
        // local scale could restore the world one, so the world value is stored as it is.
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        localRotation_ = worldRot - (parent_ ? parent_->rotation() : 0);
        const Vec2 local = parent_ ? parent_->toLocal(worldPos.xy()) : worldPos.xy();
        localPosition_ = {local.x, local.y, worldPos.z - (parent_ ? parent_->position().z : 0)};
    }
    transformChanged();
    activationChanged(was);
    // A subtree on its way out takes what joins it, or the newcomer would outlive its parent.
    if (parent_ && parent_->destroyPending_) scene_->markDestroyed(*this);
}

void Object::setLocalPosition(Vec3 p) {
    beforeMove();
    localPosition_ = p;
    transformChanged();
}

void Object::setLocalRotation(float degrees) {
    beforeMove();
    localRotation_ = degrees;
    transformChanged();
}

void Object::setLocalScale(Vec3 s) {
    beforeMove();
    localScale_ = s;
    transformChanged();
}

Vec3 Object::position() const {
    if (!parent_) return localPosition_;
    const Vec2 xy = parent_->toWorld(localPosition_.xy());
    // Depth simply adds up, untouched by scale or rotation: local z 1 under a parent at z 5 gives
    // 6.
    return {xy.x, xy.y, parent_->position().z + localPosition_.z};
}

void Object::setPosition(Vec3 p) {
    if (!parent_) {
        setLocalPosition(p);
        return;
    }
    const Vec2 local = parent_->toLocal(p.xy());
    setLocalPosition({local.x, local.y, p.z - parent_->position().z});
}

float Object::rotation() const { return parent_ ? parent_->rotation() + localRotation_ : localRotation_; }

void Object::setRotation(float degrees) { setLocalRotation(parent_ ? degrees - parent_->rotation() : degrees); }

Vec3 Object::lossyScale() const {
    if (!parent_) return localScale_;
    const Vec3 p = parent_->lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

// A quaternion holds half the angle, so 90 degrees gives sin 45, about 0.707.
float Object::rotationQuatZ() const { return std::sin(rotation() * kDegToRad / 2); }
float Object::rotationQuatW() const { return std::cos(rotation() * kDegToRad / 2); }

// Scale, then rotation, then position. For an object at (10, 0), turned 90 degrees and scaled by
// 2, the local point (1, 0) becomes (2, 0), then (0, 2), then (10, 2). toLocal() undoes these in
// reverse order.
Vec2 Object::toWorld(Vec2 local) const {
    const Vec3 s = lossyScale();
    const Vec2 scaled{local.x * s.x, local.y * s.y};
    return position().xy() + rotated(scaled, rotation());
}

Vec2 Object::toLocal(Vec2 world) const {
    const Vec3 s = lossyScale();
    const Vec2 unrotated = rotated(world - position().xy(), -rotation());
    // A zero scale flattens the axis, so every local value maps to the same place; 0 is returned
    // rather than dividing by zero.
    return {s.x == 0 ? 0 : unrotated.x / s.x, s.y == 0 ? 0 : unrotated.y / s.y};
}

void Object::beforeMove() {
    const std::uint64_t step = scene_->steppingNow_;
    // Step 0 means no fixed step is running, and such moves keep no pose. Within a step only the
    // first move does, so several moves in one step still blend from where the step began.
    if (step == 0 || movedInStep_ == step) return;
    movedInStep_ = step;
    stepPoses_.from = position().xy();
    stepPoses_.rotationFrom = rotation();
    scene_->movedInStep_.push_back(this);
    for (Object* c : children_) c->beforeMove();
}

// The last fixed step must be the one that moved the object, and an equal version shows that
// nothing has moved it since. A move of exactly kLongestBlend still blends.
bool Object::blendsSteps() const {
    return stepPoses_.step != 0 && stepPoses_.step == scene_->fixedSteps_ && stepPoses_.version == transformVersion_ &&
           (stepPoses_.to - stepPoses_.from).length() <= kLongestBlend;
}

Vec2 Object::drawnPosition() const {
    // A position set for drawing wins until the next move raises the version. The saved version
    // starts empty, so a new object at version 0 does not match by chance.
    if (drawnAtVersion_ == transformVersion_) return drawnAt_;
    if (!blendsSteps()) return position().xy();
    const float share = scene_->game().time().stepShare();
    // From x 1 to x 2 with a share of 0.25, the object is drawn at 1.25.
    return stepPoses_.from + (stepPoses_.to - stepPoses_.from) * share;
}

float Object::drawnRotation() const {
    if (!blendsSteps()) return rotation();
    // Takes the shorter way round: from 350 to 10 degrees the difference of -340 becomes a turn of
    // 20.
    const float turn = std::remainder(stepPoses_.rotationTo - stepPoses_.rotationFrom, 360.0f);
    return stepPoses_.rotationFrom + turn * scene_->game().time().stepShare();
}

void Object::setDrawnPosition(Vec2 p) {
    drawnAt_ = p;
    drawnAtVersion_ = transformVersion_;
}

// Descendants are raised too, because their world transforms depend on this one.
void Object::transformChanged() {
    ++transformVersion_;
    for (Object* c : children_) c->transformChanged();
}

void Object::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    // The reference is taken before the move empties the pointer; the component itself stays put.
    // Its owner is already set when the scene registers it.
    Component& c = *component;
    components_.push_back(std::move(component));
    scene_->registerComponent(c);
}

}  // namespace sr
