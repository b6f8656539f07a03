#pragma once
#include <string_view>

namespace sr::menu_settings {

// The maker's social-media profile page, opened by the link button on the main menu.
inline constexpr std::string_view profileAddress = "https://example.com/sparkrun";

// The advertising account's game identifiers: iPhone builds use the second, every other
// platform the first.
inline constexpr std::string_view androidGameId = "sparkrun-android";
inline constexpr std::string_view iOSGameId = "sparkrun-ios";

}  // namespace sr::menu_settings
