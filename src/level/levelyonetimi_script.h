#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/ref.h"
#include "platform/sprite.h"
#include "platform/task.h"
#include "platform/ui.h"

namespace sr {

struct SceneLoad;

// The level's ways out, bound to the buttons of the completion panel, the death menu and
// the pause panel: go on to another scene behind the loading screen, retry, or return to
// the main menu. No behaviour calls these; only buttons do.
class levelyonetimi_script : public Behaviour {
public:
    static constexpr float kPictureFrame = 0.035f;
    static constexpr float kDotTick = 0.1f;

    Ref<Object> loading;  // the loading screen panel
    SpriteList hackers;   // frames of the hacker picture on the loading screen
    Ref<Image> hackerImage;
    std::int32_t siraI = 0;  // next frame of `hackers` to show
    float sayacI = 0;        // time on the current picture frame
    float sayac2 = 0;        // time since the last dot; starts at the scene's value
    Ref<TextLabel> loadingText;
    Ref<AudioSource> button;  // the click

    levelyonetimi_script();

    // Completion panel: on to `sceneIndex` in the background.
    void ileriseviye(int sceneIndex);
    // Death menu: time runs again, then on to `sceneIndex` in the background.
    void olumileriseviye(int sceneIndex);
    // Pause panel: time runs again, then on to `sceneIndex` in the background.
    void durDevamileriseviye(int sceneIndex);
    // Retry: reload this level at once.
    void leveltekrar();
    // Back to the main menu at once.
    void anamenu();

    void setup() override;

private:
    // The three background loads share one body; they differ in the time scale and the log.
    Task loadasyn(int sceneIndex);
    Task oloadasyn(int sceneIndex);
    Task durDevam(int sceneIndex);
    Task load(int sceneIndex, bool restartsTime, bool logsPicture);

    void showNextPicture(bool logsPicture);
    void addDot();

    std::vector<Ref<AudioSource>> sesler;  // every source silenced when a load starts
};

}  // namespace sr
