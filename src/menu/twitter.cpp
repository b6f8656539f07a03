/*
 * Hands the profile address, set at construction, to the device when "Open" is called.
 */
#include "menu/twitter.h"

#include "menu/menu_settings.h"
#include "platform/game.h"

namespace sr {

twitter::twitter() : url(menu_settings::profileAddress) {
    expose("Open", [this] { Open(); });
}

void twitter::Open() { game().device().openAddress(url); }

}  // namespace sr
