#pragma once
#include "app/command_line.h"

namespace sr {

class Game;
class LevelScenes;

// Runs the game without a window at a fixed frame delta and prints one summary line.
int runHeadless(const CommandLine& cl, Game& game, LevelScenes& levels);

}  // namespace sr
