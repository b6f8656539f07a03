#pragma once

namespace sr {

class Game;
class LevelScenes;
class RunDriver;

// Runs the game without a window at a fixed frame delta and prints one summary line.
// Exit code 1 when a level file is broken or a replay diverged.
int runHeadless(RunDriver& driver, Game& game, LevelScenes& levels);

}  // namespace sr
