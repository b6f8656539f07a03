#pragma once

namespace sr {

class Game;

// For the app shell's focus-lost hook: pauses the running level through its pause controller,
// as the pause button would, when the window loses focus or the app goes to the background.
// Does nothing outside a level, or when time already stands still (paused, or the death menu
// is up). Returns whether it paused.
bool pauseTheLevel(Game& game);

}  // namespace sr
