/*
 * Carries the game's device requests to the window, SDL or the browser; a refused or failed one
 * ends as a log line, since callers get no result.
 */
#include "platform/sdl/desktop_device.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>

#include "platform/log.h"
#include "platform/sdl/window.h"

namespace sr {

void DesktopDevice::vibrate() {
#ifdef __EMSCRIPTEN__
    // A phone's browser buzzes the phone itself, where it can.
    if (EM_ASM_INT({ return navigator.vibrate ? navigator.vibrate($0) : false; }, kVibrationMilliseconds)) return;
#endif
    if (!window_.rumble(kVibrationMilliseconds)) log_.info("vibrate (no gamepad to rumble)");
}

bool DesktopDevice::isWebAddress(const std::string& url) {
    const bool scheme = url.starts_with("https://") || url.starts_with("http://");
    // Bytes above ASCII fail whether char is signed (negative, so not above 0x20) or unsigned (not
    // below 0x7F).
    const bool plain = std::all_of(url.begin(), url.end(), [](char c) { return c > 0x20 && c < 0x7F; });
    return scheme && plain && url.size() > url.find("//") + 2;
}

void DesktopDevice::openAddress(const std::string& url) {
    if (!isWebAddress(url)) {
        log_.warn("not opening \"" + url + "\": only http and https addresses are opened");
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) log_.warn("cannot open " + url + ": " + SDL_GetError());
}

void DesktopDevice::quit() { window_.requestQuit(); }

bool DesktopDevice::hasFullscreen() const {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return true;
#endif
}

}  // namespace sr
