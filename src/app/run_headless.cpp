#include "app/run_headless.h"

#include <cstdio>

#include "content/level_scenes.h"
#include "platform/game.h"

namespace sr {

namespace {

constexpr float kHeadlessDelta = 1.0f / 62.0f;
// Without --frames a headless run stops after one minute of game time.
constexpr long long kDefaultFrames = 60LL * 62;

}  // namespace

int runHeadless(const CommandLine& cl, Game& game, LevelScenes& levels) {
    game.openScene(cl.level);
    if (auto failure = levels.takeFailure()) {
        std::fprintf(stderr, "sparkrun: %s\n", failure->c_str());
        return 1;
    }
    const long long frames = cl.frames.value_or(kDefaultFrames);
    for (long long i = 0; i < frames; ++i) {
        game.frame(kHeadlessDelta);
        if (auto failure = levels.takeFailure()) {
            std::fprintf(stderr, "sparkrun: %s\n", failure->c_str());
            return 1;
        }
    }
    std::printf("summary: scene %d outcome running frames %llu\n", game.sceneIndex(),
                static_cast<unsigned long long>(game.frameCount()));
    return 0;
}

}  // namespace sr
