#pragma once

namespace sr {

class Game;

// For the app shell's focus-lost hook: pauses the running level through its pause controller,
// as the pause button would, when the window loses focus or the app goes to the background.
// Does nothing outside a level, or when time already stands still (paused, or the death menu
// is up). Returns whether it paused.
bool pauseTheLevel(Game& game);

// Whether a level is being played: its pause controller is there and time runs (not paused,
// no death menu). The app shell keeps the screen on meanwhile.
bool levelIsRunning(Game& game);

}  // namespace sr
