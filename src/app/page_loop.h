#pragma once
#include <memory>

namespace sr {

class WindowRun;

// The browser build's main loop: the page calls one frame per animation frame of the display.
// Hands the run to the page for as long as the page lives; never returns.
[[noreturn]] void playInPage(std::unique_ptr<WindowRun> run);

}  // namespace sr
