#pragma once
#include <string>

namespace sr {

enum class AdShowResult { Completed, Skipped, Unknown };

// Told by the advertising service how its requests went.
class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void adsInitialised() {}
    virtual void adsInitialisationFailed(const std::string& /*error*/) {}
    virtual void adLoaded(const std::string& /*unit*/) {}
    virtual void adLoadFailed(const std::string& /*unit*/, const std::string& /*error*/) {}
    virtual void adShowStarted(const std::string& /*unit*/) {}
    virtual void adShowFailed(const std::string& /*unit*/, const std::string& /*error*/) {}
    virtual void adShowCompleted(const std::string& /*unit*/, AdShowResult /*result*/) {}
};

// An advertising network: initialise, load a unit, show it. Listeners are told the outcome
// later, from the frame loop, never from inside the call that asked.
class AdService {
public:
    virtual ~AdService() = default;
    virtual void initialise(const std::string& gameId, bool testMode, AdListener* listener) = 0;
    virtual bool initialised() const = 0;
    virtual void load(const std::string& unit, AdListener* listener) = 0;
    virtual void show(const std::string& unit, AdListener* listener) = 0;
    // Drops every pending notification for a listener that is going away.
    virtual void forget(AdListener* listener) = 0;
    // Advances pending notifications; called once a frame with real seconds.
    virtual void tick(double realSeconds) = 0;
};

}  // namespace sr
