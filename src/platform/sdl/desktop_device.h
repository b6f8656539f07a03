#pragma once
#include <string>

#include "platform/device.h"

namespace sr {

class Log;
class Window;

// Device services of the desktop build: vibration rumbles a connected gamepad (or is only
// logged; in a browser the phone buzzes where the browser can), web addresses open in the system's browser, quitting closes the window.
class DesktopDevice : public DeviceServices {
public:
    static constexpr int kVibrationMilliseconds = 400;

    DesktopDevice(Window& window, Log& log) : window_(window), log_(log) {}

    void vibrate() override;
    bool isIPhone() const override { return false; }
    // The desktop build's ads are local, so nothing it offers needs the network.
    bool internetReachable() const override { return true; }
    // Only plain http and https addresses are opened; anything else is refused and logged.
    void openAddress(const std::string& url) override;
    void quit() override;
    // In a browser the page, not the game, goes fullscreen.
    bool hasFullscreen() const override;

    static bool isWebAddress(const std::string& url);

private:
    Window& window_;
    Log& log_;
};

}  // namespace sr
