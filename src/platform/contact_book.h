#pragma once
#include <compare>
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "platform/behaviour.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/scene.h"

namespace sr {

class Scene;

// Turns the simulation's raw touches into the begin / persist / end events that behaviours see.
// The simulation reports a touch per pair of shapes (a chain of ground edges gives one per
// edge), so touches are counted per pair of colliders: begin when the count leaves 0, end when
// it returns to 0, persist once per fixed step while above 0, the step of the begin included. Raw touches only adjust counts;
// behaviours hear of them in dispatch(), never inside the simulation.
class ContactBook {
public:
    // One collider of a touch and the object of the body that carries it (its own object when
    // the collider has no body above it).
    struct Side {
        Collider* collider;
        std::uint64_t id;
        Object* bodyObject;
    };

    explicit ContactBook(Scene& scene) : scene_(scene) {}

    void touchBegan(const Side& a, const Side& b, bool sensor);
    void touchEnded(std::uint64_t idA, std::uint64_t idB, bool sensor);
    // A fixed step ran: pairs that stay in touch persist at the next dispatch.
    void stepped() { stepped_ = true; }
    // Delivers the events in a fixed order (by collider pair), each to the behaviours of the
    // collider's object and, when it is another object, of its body's object. Events whose
    // objects are gone are skipped.
    void dispatch();
    std::size_t pairCount() const { return pairs_.size(); }

private:
    struct Key {
        std::uint64_t a, b;
        bool sensor;
        auto operator<=>(const Key&) const = default;
    };
    struct Pair {
        Ref<Collider> colliderA, colliderB;
        Ref<Object> objectA, objectB;
        Ref<Object> bodyObjectA, bodyObjectB;  // empty when the same as the collider's object
        bool sensor = false;
        int touches = 0;
        bool reported = false;
        bool touchedSinceDispatch = false;
    };
    struct Event {
        const Pair* pair;
        ContactPhase phase;
    };

    static Key keyOf(std::uint64_t a, std::uint64_t b, bool sensor);
    void deliver(const Pair& pair, ContactPhase phase);
    void deliverTo(const Ref<Object>& receiver, const Contact& contact, ContactPhase phase);

    Scene& scene_;
    std::map<Key, Pair> pairs_;
    std::vector<Event> events_;
    std::deque<Pair> ended_;
    bool stepped_ = false;
};

}  // namespace sr
