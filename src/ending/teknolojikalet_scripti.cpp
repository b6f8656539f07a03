#include "ending/teknolojikalet_scripti.h"

#include "core/ad_settings.h"
#include "core/shown.h"
#include "level/stopwatch.h"
#include "platform/game.h"

namespace sr {

teknolojikalet_scripti::teknolojikalet_scripti()
    : _androidGameId(ad_settings::androidGameId), _iOSGameId(ad_settings::iOSGameId) {
    expose("Quit", [this] { Quit(); });
}

teknolojikalet_scripti::~teknolojikalet_scripti() {
    if (service) service->forget(this);
}

// The first load goes out before the service is ready; the ready notice asks again.
void teknolojikalet_scripti::created() {
    service = &game().ads();
    InitializeAds();
    _adUnitId = game().device().isIPhone() ? _iOSAdUnitId : _androidAdUnitId;
    LoadAd();
}

void teknolojikalet_scripti::InitializeAds() {
    _gameId = game().device().isIPhone() ? _iOSGameId : _androidGameId;
    service->initialise(_gameId, _testMode, this);
}

void teknolojikalet_scripti::LoadAd() { service->load(_adUnitId, this); }

// Asked for whether or not an ad has loaded; a failed show is ignored.
void teknolojikalet_scripti::ShowAd() {
    if (showAd) return;
    service->show(_adUnitId, this);
    showAd = true;
}

void teknolojikalet_scripti::Quit() { game().device().quit(); }

void teknolojikalet_scripti::adsInitialised() { LoadAd(); }

void teknolojikalet_scripti::adShowCompleted(const std::string&, AdShowResult) {
    if (!showAd) return;
    service->load(_adUnitId, this);
    showAd = false;
}

void teknolojikalet_scripti::touched() { touchSteps(switchedVolume()); }

void teknolojikalet_scripti::stopStopwatch() { stopTheSeasonsWatch(scene().index(), sw1, sw2, sw3); }

// Every step after 3 s repeats the hiding and showing; only the first pass changes anything.
void teknolojikalet_scripti::completionStep(float dt) {
    stopStopwatch();
    advanceTime(dt);
    if (sonuc <= kPanelAfter) return;
    removeHackerBody();
    for (const Ref<Object>* o :
         {&solbut, &sagbut, &zipbut, &elektrobut, &durbut, &muzikbut, &yildizsil1, &yildizsil2, &yildizsil3})
        setShown(*o, false);
    setShown(bossImage, false);
    setShown(denemeler, true);
    if (scene().index() % kAdEvery == 0 && biKere) {
        ShowAd();
        biKere = false;
    }
}

}  // namespace sr
