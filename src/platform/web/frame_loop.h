#pragma once
#include <functional>

namespace sr {

// What the window's frame loop calls.
struct FrameLoop {
    // One frame, given the real seconds since the previous one; false ends the loop.
    std::function<bool(double seconds)> frame;
    // The frame rate the game asks for; 0 or less runs as fast as frames come.
    std::function<int()> targetFrameRate;
    // Once, after the last frame.
    std::function<void()> over;
};

// On the desktop, runs the frames here, sleeping off the rest of each one at the target rate,
// and returns after `over`. In a browser the page calls one frame per animation frame of the
// display from here on, at the display's own rate, and this never returns: the functions
// calling it, main() too, are left by unwinding, which destroys their locals, so the loop's
// functions must own what they use.
void runFrameLoop(FrameLoop loop);

}  // namespace sr
