#pragma once
#include <functional>
#include <string>
#include <vector>

#include "harness/test_game.h"
#include "platform/behaviour.h"
#include "platform/physics.h"

namespace sr::test {

// One fixed step per frame, so that frames and steps can be counted alike.
constexpr float kStep = 0.02f;

// Records every contact its object hears, with the fixed step it came in.
class ContactLog : public Behaviour {
public:
    struct Entry {
        ContactPhase phase;
        std::string otherTag;
        std::string otherName;
        bool trigger;
        const Collider* own;
        int step;
    };

    std::vector<Entry> entries;
    int steps = 0;
    // Runs after recording, so a test can act inside the handler.
    std::function<void(const Contact&, ContactPhase)> onContact;

    void fixedStep() override { ++steps; }
    void contactBegin(const Contact& c) override { record(c, ContactPhase::Begin); }
    void contactPersist(const Contact& c) override { record(c, ContactPhase::Persist); }
    void contactEnd(const Contact& c) override { record(c, ContactPhase::End); }

    int count(ContactPhase phase, const std::string& tag = "") const {
        int n = 0;
        for (const auto& e : entries)
            if (e.phase == phase && (tag.empty() || e.otherTag == tag)) ++n;
        return n;
    }
    // Begins minus ends with `tag`: 1 while touching.
    int touching(const std::string& tag) const {
        return count(ContactPhase::Begin, tag) - count(ContactPhase::End, tag);
    }

private:
    void record(const Contact& c, ContactPhase phase) {
        entries.push_back({phase, c.other.tag, c.other.name, c.trigger, c.ownCollider, steps});
        if (onContact) onContact(c, phase);
    }
};

inline Object& makeBox(Scene& s, const std::string& name, const std::string& tag, Vec2 centre, Vec2 size) {
    Object& o = s.create(name);
    o.tag = tag;
    o.setPosition({centre.x, centre.y, 0});
    o.add<BoxCollider>(size);
    return o;
}

// A hacker-like body: a capsule 1 wide and 2 tall, friction 0, no rotation.
inline Object& makeRunner(Scene& s, Vec2 at, const std::string& tag = "hacker") {
    Object& o = s.create(tag);
    o.tag = tag;
    o.setPosition({at.x, at.y, 0});
    o.add<Body>().setMass(5);
    o.add<CapsuleCollider>(Vec2{1, 2});
    return o;
}

}  // namespace sr::test
