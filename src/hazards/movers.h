#pragma once
#include "hazards/waypoint_mover.h"
#include "platform/audio.h"
#include "platform/ref.h"

namespace sr {

class hacker_script;

// The moving platform: carries a hacker standing on it sideways. The carry starts leftwards
// and flips at every arrival, whatever way the platform really goes, so it matches a
// two-waypoint route whose first leg runs left.
class hareketliyer_script final : public WaypointMover {
public:
    static constexpr float kCarrySpeed = 5;
    hareketliyer_script() : WaypointMover(movers::platform) {}

    void contactPersist(const Contact& c) override;
    int carryDirection() const { return denemeyon; }

private:
    void arrived() override { denemeyon = -denemeyon; }
    int denemeyon = 1;  // 1 or more: carries to the left
};

// The lift: the same platform carrying the hacker down first, then up, flipping at arrivals.
class yukariassahareketliyer final : public WaypointMover {
public:
    static constexpr float kCarrySpeed = 5;
    yukariassahareketliyer() : WaypointMover(movers::lift) {}

    void contactPersist(const Contact& c) override;
    int carryDirection() const { return denemeyon; }

private:
    void arrived() override { denemeyon = -denemeyon; }
    int denemeyon = 1;  // 1 or more: carries down
};

// The saw: spins 5 degrees a step as it travels.
class cilgintestere_script final : public WaypointMover {
public:
    cilgintestere_script() : WaypointMover(movers::saw) {}
};

// The snowball: faster, spins 25 degrees a step, and keeps restarting its sound while the
// living hacker is more than 10 units to its left.
class karkursun final : public WaypointMover {
public:
    static constexpr float kHearingReach = 10;
    karkursun() : WaypointMover(movers::snowball) {}

    Ref<Object> hacker;
    Ref<hacker_script> script;

    void setup() override;
    void frame() override;

private:
    Ref<AudioSource> ses;
};

// Silences its object's audio source at set-up when the sound switch is off.
class kursunses final : public Behaviour {
public:
    void setup() override;

private:
    Ref<AudioSource> ses;
};

}  // namespace sr
