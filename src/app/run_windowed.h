#pragma once
#include <string>

namespace sr {

class LevelScenes;
class LocalAds;
class Log;
class PrefsStore;
class RunDriver;

// Plays the game in a window until the player quits, --frames runs out or a replay ends. In
// the browser the page drives the frames from then on and this never returns.
int runWindowed(RunDriver& driver, Log& log, PrefsStore& prefs, LocalAds& ads, LevelScenes& levels,
                const std::string& mapFile, const std::string& screenshotFile);

}  // namespace sr
