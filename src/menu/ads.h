#pragma once
#include <string>

#include "platform/ads.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace sr {

// The market panel's rewarded ad. It sets the advertising service up when the menu is built,
// shows the ad at the button, and records a completed viewing in "odullu"; the gold itself
// is credited by the next level start.
class ads : public Behaviour, public AdListener {
public:
    Ref<Button> odulluBut;
    Ref<TextLabel> odulluText;

    ads();
    ~ads() override;

    void created() override;

    // Bound to `odulluBut`.
    void PlayRewardedAd();
    void DontShowAd() {}
    void Quit();

    void adsInitialised() override;
    void adShowFailed(const std::string& unit, const std::string& error) override;
    void adShowCompleted(const std::string& unit, AdShowResult result) override;

private:
    // Kept from creation: the listener must leave the service even when its scene is torn down.
    AdService* service = nullptr;

    std::string _androidGameId;
    std::string _iOSGameId;
    bool _testMode = false;
    std::string _gameId;
    std::string _androidAdUnitId = "Rewarded_Android";
    std::string _iOSAdUnitId;
    std::string _adUnitId;
};

}  // namespace sr
