#pragma once
#include <string_view>

#include "core/ad_settings.h"

namespace sr::menu_settings {

// The maker's social-media profile page, opened by the link button on the main menu.
inline constexpr std::string_view profileAddress = "https://example.com/sparkrun";

// The advertising account's game identifiers (shared with the goal device's interstitial).
inline constexpr std::string_view androidGameId = ad_settings::androidGameId;
inline constexpr std::string_view iOSGameId = ad_settings::iOSGameId;

}  // namespace sr::menu_settings
