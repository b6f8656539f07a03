#pragma once
#include <string>

#include "ending/goal_device.h"
#include "platform/ads.h"

namespace sr {

class AdService;
class stopWatch;
class stopWatchAutumn;
class stopWatchWinter;

// The goal device of every level but the last. A touch, or a dying boss through `bitir`,
// completes the level: the next level opens, fireworks go up, the season's stopwatch stops,
// the device hides after 0.2 s, and after 3 s the hacker loses its body, the controls go
// and the completion panel shows. Every third level then shows the interstitial ad, once.
// The device also keeps that ad loaded through the advertising service.
class teknolojikalet_scripti final : public GoalDevice, public AdListener {
public:
    static constexpr float kPanelAfter = 3;
    static constexpr int kAdEvery = 3;

    Ref<Object> yildizsil1, yildizsil2, yildizsil3;
    Ref<Object> bossImage;  // boss levels only
    // Only the stopwatch of the level's own season is needed.
    Ref<stopWatch> sw1;
    Ref<stopWatchAutumn> sw2;
    Ref<stopWatchWinter> sw3;

    teknolojikalet_scripti();
    ~teknolojikalet_scripti() override;

    void created() override;

    void InitializeAds();
    void LoadAd();
    void ShowAd();
    void Quit();

    void adsInitialised() override;
    void adShowCompleted(const std::string& unit, AdShowResult result) override;

    bool adMayShow() const { return biKere; }
    bool adShowing() const { return showAd; }
    const std::string& adUnit() const { return _adUnitId; }

protected:
    void touched() override;
    void completionStep(float dt) override;

private:
    void stopStopwatch();

    bool biKere = true;
    // Kept from creation: the listener must leave the service even when its scene is torn down.
    AdService* service = nullptr;

    std::string _androidGameId;
    std::string _iOSGameId;
    bool _testMode = false;
    std::string _gameId;
    std::string _androidAdUnitId = "Interstitial_Android";
    std::string _iOSAdUnitId;
    std::string _adUnitId;
    bool showAd = false;
};

}  // namespace sr
