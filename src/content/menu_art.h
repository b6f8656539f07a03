#pragma once

namespace sr::menu_art {

// Sprites of the main menu (user-interface sprites shown at three canvas pixels a pixel).
inline constexpr const char* backdrop = "ui/menu/backdrop";
inline constexpr const char* wideButton = "ui/button/wide";
inline constexpr const char* levelButton = "ui/menu/level";
inline constexpr const char* arrowLeft = "ui/button/arrow_left";
inline constexpr const char* arrowRight = "ui/button/arrow_right";
inline constexpr const char* marketIcon = "ui/menu/market";
inline constexpr const char* linkIcon = "ui/menu/link";
inline constexpr const char* lock = "ui/menu/lock";
inline constexpr const char* tick = "ui/menu/tick";
inline constexpr const char* specialTick = "ui/menu/special_tick";
inline constexpr const char* starEmpty = "ui/star/empty";
inline constexpr const char* starFull = "ui/star/earned";
inline constexpr const char* butterflyFrames[] = {"butterfly/fly/0", "butterfly/fly/1", "butterfly/fly/2",
                                                   "butterfly/fly/3"};
// The hacker running on the loading screen.
inline constexpr const char* loadingHackerFrames[] = {"hacker/walk/0", "hacker/walk/1", "hacker/walk/2",
                                                       "hacker/walk/3", "hacker/walk/4", "hacker/walk/5",
                                                       "hacker/walk/6", "hacker/walk/7"};
// The level's music button.
inline constexpr const char* musicOn = "ui/button/music";
inline constexpr const char* musicOff = "ui/button/music_off";

// Sounds.
inline constexpr const char* menuMusic = "music_menu";
inline constexpr const char* click = "click";

}  // namespace sr::menu_art
