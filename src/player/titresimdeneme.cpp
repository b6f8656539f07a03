/*
 * Passes a vibration request on to the device and drops the duration.
 */
#include "player/titresimdeneme.h"

#include "platform/device.h"

namespace sr {

void titresimdeneme::vibrate(DeviceServices& device, std::int64_t) { device.vibrate(); }

}  // namespace sr
