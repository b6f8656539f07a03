#pragma once
// The physics world's own records. Only the physics sources include this (and Box2D).
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "platform/collider_shapes.h"
#include "platform/physics.h"

namespace sr {

// How a simulation body moves.
enum class Motion {
    Simulated,  // a dynamic Body: forces, gravity, contacts
    Driven,     // moved by velocity or by its object's position; pushes but is never pushed
    Fixed,      // never moved since it was built
};

struct ColliderLink;

// One simulation body: a Body component's, or the one that carries the colliders of an object
// with no body above it.
struct BodyLink {
    Object* owner = nullptr;
    Body* body = nullptr;  // nullptr for an object's own fixed colliders
    b2Body* b2 = nullptr;
    Motion motion = Motion::Fixed;
    bool settingsDirty = true;
    bool massDirty = true;
    bool moved = false;          // a static one has been moved: from then on it is driven
    unsigned syncedVersion = 0;  // the owner's transform version when body and object last agreed
    b2Vec2 placed{0, 0};         // where a driven body was put at the last step
    float placedAngle = 0;
    std::vector<ColliderLink*> members;
};

struct ColliderLink {
    Collider* collider = nullptr;
    std::uint64_t id = 0;
    BodyLink* group = nullptr;
    std::vector<b2Fixture*> fixtures;
    // What the fixtures were built from.
    bool built = false;
    std::vector<ShapePiece> pieces;
    Affine2 map;
    unsigned colliderVersion = 0;
    bool loops = false;
    // What was last looked at, to skip the work while nothing changes.
    unsigned seenColliderVersion = ~0u;
    unsigned seenObjectVersion = ~0u;
    std::uint64_t seenTopology = ~std::uint64_t{0};
    std::uint64_t seenGroupLiveness = ~std::uint64_t{0};
    // The scene's liveness version when all of the above was last looked at and settled;
    // 0 makes the next step look again.
    std::uint64_t settledLiveness = 0;
};

}  // namespace sr
