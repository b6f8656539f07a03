#pragma once
#include <memory>
#include <string>

namespace sr {

struct RunParts;

// Plays the game in a window until the player quits, --frames runs out or a replay ends. In
// the browser the page drives the frames from then on, holding the parts, and this never
// returns.
int runWindowed(std::shared_ptr<RunParts> parts, const std::string& mapFile, const std::string& screenshotFile);

}  // namespace sr
