/*
 * Takes the player out of a level, either by a direct scene change inside the button handler or by
 * a background load that runs as a task. That task mutes the scene, shows the loading panel and
 * then advances a picture and a row of dots once a frame until the load reports done. The frame
 * index and both timers are members, so each step picks up where the previous frame left off.
 */
#include "level/levelyonetimi_script.h"

#include <string>

#include "core/saved_keys.h"
#include "platform/game.h"

namespace sr {

namespace {

constexpr const char* kLoadingText = "LOADING";
constexpr std::size_t kDotsCycleLength = 11;  // "LOADING" and four dots: back to no dots

}  // namespace

levelyonetimi_script::levelyonetimi_script() {
    expose("leveltekrar", [this] { leveltekrar(); });
    expose("anamenu", [this] { anamenu(); });
}

void levelyonetimi_script::setup() {
    siraI = 0;
    sayacI = 0;
}

void levelyonetimi_script::ileriseviye(int sceneIndex) {
    if (button) button->play();
    scene().startTask(*this, loadasyn(sceneIndex));
}

void levelyonetimi_script::olumileriseviye(int sceneIndex) {
    if (button) button->play();
    scene().startTask(*this, oloadasyn(sceneIndex));
}

void levelyonetimi_script::durDevamileriseviye(int sceneIndex) {
    if (button) button->play();
    scene().startTask(*this, durDevam(sceneIndex));
}

void levelyonetimi_script::leveltekrar() {
    if (button) button->play();
    if (loading) loading->setActive(true);
    game().loadScene(game().sceneIndex());
}

void levelyonetimi_script::anamenu() {
    if (button) button->play();
    if (loading) loading->setActive(true);
    game().loadScene(0);
}

// The flags are restartsTime, then logsPicture; the rest of the load is the same for the three.
Task levelyonetimi_script::loadasyn(int sceneIndex) { return load(sceneIndex, false, true); }
Task levelyonetimi_script::oloadasyn(int sceneIndex) { return load(sceneIndex, true, false); }
Task levelyonetimi_script::durDevam(int sceneIndex) { return load(sceneIndex, true, true); }

// The scene falls silent, but the click just played stays audible when sound is on, though
// it is one of the sources found.
Task levelyonetimi_script::load(int sceneIndex, bool restartsTime, bool logsPicture) {
    const bool soundOn = game().prefs().get(keys::ses) == kSoundOn;
    if (soundOn && button) button->volume = 1;
    sesler.clear();
    for (AudioSource* source : scene().activeAudioSources()) {
        sesler.emplace_back(source);
        source->volume = 0;
        // The click's source can turn up at any place in the list, so its volume is put back after
        // each source is zeroed.
        if (soundOn && button) button->volume = 1;
    }
    // This must come before the loop: at time scale 0 the deltas would be zero and neither the
    // picture nor the dots would move.
    if (restartsTime) game().time().setTimeScale(1);
    const std::shared_ptr<const SceneLoad> load = game().loadSceneInBackground(sceneIndex);
    if (loading) loading->setActive(true);

    while (!load->done) {
        showNextPicture(logsPicture);
        addDot();
        co_await nextFrame();
    }
}

void levelyonetimi_script::showNextPicture(bool logsPicture) {
    sayacI += game().time().delta();
    if (logsPicture) {
        game().log().info(std::to_string(siraI));
        game().log().info(std::to_string(sayacI));
    }
    // With frames of 0.016 s the sum runs 0.016, 0.032, 0.048, so the picture changes on every
    // third frame; the excess is dropped, not carried over.
    if (!(sayacI > kPictureFrame)) return;
    if (hackerImage && siraI >= 0 && static_cast<std::size_t>(siraI) < hackers.size())
        hackerImage->sprite = hackers[static_cast<std::size_t>(siraI)];
    ++siraI;
    // An empty list brings the index straight back to 0, and the range check above then skips the
    // sprite.
    if (static_cast<std::size_t>(siraI) >= hackers.size()) siraI = 0;
    sayacI = 0;
}

void levelyonetimi_script::addDot() {
    sayac2 += game().time().delta();
    if (!(sayac2 > kDotTick)) return;
    if (loadingText) {
        loadingText->text += ".";
        // The eleventh character is replaced within the same call, so at most three dots are seen.
        // The equality test relies on the label starting out shorter than that.
        if (loadingText->text.size() == kDotsCycleLength) loadingText->text = kLoadingText;
    }
    sayac2 = 0;
}

}  // namespace sr
