#include "platform/contact_book.h"

#include <utility>

#include "platform/object.h"
#include "platform/scene_passes.h"

namespace sr {

ContactBook::Key ContactBook::keyOf(std::uint64_t a, std::uint64_t b, bool sensor) {
    return a < b ? Key{a, b, sensor} : Key{b, a, sensor};
}

void ContactBook::touchBegan(const Side& a, const Side& b, bool sensor) {
    const bool swap = b.id < a.id;
    const Side& first = swap ? b : a;
    const Side& second = swap ? a : b;
    auto [it, fresh] = pairs_.try_emplace(keyOf(a.id, b.id, sensor));
    Pair& p = it->second;
    if (fresh) {
        Object& objectA = first.collider->object();
        Object& objectB = second.collider->object();
        p.colliderA = first.collider;
        p.colliderB = second.collider;
        p.objectA = objectA;
        p.objectB = objectB;
        if (first.bodyObject != &objectA) p.bodyObjectA = first.bodyObject;
        if (second.bodyObject != &objectB) p.bodyObjectB = second.bodyObject;
        p.sensor = sensor;
    }
    ++p.touches;
    p.touchedSinceDispatch = true;
}

void ContactBook::touchEnded(std::uint64_t idA, std::uint64_t idB, bool sensor) {
    auto it = pairs_.find(keyOf(idA, idB, sensor));
    if (it != pairs_.end() && it->second.touches > 0) --it->second.touches;
}

void ContactBook::dispatch() {
    events_.clear();
    ended_.clear();
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& p = it->second;
        if (p.touches > 0) {
            if (!p.reported) {
                events_.push_back({&p, ContactPhase::Begin});
                p.reported = true;
            }
            // Persist comes on every step of the touch, the first one too: a platform that
            // carries what stands on it must do so from the step of the landing.
            if (stepped_) events_.push_back({&p, ContactPhase::Persist});
            p.touchedSinceDispatch = false;
            ++it;
            continue;
        }
        // A touch that began and ended between two dispatches is still a begin and an end.
        const bool flash = !p.reported && p.touchedSinceDispatch;
        if (p.reported || flash) {
            ended_.push_back(std::move(p));
            if (flash) events_.push_back({&ended_.back(), ContactPhase::Begin});
            events_.push_back({&ended_.back(), ContactPhase::End});
        }
        it = pairs_.erase(it);
    }
    stepped_ = false;
    // Handlers never reach the simulation directly (removals wait for the safe point), so the
    // pairs stay put while the events go out.
    for (const Event& e : events_) deliver(*e.pair, e.phase);
    events_.clear();
    ended_.clear();
}

void ContactBook::deliver(const Pair& p, ContactPhase phase) {
    Object* a = p.objectA.get();
    Object* b = p.objectB.get();
    if (!a || !b) return;
    Collider* ca = p.colliderA.get();
    Collider* cb = p.colliderB.get();
    deliverTo(p.objectA, Contact{*b, ca, cb, p.sensor}, phase);
    deliverTo(p.bodyObjectA, Contact{*b, ca, cb, p.sensor}, phase);
    deliverTo(p.objectB, Contact{*a, cb, ca, p.sensor}, phase);
    deliverTo(p.bodyObjectB, Contact{*a, cb, ca, p.sensor}, phase);
}

void ContactBook::deliverTo(const Ref<Object>& receiver, const Contact& contact, ContactPhase phase) {
    if (Object* o = receiver.get()) ScenePasses(scene_).deliverContact(*o, contact, phase);
}

}  // namespace sr
