#pragma once
#include "platform/object.h"
#include "platform/ref.h"
#include "platform/scene.h"

namespace sr {

class durdevam;
class levelyonetimi_script;
class SeasonStopwatch;
class TipController;

// The level manager with its click and its loading screen (hidden; it covers the whole
// canvas and swallows taps once shown).
levelyonetimi_script& buildLevelManager(Scene& scene);

// The pause controller with its click, and the pause panel (hidden) with the buttons
// "resume" (bound to `devam`), "retry" and "menu" (for the level manager, bound by the caller).
struct PausePanel {
    Ref<durdevam> controller;
    Ref<Object> panel, resume, retry, menu;
};
PausePanel buildPausePanel(Scene& scene);

// The stopwatch of the scene's season on a label at the top of the canvas.
SeasonStopwatch& buildSeasonStopwatch(Scene& scene);

// A tip controller on `root` with its four tip panels (hidden), each with a "close" button
// bound to its handler.
TipController& addTipPanels(Scene& scene, Object& root);

}  // namespace sr
