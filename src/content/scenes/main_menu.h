#pragma once

namespace sr {

class Scene;

// Builds the main menu (scene index 0): the main page, the three season pages with their
// level buttons, options, about, the market panel, the loading screen, the intro story and
// the butterfly, laid out on the 1280 x 720 canvas.
void buildMainMenu(Scene& scene);

}  // namespace sr
