#pragma once
#include <string>

namespace sr {

class GameWindow;

// What the browser test reads of the running game, as JSON: the scene, the frame count, the
// outcome, gold, stars and kills, the hacker's position, each reachable on-screen button's
// centre in window coordinates (the page's CSS pixels of the canvas) and whether it is held,
// and the saved values.
std::string runProbe(GameWindow& run);

}  // namespace sr
