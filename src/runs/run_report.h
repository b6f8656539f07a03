#pragma once
#include <string>

#include "platform/replay.h"

namespace sr {

class Game;

// Where a run stands, for the headless summary line and for replay checks.
struct RunReport {
    int scene = 0;
    std::string outcome = "running";  // completed, died, caught or running
    int gold = 0;
    int stars = 0;
    ReplayProbe probe;
};

RunReport reportOf(Game& game);

// "summary: scene 3 outcome completed frames 2480 gold 27 stars 2"
std::string summaryLine(const RunReport& report, unsigned long long frames);

}  // namespace sr
