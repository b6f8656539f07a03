#pragma once
#include "platform/behaviour.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace sr {

class SeasonStopwatch;
class hacker_script;
class hackerIdle;
class stopWatch;
class stopWatchAutumn;
class stopWatchWinter;

// The trigger in front of a boss arena. When the hacker runs in it closes the arena with its
// barrier, brings the boss in, takes the controls from the player (the hacker idles), stops
// the level's stopwatch for good with its label red, and removes itself. The three bosses'
// triggers differ only in their barrier and their stopwatch's season.
class ArenaTrigger : public Behaviour {
public:
    static constexpr Color kStoppedColor{1, 0, 0, 1};

    Ref<Object> boss;  // hidden until the trigger fires
    Ref<hacker_script> hackerScript;
    Ref<hackerIdle> hackerIdleScript;
    Ref<Body> hacker;
    Ref<TextLabel> swText;

    void contactBegin(const Contact& c) override;

protected:
    ArenaTrigger() = default;
    virtual Object* barrier() const = 0;
    virtual SeasonStopwatch* stopwatch() const = 0;
};

// The goblin's: logs.
class bossTrigger final : public ArenaTrigger {
public:
    Ref<Object> kutuk1;
    Ref<stopWatch> sw;

protected:
    Object* barrier() const override { return kutuk1.get(); }
    SeasonStopwatch* stopwatch() const override;
};

// The soldier's: spikes.
class soldierTrigger final : public ArenaTrigger {
public:
    Ref<Object> dikenler;
    Ref<stopWatchAutumn> sw;

protected:
    Object* barrier() const override { return dikenler.get(); }
    SeasonStopwatch* stopwatch() const override;
};

// The knight's: stones.
class sovalyeTrigger final : public ArenaTrigger {
public:
    Ref<Object> taslar;
    Ref<stopWatchWinter> sw;

protected:
    Object* barrier() const override { return taslar.get(); }
    SeasonStopwatch* stopwatch() const override;
};

}  // namespace sr
