#pragma once
#include <cstdio>
#include <filesystem>

#include "platform/replay.h"

namespace sr::test {

// The recorded playthrough of a shipped level, from the source tree's assets.
inline Replay shippedReplay(int level) {
    char name[16];
    std::snprintf(name, sizeof name, "%02d.replay", level);
    return Replay::load(std::filesystem::path(SPARKRUN_SOURCE_DIR) / "assets" / "replays" / name);
}

}  // namespace sr::test
