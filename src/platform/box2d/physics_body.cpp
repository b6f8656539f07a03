/*
 * Setters store a value on the Body and mark its link dirty, so that the next physics step applies
 * it; velocity is also written through at once. Without a link the values simply wait.
 */
#include <cmath>

#include "platform/box2d/physics_backend.h"
#include "platform/physics.h"

namespace sr {

namespace {
bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

void Body::settingsChanged() {
    if (link) link->settingsDirty = true;
}

void Body::setType(BodyType type) {
    if (type == type_) return;
    // Read before type_ changes: while the body is simulated the current velocity lives in Box2D
    // and velocity_ is stale.
    velocity_ = type == BodyType::Static ? Vec2{} : velocity();
    type_ = type;
    settingsChanged();
}

Vec2 Body::velocity() const {
    if (type_ == BodyType::Static) return {};
    if (link && link->b2 && link->motion == Motion::Simulated) {
        const b2Vec2 v = link->b2->GetLinearVelocity();
        return {v.x, v.y};
    }
    return velocity_;
}

void Body::setVelocity(Vec2 v) {
    if (type_ == BodyType::Static || !finite(v)) return;
    velocity_ = v;
    if (link && link->b2 && link->motion != Motion::Fixed) link->b2->SetLinearVelocity({v.x, v.y});
}

void Body::addForce(Vec2 force) {
    // Forces add up until the step applies and clears the sum.
    if (finite(force)) pendingForce = pendingForce + force;
}

void Body::setGravityScale(float s) {
    if (!std::isfinite(s)) return;
    gravityScale_ = s;
    settingsChanged();
}

void Body::setMass(float m) {
    if (!std::isfinite(m) || m <= 0) return;
    mass_ = m;
    if (link) link->massDirty = true;
}

void Body::setFixedRotation(bool on) {
    fixedRotation_ = on;
    settingsChanged();
}

}  // namespace sr
