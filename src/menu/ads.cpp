#include "menu/ads.h"

#include <cstdint>
#include <limits>

#include "core/saved_keys.h"
#include "menu/menu_settings.h"
#include "platform/game.h"

namespace sr {

ads::ads() : _androidGameId(menu_settings::androidGameId), _iOSGameId(menu_settings::iOSGameId) {
    expose("PlayRewardedAd", [this] { PlayRewardedAd(); });
    expose("DontShowAd", [this] { DontShowAd(); });
    expose("Quit", [this] { Quit(); });
}

ads::~ads() {
    if (service) service->forget(this);
}

void ads::created() {
    service = &game().ads();
    const bool iPhone = game().device().isIPhone();
    _gameId = iPhone ? _iOSGameId : _androidGameId;
    service->initialise(_gameId, _testMode, this);
    _adUnitId = iPhone ? _iOSAdUnitId : _androidAdUnitId;
    // Asked once now and once more when the service reports it is ready.
    service->load(_adUnitId, this);
}

void ads::PlayRewardedAd() { service->show(_adUnitId, this); }

void ads::Quit() { game().device().quit(); }

void ads::adsInitialised() { service->load(_adUnitId, this); }

void ads::adShowFailed(const std::string&, const std::string&) {
    odulluText->text = "The ad did not finish due to an error.";
}

void ads::adShowCompleted(const std::string&, AdShowResult result) {
    if (result == AdShowResult::Completed) {
        // The count comes from a file the player can edit: at its limit it stays there
        // rather than wrapping round to a negative count that is never credited.
        PrefsStore& prefs = game().prefs();
        const std::int32_t earned = prefs.get(keys::odullu);
        if (earned < std::numeric_limits<std::int32_t>::max()) prefs.set(keys::odullu, earned + 1);
        odulluBut->interactable = false;
        odulluText->text = "GAINED 100 GOLD";
    } else {
        odulluText->text = "ADS SKIPPED";
    }
}

}  // namespace sr
