#include "platform/web/frame_loop.h"

#include <SDL.h>

#include <optional>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace sr {

namespace {

double secondsBetween(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// The seconds since `last`, which moves on to now.
double lap(Uint64& last) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double seconds = secondsBetween(last, now);
    last = now;
    return seconds;
}

#ifdef __EMSCRIPTEN__

std::optional<FrameLoop> pageLoop;
Uint64 lastPageFrame = 0;

void pageFrame() {
    if (pageLoop->frame(lap(lastPageFrame))) return;
    emscripten_cancel_main_loop();
    pageLoop->over();
}

#endif

}  // namespace

#ifdef __EMSCRIPTEN__

void runFrameLoop(FrameLoop loop) {
    pageLoop = std::move(loop);
    lastPageFrame = SDL_GetPerformanceCounter();
    // A rate of 0 follows the page's animation frames; true leaves main() here for good.
    emscripten_set_main_loop(pageFrame, 0, true);
}

#else

void runFrameLoop(FrameLoop loop) {
    Uint64 last = SDL_GetPerformanceCounter();
    while (loop.frame(lap(last))) {
        const int fps = loop.targetFrameRate();
        if (fps <= 0) continue;
        const double wait = 1.0 / fps - secondsBetween(last, SDL_GetPerformanceCounter());
        if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
    }
    loop.over();
}

#endif

}  // namespace sr
