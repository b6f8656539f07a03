#pragma once
#include <cstdint>

namespace sr {

class DeviceServices;

// The phone's vibration, used by the hacker's death and capture.
class titresimdeneme {
public:
    titresimdeneme() = delete;
    // The device's standard vibration. The duration is taken for the callers' sake but the
    // device decides how long it buzzes.
    static void vibrate(DeviceServices& device, std::int64_t milliseconds);
};

}  // namespace sr
