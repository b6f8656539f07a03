#pragma once
#include "core/level_controls.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace sr {

class LevelLinks;
class Scene;

// The on-screen parts of a level that the hacker talks to, laid out on the 1280 x 720
// canvas: gold label, star indicators, messages, the level banner, the control buttons
// and the death menu. The level manager, pause controller and music button bind their
// own handlers to the buttons they own (pause, music, the death menu's buttons).
struct LevelDisplay {
    Ref<Object> root;
    Ref<TextLabel> goldLabel;       // "x" + the gold count
    Ref<Object> starIndicators[3];  // hold the star images; hidden at death
    Ref<Image> starImages[3];
    Ref<Object> noGoldMessage;  // shown for a second on a refused attack
    Ref<Object> shockLabel;     // shown for half a second after a shock
    Ref<Object> levelBanner;    // the level's name; goes by itself after a while
    // Control buttons, named for input bindings and replays: left, right, jump, shock,
    // pause, music.
    LevelControls controls;
    Ref<Object> deathMenu;                    // hidden until the death sequence shows it
    Ref<Object> deathRetry, deathMenuReturn;  // buttons "retry" and "menu" of the death menu
};

// Sits on the display's root, so that prefabs wired after the display can reach its parts.
class LevelDisplayParts : public Component {
public:
    LevelDisplay parts;
};

// How long the level banner stays before it is removed.
inline constexpr float kLevelBannerSeconds = 3;

LevelDisplay buildLevelDisplay(Scene& scene, int sceneIndex);

// The display published as "display", for the prefabs wired after it; an error in the level
// when it is missing.
const LevelDisplay& levelDisplay(const LevelLinks& links);

}  // namespace sr
