#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "platform/replay.h"
#include "runs/route_script.h"

namespace sr {

class Game;

// What a run does around each frame, headless or in a window: plays a replay or a route, records
// a replay, and knows when the run is over.
class RunDriver {
public:
    // Reads the replay or route file, if any; throws std::runtime_error with its message.
    explicit RunDriver(const CommandLine& cl);

    int startScene() const;
    std::uint64_t seed() const;
    // The fixed frame delta of a replay, a recording, a headless run or --fixed-delta;
    // nothing for a plain windowed run.
    std::optional<float> fixedDelta(bool headless) const;
    // A warning when the level file is not the one the replay was made on.
    std::optional<std::string> levelWarning() const;

    void attach(Game& game);
    // A divergence from the replay, or a route that cannot go on.
    std::optional<std::string> beforeFrame(Game& game);
    std::optional<std::string> afterFrame(Game& game);
    bool over(std::uint64_t framesRun) const;
    // Writes the recording, if one was asked for; says why when it cannot be written.
    std::optional<std::string> finish(Game& game);

    static constexpr std::uint64_t kCheckInterval = 62;

private:
    std::optional<long long> frames_;
    bool fixedDelta_ = false;
    int startScene_ = 0;
    std::uint64_t seed_ = 1;
    std::string recordFile_;
    std::string levelHash_;
    std::optional<ReplayPlayer> player_;
    std::optional<RouteRunner> route_;
    std::ofstream trace_;
    std::vector<std::string> traced_;
    std::optional<Replay> recording_;
};

}  // namespace sr
