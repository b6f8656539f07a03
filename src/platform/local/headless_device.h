#pragma once
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/log.h"

namespace sr {

// Device services without a device: headless runs and tests. Every request is counted
// and logged, so tests can see what the game asked for.
class HeadlessDevice : public DeviceServices {
public:
    explicit HeadlessDevice(Log& log) : log_(log) {}
    void vibrate() override {
        ++vibrations;
        log_.info("vibrate");
    }
    bool isIPhone() const override { return false; }
    bool internetReachable() const override { return reachable; }
    void openAddress(const std::string& url) override {
        opened.push_back(url);
        log_.info("open address " + url);
    }
    void quit() override { quitRequested = true; }
    bool hasFullscreen() const override { return fullscreenWindow; }

    int vibrations = 0;
    bool reachable = true;
    bool quitRequested = false;
    bool fullscreenWindow = false;  // to play a desktop in tests
    std::vector<std::string> opened;

private:
    Log& log_;
};

}  // namespace sr
