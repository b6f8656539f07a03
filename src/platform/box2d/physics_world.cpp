/*
 * Runs Box2D for one scene and keeps its bodies and fixtures in agreement with the objects. A step
 * goes through prepare(), which turns changed components into Box2D state, then the solver, then
 * settle(), which writes poses back. Components and Box2D user data hold raw pointers to the link
 * records in groups_ and colliders_, so a record must be released before its component goes.
 * Changes are found by comparing version counters; code that moves an object must store the new
 * version, or its own write looks like a teleport.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "platform/box2d/physics_backend.h"
#include "platform/collider_shapes.h"
#include "platform/contact_book.h"
#include "platform/game.h"
#include "platform/object.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace sr {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;
// Driven bodies are dynamic inside the simulation so that they meet static triggers and
// ground; this mass makes them behave as immovable to everything they push.
constexpr float kDrivenMass = 1e9f;
// The standing rule (docs/physics.md): a support is a solid contact whose normal is within
// about 18 degrees of straight up, and a vertical speed this close to the support's is rest.
constexpr float kSupportNormalY = 0.95f;
constexpr float kRestSpeed = 0.01f;
// The seam rule (docs/physics.md): where two pieces of ground meet at the same height, a body
// sliding across must not catch on a corner of the other piece. A contact whose points all lie
// at the height of a flatter support of the same body is skipped for the step.
constexpr float kSeamHeight = 4 * b2_linearSlop;

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }

// The map from an object's local space to the frame of the body on `owner` (an ancestor or the
// object itself), built from local transforms only, so that it does not wobble with rounding
// as the body travels.
Affine2 relativeMap(const Object& object, const Object& owner) {
    // The owner's own pose is left out, since the Box2D body carries it, but its scale goes in,
    // since a Box2D body has none. The chain is collected from the object upwards and applied from
    // the top down. With owner scale 2, a child at x 1 with scale 0.5 and a grandchild at x 3, the
    // origin goes to 2, the scale to 1, and the origin to 5.
    std::vector<const Object*> chain;
    for (const Object* o = &object; o && o != &owner; o = o->parent()) chain.push_back(o);
    Vec2 origin;
    float rotation = 0;
    Vec3 scale = owner.lossyScale();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Object& node = **it;
        const Vec3 lp = node.localPosition();
        origin = origin + rotated({scale.x * lp.x, scale.y * lp.y}, rotation);
        rotation += node.localRotation();
        const Vec3 ls = node.localScale();
        scale = {scale.x * ls.x, scale.y * ls.y, scale.z * ls.z};
    }
    return {origin, rotated({scale.x, 0}, rotation), rotated({0, scale.y}, rotation)};
}

class Box2DWorld final : public PhysicsWorld, private b2ContactListener {
public:
    explicit Box2DWorld(Scene& scene)
        : scene_(scene), timings_(scene.game().timings()), book_(scene), world_(b2Vec2(0, -9.81f)) {
        world_.SetContactListener(this);
        world_.SetAllowSleeping(false);
    }

    ~Box2DWorld() override {
        // The link records are destroyed before world_, so no callback may reach them from here
        // on. Components can outlive the world and must not keep pointers into it.
        world_.SetContactListener(nullptr);
        for (auto& g : groups_)
            if (g->body) g->body->link = nullptr;
        for (auto& c : colliders_) c->collider->link = nullptr;
    }

    void componentAdded(Component& component) override {
        if (auto* body = dynamic_cast<Body*>(&component)) {
            auto link = std::make_unique<BodyLink>();
            link->owner = &body->object();
            link->body = body;
            body->link = link.get();
            groups_.push_back(std::move(link));
            // Colliders at or below this object may now belong to the new body; the changed count
            // makes syncCollider look for their group again.
            ++topology_;
        } else if (auto* collider = dynamic_cast<Collider*>(&component)) {
            auto link = std::make_unique<ColliderLink>();
            link->collider = collider;
            link->id = nextColliderId_++;
            collider->link = link.get();
            colliders_.push_back(std::move(link));
        }
    }

    void step(float dt) override {
        using Part = FrameTimings::Part;
        {
            const FrameTimings::Measure m(timings_, Part::PhysicsSync);
            prepare();
        }
        {
            const FrameTimings::Measure m(timings_, Part::Simulation);
            world_.Step(dt, kVelocityIterations, kPositionIterations);
        }
        // Contacts made in this step are closed off by stepped() after settle(), and behaviours
        // hear of them later, in dispatchContacts().
        const FrameTimings::Measure m(timings_, Part::PhysicsSync);
        settle(dt);
        book_.stepped();
    }

    void dispatchContacts() override { book_.dispatch(); }

    void releaseObject(Object& object) override {
        for (const auto& c : object.components()) releaseComponent(*c);
        // Releasing the colliders leaves the object's fixed group empty but alive. It has to go
        // now, because its owner pointer would outlive the object.
        auto it = fixedGroups_.find(&object);
        if (it != fixedGroups_.end()) destroyGroup(*it->second);
    }

    void releaseComponent(Component& component) override {
        if (auto* collider = dynamic_cast<Collider*>(&component)) {
            if (ColliderLink* link = collider->link) releaseCollider(*link);
        } else if (auto* body = dynamic_cast<Body*>(&component)) {
            if (BodyLink* link = body->link) destroyGroup(*link);
        }
    }

    Vec2 gravity() const override {
        const b2Vec2 g = world_.GetGravity();
        return {g.x, g.y};
    }
    void setGravity(Vec2 g) override { world_.SetGravity(toB2(g)); }

private:
    // --- Raw touches: counted only, behaviours hear of them at dispatch. ---
    void BeginContact(b2Contact* contact) override {
        ColliderLink* a = linkOf(contact->GetFixtureA());
        ColliderLink* b = linkOf(contact->GetFixtureB());
        book_.touchBegan({a->collider, a->id, a->group->owner}, {b->collider, b->id, b->group->owner},
                         isSensor(contact));
    }
    void EndContact(b2Contact* contact) override {
        // This also runs from inside DestroyFixture and DestroyBody, so a ColliderLink must stay
        // alive until its fixtures are gone.
        book_.touchEnded(linkOf(contact->GetFixtureA())->id, linkOf(contact->GetFixtureB())->id, isSensor(contact));
    }
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        b2Body* a = contact->GetFixtureA()->GetBody();
        b2Body* b = contact->GetFixtureB()->GetBody();
        const bool aMoves = groupOf(a)->motion == Motion::Simulated;
        const bool bMoves = groupOf(b)->motion == Motion::Simulated;
        // The seam rule needs exactly one simulated body, the mover; two simulated bodies, or
        // none, collide as usual.
        if (aMoves == bMoves) return;
        b2Body* mover = aMoves ? a : b;
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        const float up = upwardsTo(mover, contact, wm.normal);
        const int n = contact->GetManifold()->pointCount;
        for (b2ContactEdge* e = mover->GetContactList(); e; e = e->next) {
            b2Contact* other = e->contact;
            if (other == contact || !other->IsTouching() || isSensor(other)) continue;
            b2WorldManifold owm;
            other->GetWorldManifold(&owm);
            const float otherUp = upwardsTo(mover, other, owm.normal);
            // The other contact must be a real support and flatter than this one. For a box
            // sliding on a floor, the floor gives 1 and the side of the next tile gives 0, so the
            // tile's contact can be skipped but the floor's cannot.
            if (otherUp < kSupportNormalY || otherUp <= up) continue;
            const float level = owm.points[0].y;
            bool atLevel = n > 0;
            // Each point has to lie at the support's height. With Box2D's default slop of 0.005
            // the tolerance is 0.02, so a wall touched at 0 and at 1 above the floor still blocks.
            for (int i = 0; i < n; ++i) atLevel = atLevel && std::fabs(wm.points[i].y - level) <= kSeamHeight;
            if (atLevel) {
                // Box2D enables the contact again at its next update, so this has to be decided
                // anew each time.
                contact->SetEnabled(false);
                return;
            }
        }
    }
    // The y of the contact normal as it pushes `mover`.
    static float upwardsTo(const b2Body* mover, b2Contact* contact, b2Vec2 normal) {
        // Box2D normals point from body A to body B, so the push on A is the reverse.
        return contact->GetFixtureA()->GetBody() == mover ? -normal.y : normal.y;
    }
    static BodyLink* groupOf(b2Body* b) { return reinterpret_cast<BodyLink*>(b->GetUserData().pointer); }
    static ColliderLink* linkOf(b2Fixture* f) { return reinterpret_cast<ColliderLink*>(f->GetUserData().pointer); }
    static bool isSensor(b2Contact* c) { return c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor(); }

    // --- Before the step: bodies, colliders, teleports and forces. ---
    void prepare() {
        // Bodies come first because fixtures are built on them, and mass comes after the fixtures
        // because it is computed from them. The collider pass can add fixed groups to groups_ and
        // can leave others empty, hence the pruning before the last loop.
        for (std::size_t i = 0; i < groups_.size(); ++i)
            if (groups_[i]->body) syncBody(*groups_[i]);
        for (std::size_t i = 0; i < colliders_.size(); ++i) syncCollider(*colliders_[i]);
        pruneEmptyFixedGroups();
        for (auto& g : groups_) {
            if (!g->b2 || !g->b2->IsEnabled()) continue;
            if (g->massDirty) applyMass(*g);
            if (g->motion == Motion::Simulated) prepareSimulated(*g);
        }
    }

    static bool wanted(const Body& body) {
        const Object& o = body.object();
        return !body.removalPending() && !o.destroyPending() && o.activeInHierarchy();
    }

    void syncBody(BodyLink& g) {
        if (!wanted(*g.body)) {
            // The Box2D body is kept and only disabled, so its velocity is still there when the
            // object becomes active again.
            if (g.b2 && g.b2->IsEnabled()) g.b2->SetEnabled(false);
            return;
        }
        if (!g.b2) {
            createB2Body(g);
        } else if (!g.b2->IsEnabled()) {
            g.b2->SetEnabled(true);
            // The object may have moved while the body was disabled.
            placeAtOwner(g);
        }
        if (g.settingsDirty) applySettings(g);
    }

    Motion motionOf(const BodyLink& g) const {
        if (g.body && g.body->type() == BodyType::Dynamic) return Motion::Simulated;
        if (g.body && g.body->type() == BodyType::Kinematic) return Motion::Driven;
        // A Static body, or an object's own colliders, stays truly static until settleFixed() sees
        // it move; moved is not reset after that.
        return g.moved ? Motion::Driven : Motion::Fixed;
    }

    static b2BodyType b2TypeOf(Motion m) { return m == Motion::Fixed ? b2_staticBody : b2_dynamicBody; }

    void createB2Body(BodyLink& g) {
        // Read before g.b2 is set, because velocity() would then return the new Box2D body's zero.
        const Vec2 velocity = g.body ? g.body->velocity() : Vec2{};  // set before the body existed
        g.motion = motionOf(g);
        b2BodyDef def;
        def.type = b2TypeOf(g.motion);
        ownerPose(g, def.position, def.angle);
        def.userData.pointer = reinterpret_cast<uintptr_t>(&g);
        g.b2 = world_.CreateBody(&def);
        g.placed = def.position;
        g.placedAngle = def.angle;
        g.syncedVersion = g.owner->transformVersion();
        g.settingsDirty = true;
        g.massDirty = true;
        g.b2->SetLinearVelocity(toB2(velocity));
    }

    // The owner's world pose; false (and nothing written) when it is not a number, which
    // Box2D would abort on: the body then stays where it was.
    static bool ownerPose(const BodyLink& g, b2Vec2& position, float& angle) {
        const Vec3 p = g.owner->position();
        const float a = g.owner->rotation() * kDegToRad;
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(a)) return false;
        position.Set(p.x, p.y);
        angle = a;
        return true;
    }

    void placeAtOwner(BodyLink& g) {
        if (ownerPose(g, g.placed, g.placedAngle)) g.b2->SetTransform(g.placed, g.placedAngle);
        // The version is stored even when the pose was not finite, so the bad pose is not tried
        // again until the object moves once more.
        g.syncedVersion = g.owner->transformVersion();
    }

    void applySettings(BodyLink& g) {
        g.settingsDirty = false;
        const Motion m = motionOf(g);
        if (m != g.motion) {
            const bool loopsChange = (m == Motion::Simulated) != (g.motion == Motion::Simulated);
            g.motion = m;
            g.b2->SetType(b2TypeOf(m));
            // A body that becomes driven carries on from where the simulation left it, not from an
            // older placement.
            g.placed = g.b2->GetPosition();
            g.placedAngle = g.b2->GetAngle();
            if (loopsChange)
                for (ColliderLink* c : g.members) {
                    // Fixtures are loops on driven and fixed bodies but not on simulated ones.
                    // Resetting these two marks takes syncCollider past both of its early returns,
                    // so the shapes are built again for the new motion.
                    c->seenObjectVersion = ~0u;
                    c->settledLiveness = 0;
                }
        }
        switch (m) {
            case Motion::Simulated:
                g.b2->SetGravityScale(g.body->gravityScale());
                g.b2->SetFixedRotation(g.body->fixedRotation());
                // Every simulated body is swept against everything, driven platforms included,
                // so that nothing fast passes through thin ground.
                g.b2->SetBullet(true);
                break;
            case Motion::Driven:
                g.b2->SetGravityScale(0);
                g.b2->SetFixedRotation(true);
                g.b2->SetBullet(true);
                g.b2->SetLinearVelocity(toB2(drivenVelocity(g)));
                g.b2->SetAngularVelocity(0);
                break;
            case Motion::Fixed: break;
        }
        // SetType and SetFixedRotation make Box2D recompute the mass from the fixtures, which
        // overwrites the mass set by applyMass.
        g.massDirty = true;
    }

    static Vec2 drivenVelocity(const BodyLink& g) {
        // A Static body that became driven has no velocity of its own; it moves only when its
        // object is moved.
        return g.body && g.body->type() == BodyType::Kinematic ? g.body->velocity() : Vec2{};
    }

    void applyMass(BodyLink& g) {
        g.massDirty = false;
        if (g.motion == Motion::Fixed) return;
        b2MassData md{};
        if (g.motion == Motion::Driven) {
            // The inertia stays 0, which Box2D treats as a body that cannot be turned.
            md.mass = kDrivenMass;
        } else {
            g.b2->ResetMassData();
            g.b2->GetMassData(&md);
            const float mass = g.body->mass() > 0 ? g.body->mass() : 1.0f;
            if (md.mass > 0) {
                // The fixtures have density 1, so Box2D's figures give the right proportions and
                // are scaled to the wanted mass. A 2 by 1 box comes out at mass 2; for a body mass
                // of 5 its inertia is multiplied by 2.5.
                md.I *= mass / md.mass;
                md.mass = mass;
                // SetMassData subtracts this term to get the inertia about the centre and asserts
                // that the rest is positive. Rounding or a tiny shape can break that; an inertia
                // of 0 skips the calculation and the body does not turn.
                if (!(md.I - mass * b2Dot(md.center, md.center) > 0)) md.I = 0;
            } else {
                // No fixture gave any mass, so the whole mass sits at the body's origin and there
                // is nothing to scale.
                md = {mass, b2Vec2(0, 0), 0};
            }
        }
        g.b2->SetMassData(&md);
    }

    void prepareSimulated(BodyLink& g) {
        // A version that differs from the one stored by the last settle means that something else
        // moved the object, so the body is teleported there.
        if (g.owner->transformVersion() != g.syncedVersion) placeAtOwner(g);
        // Kept so that settleSimulated() can tell whether the step turned the body.
        g.placedAngle = g.b2->GetAngle();
        Vec2& force = g.body->pendingForce;
        if (force.x != 0 || force.y != 0) g.b2->ApplyForceToCenter(toB2(force), true);
        // A force acts for one step and has to be added again to go on.
        force = {};
    }

    BodyLink* groupFor(Object& object) {
        // The search starts at the object itself, and the nearest body wins. Without one, the
        // object gets a fixed group of its own, shared by all its colliders.
        for (Object* o = &object; o; o = o->parent())
            if (Body* b = o->get<Body>()) return b->link;
        BodyLink*& fixed = fixedGroups_[&object];
        if (!fixed) {
            auto link = std::make_unique<BodyLink>();
            link->owner = &object;
            fixed = link.get();
            groups_.push_back(std::move(link));
        }
        return fixed;
    }

    void syncCollider(ColliderLink& c) {
        Collider& collider = *c.collider;
        Object& object = collider.object();
        // One is added so that the value cannot be 0, which marks a collider as not settled, even
        // when the scene's version is still 0.
        const unsigned objectVersion = object.transformVersion();
        // Nothing it depends on has changed since it was last settled: nothing to do.
        const std::uint64_t liveness = scene_.livenessVersion() + 1;
        if (c.settledLiveness == liveness && c.seenTopology == topology_ && c.seenObjectVersion == objectVersion &&
            c.seenColliderVersion == collider.version())
            return;
        // Stays 0 unless a path below settles the collider, so an inactive one is looked at again
        // in each step.
        c.settledLiveness = 0;
        // Its body is the nearest one up its parents: that changes with the bodies (topology) or
        // with a parent or a removal (liveness), never as it moves.
        if (!c.group || c.seenTopology != topology_ || c.seenGroupLiveness != scene_.livenessVersion()) {
            BodyLink* g = groupFor(object);
            if (g != c.group) moveToGroup(c, g);
            c.seenTopology = topology_;
            c.seenGroupLiveness = scene_.livenessVersion();
        }
        BodyLink& g = *c.group;
        const bool live = collider.enabled() && !collider.removalPending() && !object.destroyPending() &&
                          object.activeInHierarchy() && (!g.body || wanted(*g.body));
        if (!live) {
            destroyFixtures(c);
            // Forces a rebuild when the collider is live again, even if nothing about it has
            // changed by then.
            c.seenColliderVersion = ~0u;
            return;
        }
        // Only liveness or topology changed, and neither affected this collider, so the fixtures
        // stand.
        if (c.built && c.seenColliderVersion == collider.version() && c.seenObjectVersion == objectVersion) {
            c.settledLiveness = liveness;
            return;
        }
        c.seenColliderVersion = collider.version();
        c.seenObjectVersion = objectVersion;
        c.settledLiveness = liveness;
        // Groups with a Body got theirs in syncBody(); a fixed group gets its own here, with its
        // first live collider.
        if (!g.b2) createB2Body(g);

        const Affine2 map = relativeMap(object, *g.owner);
        const bool loops = g.motion != Motion::Simulated;
        // An object that travels with its body changes its version in each step but keeps the same
        // map, so its fixtures stay.
        if (c.built && map == c.map && collider.version() == c.colliderVersion && loops == c.loops) return;
        std::vector<ShapePiece> pieces = colliderPieces(collider, map, loops);
        // If a new map gives equal pieces, the fixtures are kept too, because replacing them would
        // end and restart their touches.
        const bool same = c.built && pieces == c.pieces && collider.version() == c.colliderVersion;
        c.map = map;
        c.loops = loops;
        if (same) return;
        destroyFixtures(c);
        c.pieces = std::move(pieces);
        c.colliderVersion = collider.version();
        createFixtures(c);
        if (!c.built) c.settledLiveness = 0;
    }

    void moveToGroup(ColliderLink& c, BodyLink* g) {
        // Must run while c.group is still the old group, whose Box2D body owns the fixtures.
        destroyFixtures(c);
        if (c.group) std::erase(c.group->members, &c);
        c.group = g;
        g->members.push_back(&c);
    }

    void createFixtures(ColliderLink& c) {
        BodyLink& g = *c.group;
        const Collider& collider = *c.collider;
        b2FixtureDef def;
        def.friction = collider.friction();
        def.restitution = collider.bounciness();
        def.isSensor = collider.isTrigger();
        // A density of 1 only gives applyMass() something to scale; driven and fixed bodies take
        // no mass from their shapes.
        def.density = g.motion == Motion::Simulated ? 1.0f : 0.0f;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        for (const ShapePiece& piece : c.pieces) {
            b2PolygonShape polygon;
            b2CircleShape circle;
            b2ChainShape chain;
            std::vector<b2Vec2> points;
            points.reserve(piece.points.size());
            for (Vec2 p : piece.points) points.push_back(toB2(p));
            switch (piece.kind) {
                case ShapePiece::Kind::Polygon:
                    polygon.Set(points.data(), static_cast<int32>(points.size()));
                    def.shape = &polygon;
                    break;
                case ShapePiece::Kind::Circle:
                    circle.m_p = points[0];
                    circle.m_radius = piece.radius;
                    def.shape = &circle;
                    break;
                case ShapePiece::Kind::Loop:
                    chain.CreateLoop(points.data(), static_cast<int32>(points.size()));
                    def.shape = &chain;
                    break;
            }
            // CreateFixture copies the shape, so the local shapes and points may go out of scope.
            c.fixtures.push_back(g.b2->CreateFixture(&def));
        }
        c.built = true;
        // Box2D has just recomputed the mass from the densities, so the wanted mass must be
        // applied again.
        g.massDirty = true;
    }

    void destroyFixtures(ColliderLink& c) {
        // The touches of these fixtures end inside DestroyFixture, which reads the ids through
        // this link.
        if (c.group && c.group->b2)
            for (b2Fixture* f : c.fixtures) c.group->b2->DestroyFixture(f);
        if (!c.fixtures.empty() && c.group) c.group->massDirty = true;
        c.fixtures.clear();
        c.built = false;
    }

    void pruneEmptyFixedGroups() {
        for (std::size_t i = 0; i < groups_.size();) {
            BodyLink& g = *groups_[i];
            if (!g.body && g.members.empty()) {
                destroyGroup(g);
                // destroyGroup() removed this entry and the next one moved into its place, so the
                // index stays.
                continue;
            }
            ++i;
        }
    }

    void releaseCollider(ColliderLink& c) {
        destroyFixtures(c);
        if (c.group) std::erase(c.group->members, &c);
        c.collider->link = nullptr;
        // This frees the record, so c must not be used afterwards.
        std::erase_if(colliders_, [&c](const std::unique_ptr<ColliderLink>& p) { return p.get() == &c; });
    }

    // The body goes with all its fixtures; their touches end inside DestroyBody and are only
    // counted. Colliders that stay find a new body at the next step.
    void destroyGroup(BodyLink& g) {
        if (g.b2) world_.DestroyBody(g.b2);
        for (ColliderLink* c : g.members) {
            // DestroyBody has already freed the fixtures; destroying them one by one would touch
            // dead pointers.
            c->fixtures.clear();
            c->built = false;
            c->group = nullptr;
            c->settledLiveness = 0;
        }
        if (g.body) {
            g.body->link = nullptr;
            // Makes the remaining colliders search again. They may find a body further up, or end
            // in a fixed group of their own.
            ++topology_;
        } else {
            // Has to come before the erase below, which frees g together with its owner pointer.
            fixedGroups_.erase(g.owner);
        }
        std::erase_if(groups_, [&g](const std::unique_ptr<BodyLink>& p) { return p.get() == &g; });
    }

    // --- After the step: standing rule, write-back, driven bodies put where they belong. ---
    void settle(float dt) {
        for (auto& g : groups_) {
            if (!g->b2 || !g->b2->IsEnabled()) continue;
            switch (g->motion) {
                case Motion::Simulated: settleSimulated(*g); break;
                case Motion::Driven: settleDriven(*g, dt); break;
                case Motion::Fixed: settleFixed(*g); break;
            }
        }
    }

    static Vec2 velocityOf(b2Body* b) {
        const BodyLink* g = groupOf(b);
        switch (g->motion) {
            case Motion::Simulated: return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
            // Contacts can nudge a driven body's velocity inside Box2D, so the one set on the
            // component counts.
            case Motion::Driven: return drivenVelocity(*g);
            case Motion::Fixed: break;
        }
        return {};
    }

    // A body resting on something below it takes that support's vertical velocity exactly.
    void applyStandingRule(BodyLink& g) {
        b2Vec2 v = g.b2->GetLinearVelocity();
        for (b2ContactEdge* e = g.b2->GetContactList(); e; e = e->next) {
            b2Contact* contact = e->contact;
            // Contacts that PreSolve switched off are no support.
            if (!contact->IsTouching() || !contact->IsEnabled() || isSensor(contact)) continue;
            b2WorldManifold wm;
            contact->GetWorldManifold(&wm);
            const bool weAreA = contact->GetFixtureA()->GetBody() == g.b2;
            const float downY = weAreA ? wm.normal.y : -wm.normal.y;  // normal from us to the other
            // The normal towards a floor below is (0, -1), which passes; one towards a wall has y
            // 0 and is skipped.
            if (downY > -kSupportNormalY) continue;
            const float supportVy = velocityOf(e->other).y;
            // On a lift rising at 2, a body at 1.995 is within 0.01 and gets exactly 2, so it does
            // not drift or jitter. A body jumping off at 5 is left alone. The first support that
            // matches settles it.
            if (std::fabs(v.y - supportVy) <= kRestSpeed) {
                if (v.y != supportVy) {
                    v.y = supportVy;
                    g.b2->SetLinearVelocity(v);
                }
                return;
            }
        }
    }

    void settleSimulated(BodyLink& g) {
        applyStandingRule(g);
        const b2Vec2 p = g.b2->GetPosition();
        const Vec3 at = g.owner->position();
        // Written only on a real change, so a resting body does not raise its object's version and
        // cause more work in the next step. The object keeps its z.
        if (p.x != at.x || p.y != at.y) g.owner->setPosition({p.x, p.y, at.z});
        const float angle = g.b2->GetAngle();
        // Compared in radians with the angle before the step, because a trip through degrees could
        // turn the object a little each time.
        if (angle != g.placedAngle) g.owner->setRotation(angle * kRadToDeg);
        // Taken after the writes above, so that the next prepare does not see them as a teleport.
        g.syncedVersion = g.owner->transformVersion();
    }

    void settleDriven(BodyLink& g, float dt) {
        const Vec2 v = drivenVelocity(g);
        // A driven body's object is looked at after the step, not before it, so the simulation
        // meets the new place in the following step.
        const bool teleported = g.owner->transformVersion() != g.syncedVersion;
        if (teleported) {
            ownerPose(g, g.placed, g.placedAngle);
        } else {
            // Advances from the last placement, not from Box2D's position, which contacts may have
            // pushed off course. At speed 3 and a step of 0.02 it moves by exactly 0.06.
            g.placed += dt * toB2(v);
        }
        const b2Vec2 at = g.b2->GetPosition();
        if (at.x != g.placed.x || at.y != g.placed.y || g.b2->GetAngle() != g.placedAngle)
            g.b2->SetTransform(g.placed, g.placedAngle);
        g.b2->SetLinearVelocity(toB2(v));
        g.b2->SetAngularVelocity(0);
        // After a teleport the object is already in place, and without velocity there is nothing
        // to write.
        if (!teleported && (v.x != 0 || v.y != 0))
            g.owner->setPosition({g.placed.x, g.placed.y, g.owner->position().z});
        g.syncedVersion = g.owner->transformVersion();
    }

    // A static body whose object was moved becomes driven: it has to meet static triggers.
    void settleFixed(BodyLink& g) {
        if (g.owner->transformVersion() == g.syncedVersion) return;
        g.syncedVersion = g.owner->transformVersion();
        b2Vec2 p;
        float angle = 0;
        // A new version can also come from a change that leaves the pose alone, such as scale; the
        // body then stays static.
        if (!ownerPose(g, p, angle) || (p == g.placed && angle == g.placedAngle)) return;
        // Set first, because motionOf() reads it inside applySettings(). That call also resets the
        // placement to the old pose, so placeAtOwner() has to come last.
        g.moved = true;
        applySettings(g);
        applyMass(g);
        placeAtOwner(g);
    }

    Scene& scene_;
    FrameTimings& timings_;
    ContactBook book_;
    b2World world_;
    // Held by pointer, so that the addresses stored in Box2D and in the components stay valid when
    // the vectors grow or shrink.
    std::vector<std::unique_ptr<BodyLink>> groups_;
    std::vector<std::unique_ptr<ColliderLink>> colliders_;
    // Points into groups_ and owns nothing; it holds just the groups without a Body.
    std::unordered_map<const Object*, BodyLink*> fixedGroups_;
    // Ids are not reused, so a touch on record cannot be mistaken for one of a later collider at
    // the same address.
    std::uint64_t nextColliderId_ = 1;
    // Counts the bodies added and removed; colliders compare it to know when to search for their
    // group again.
    std::uint64_t topology_ = 0;
};

}  // namespace

std::unique_ptr<PhysicsWorld> makePhysicsWorld(Scene& scene) { return std::make_unique<Box2DWorld>(scene); }

}  // namespace sr
