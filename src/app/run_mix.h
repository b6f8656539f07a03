#pragma once
#include <string>

namespace sr {

class Game;
class LevelScenes;
class Log;
class RunDriver;

// Plays the run headless, as runHeadless does, with its sound going through the game's own mixer
// (AudioMixer::record), and writes the mix to `wavFile` (44.1 kHz stereo 16-bit). The exit code
// is runHeadless's, or 1 when there is no mix to write.
int runMix(RunDriver& driver, Game& game, LevelScenes& levels, Log& log, const std::string& wavFile);

}  // namespace sr
