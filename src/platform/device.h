#pragma once
#include <string>

namespace sr {

// What the game asks of the device it runs on.
class DeviceServices {
public:
    virtual ~DeviceServices() = default;
    virtual void vibrate() = 0;
    virtual bool isIPhone() const = 0;
    virtual bool internetReachable() const = 0;
    virtual void openAddress(const std::string& url) = 0;
    virtual void quit() = 0;
    // A desktop window that can fill the screen (not a browser page, not a headless run).
    virtual bool hasFullscreen() const = 0;
};

}  // namespace sr
