#pragma once

namespace sr::menu_art {

// Sprites of the main menu.
inline constexpr const char* backdrop = "menu_backdrop";
inline constexpr const char* panel = "menu_panel";
inline constexpr const char* wideButton = "menu_button";
inline constexpr const char* levelButton = "menu_level_button";
inline constexpr const char* arrowLeft = "menu_arrow_left";
inline constexpr const char* arrowRight = "menu_arrow_right";
inline constexpr const char* marketIcon = "menu_market";
inline constexpr const char* linkIcon = "menu_link";
inline constexpr const char* lock = "menu_lock";
inline constexpr const char* tick = "menu_tick";
inline constexpr const char* specialTick = "menu_special_tick";
inline constexpr const char* starEmpty = "star_empty";
inline constexpr const char* starFull = "star_full";
inline constexpr const char* butterflyFrames[] = {"butterfly_0", "butterfly_1", "butterfly_2", "butterfly_3"};
// The hacker running on the loading screen.
inline constexpr const char* loadingHackerFrames[] = {"hacker_run_0", "hacker_run_1", "hacker_run_2",
                                                       "hacker_run_3", "hacker_run_4", "hacker_run_5"};
// The level's music button.
inline constexpr const char* musicOn = "button_music_on";
inline constexpr const char* musicOff = "button_music_off";

// Sounds.
inline constexpr const char* menuMusic = "menu_music";
inline constexpr const char* click = "click";

}  // namespace sr::menu_art
