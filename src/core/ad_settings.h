#pragma once
#include <string_view>

namespace sr::ad_settings {

// The advertising account's game identifiers: iPhone builds use the second, every other
// platform the first. The menu's rewarded ad and the goal device's interstitial share them.
inline constexpr std::string_view androidGameId = "sparkrun-android";
inline constexpr std::string_view iOSGameId = "sparkrun-ios";

}  // namespace sr::ad_settings
