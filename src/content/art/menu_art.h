/*
 * Holds the asset names of the main menu, its intro story and the loading screen, together with
 * the menu's two sounds. The menu builders wrap these plain strings in sprites and audio clips, so
 * a picture can be swapped here without touching the layout. Being inline constexpr, the names can
 * be included from several source files without clashing at link time.
 */
#pragma once
#include "platform/math.h"

namespace sr::menu_art {

// Sprites of the main menu.
inline constexpr const char* backdrop = "ui/menu/backdrop";
inline constexpr const char* title = "ui/menu/title";
// Spring, autumn, winter: the same order in which the season pages are built, so index 0 is spring
// and 2 is winter.
inline constexpr const char* seasonPages[] = {"ui/menu/page/spring", "ui/menu/page/autumn", "ui/menu/page/winter"};
inline constexpr const char* optionsPanel = "ui/menu/panel/options";
inline constexpr const char* aboutPanel = "ui/menu/panel/about";
inline constexpr const char* marketPanel = "ui/menu/panel/market";
inline constexpr const char* wideButton = "ui/button/wide";
inline constexpr const char* goButton = "ui/button/wide_go";
inline constexpr const char* optionsButton = "ui/button/options";
inline constexpr const char* aboutButton = "ui/button/about";
inline constexpr const char* marketButton = "ui/button/market";
inline constexpr const char* linkButton = "ui/menu/link";
inline constexpr const char* closeButton = "ui/button/close";
inline constexpr const char* switchOn = "ui/menu/switch/on";
inline constexpr const char* switchOff = "ui/menu/switch/off";
inline constexpr const char* arrowLeft = "ui/button/arrow_left";
inline constexpr const char* arrowRight = "ui/button/arrow_right";
inline constexpr const char* levelButton = "ui/menu/level";
inline constexpr const char* lock = "ui/menu/lock";
inline constexpr const char* tick = "ui/menu/tick";
// Sits at the same corner of a level button as the plain tick, but is drawn at 60 x 60 instead of
// 48 x 48.
inline constexpr const char* specialTick = "ui/menu/special_tick";
inline constexpr const char* starEmpty = "ui/star/small_empty";
// The level buttons are built with the empty star; this one is handed to the menu manager as the
// replacement picture.
inline constexpr const char* starFull = "ui/star/small_earned";
inline constexpr const char* chest = "ui/menu/market";
inline constexpr const char* adIcon = "ui/menu/ad";
// The main page starts on the first frame and copies the whole array into the butterfly's
// animation, so a frame added here joins it without a change there.
inline constexpr const char* butterflyFrames[] = {"butterfly/fly/0", "butterfly/fly/1", "butterfly/fly/2",
                                                  "butterfly/fly/3"};
// The intro story's backdrop, a plain colour: the night of the art's palette.
inline constexpr Color kNight{12 / 255.0f, 12 / 255.0f, 28 / 255.0f, 1};
inline constexpr const char* storyScenes[] = {"ui/menu/story/scene/0", "ui/menu/story/scene/1",
                                              "ui/menu/story/scene/2"};
inline constexpr const char* loadingBackdrop = "ui/loading/backdrop";
// The hacker running on the loading screen.
inline constexpr const char* loadingHackerFrames[] = {
    "ui/loading/hacker/0", "ui/loading/hacker/1", "ui/loading/hacker/2", "ui/loading/hacker/3",
    "ui/loading/hacker/4", "ui/loading/hacker/5", "ui/loading/hacker/6", "ui/loading/hacker/7"};
// The level's music button.
inline constexpr const char* musicOn = "ui/button/music_on";
inline constexpr const char* musicOff = "ui/button/music_off";

// Sounds.
inline constexpr const char* menuMusic = "music_menu";
inline constexpr const char* click = "click";

}  // namespace sr::menu_art
