/*
 * Requests wait in pending_ and are answered from tick() once their delay has run out. A show with
 * waitForPlayer set takes another path: it starts at once and stays in showing_ until finishShow()
 * ends it. Listeners are plain pointers that this class does not own, so a listener must be passed
 * to forget() before it is destroyed.
 */
#include "platform/local/local_ads.h"

#include <algorithm>
#include <utility>

namespace sr {

void LocalAds::initialise(const std::string& gameId, bool testMode, AdListener* listener) {
    gameId_ = gameId;
    testMode_ = testMode;
    pending_.push_back({Kind::Initialise, "", listener, latency});
}

void LocalAds::load(const std::string& unit, AdListener* listener) {
    pending_.push_back({Kind::Load, unit, listener, latency});
}

void LocalAds::show(const std::string& unit, AdListener* listener) {
    ++shows_;
    if (waitForPlayer && outcome != Outcome::Fail) {
        // Set before the listener is told, so it already sees the ad as showing.
        showing_ = unit;
        showingListener_ = listener;
        if (listener) listener->adShowStarted(unit);
        return;
    }
    pending_.push_back({Kind::Show, unit, listener, latency});
}

void LocalAds::forget(AdListener* listener) {
    std::erase_if(pending_, [listener](const Pending& p) { return p.listener == listener; });
    // The ad itself stays on screen; finishShow() will then close it without telling anyone.
    if (showingListener_ == listener) showingListener_ = nullptr;
}

void LocalAds::finishShow(Outcome result) {
    if (showing_.empty()) return;
    // Both fields are emptied before the callback, so a listener that starts another show from it
    // does not have that show wiped afterwards.
    const std::string unit = std::exchange(showing_, {});
    AdListener* l = std::exchange(showingListener_, nullptr);
    if (!l) return;
    if (result == Outcome::Fail)
        l->adShowFailed(unit, "closed");
    else
        l->adShowCompleted(unit, result == Outcome::Complete ? AdShowResult::Completed : AdShowResult::Skipped);
}

void LocalAds::tick(double realSeconds) {
    // Due requests are copied out and removed before any is answered, because a listener may queue
    // new ones, which would upset a loop over pending_. Queue order is kept: an initialise and a
    // load asked for together, both with 0.1 to wait, come due in one tick and the load finds the
    // service initialised.
    std::vector<Pending> due;
    for (auto& p : pending_) p.wait -= realSeconds;
    for (auto& p : pending_)
        if (p.wait <= 0) due.push_back(p);
    std::erase_if(pending_, [](const Pending& p) { return p.wait <= 0; });
    for (auto& p : due) answer(p);
}

void LocalAds::answer(const Pending& p) {
    AdListener* l = p.listener;
    switch (p.kind) {
        case Kind::Initialise:
            initialised_ = !failInitialisation;
            if (!l) return;
            if (failInitialisation)
                l->adsInitialisationFailed("initialisation refused");
            else
                l->adsInitialised();
            return;
        case Kind::Load:
            if (!l) return;
            if (failLoad || !initialised_)
                l->adLoadFailed(p.unit, initialised_ ? "no fill" : "not initialised");
            else
                l->adLoaded(p.unit);
            return;
        case Kind::Show:
            if (!l) return;
            // The outcome is read now, not when the show was requested, so a change made during
            // the wait counts.
            if (outcome == Outcome::Fail) {
                l->adShowFailed(p.unit, "could not show");
                return;
            }
            l->adShowStarted(p.unit);
            l->adShowCompleted(p.unit, outcome == Outcome::Complete ? AdShowResult::Completed : AdShowResult::Skipped);
            return;
    }
}

}  // namespace sr
