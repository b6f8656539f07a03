#pragma once
#include <string>
#include <vector>

#include "platform/ads.h"

namespace sr {

// The advertising service of desktop and test builds. It answers after a short delay, from
// tick(), as a real network would. A shown ad completes, is skipped or fails as configured;
// the window layer can put a visible panel in front and decide the outcome itself.
class LocalAds : public AdService {
public:
    enum class Outcome { Complete, Skip, Fail };

    Outcome outcome = Outcome::Complete;
    bool failInitialisation = false;
    bool failLoad = false;
    // Seconds between a request and its answer.
    double latency = 0.1;
    // When set, show() keeps the ad on screen until finishShow() instead of answering by itself.
    bool waitForPlayer = false;

    void initialise(const std::string& gameId, bool testMode, AdListener* listener) override;
    bool initialised() const override { return initialised_; }
    void load(const std::string& unit, AdListener* listener) override;
    void show(const std::string& unit, AdListener* listener) override;
    void forget(AdListener* listener) override;
    void tick(double realSeconds) override;

    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }
    // The unit being shown, empty when none: the window layer draws its panel for it.
    const std::string& showing() const { return showing_; }
    // The window layer ends the shown ad with the player's choice.
    void finishShow(Outcome result);
    int showCount() const { return shows_; }

private:
    enum class Kind { Initialise, Load, Show };
    struct Pending {
        Kind kind;
        std::string unit;
        AdListener* listener;
        double wait;
    };
    void answer(const Pending& p);

    std::vector<Pending> pending_;
    std::string gameId_;
    bool testMode_ = false;
    bool initialised_ = false;
    std::string showing_;
    AdListener* showingListener_ = nullptr;
    int shows_ = 0;
};

}  // namespace sr
