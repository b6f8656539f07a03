#pragma once
#include "app/command_line.h"

namespace sr {

class Game;
class LevelScenes;
class LocalAds;
class Log;
class PrefsStore;

// Plays the game in a window until the player quits (or --frames runs out).
int runWindow(const CommandLine& cl, Log& log, PrefsStore& prefs, LocalAds& ads, LevelScenes& levels);

}  // namespace sr
