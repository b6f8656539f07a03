/*
 * Shares one set of sprite names, sound names and pixel scales among the screens that draw the
 * menu, the story pages, the loading screen and the music button. Nothing is loaded or drawn here:
 * a name is plain text, so the compiler cannot tell when it no longer matches a picture or sound.
 * The constants are inline, so the files that include them share one definition.
 */
#pragma once

namespace sr::menu_art {

// User-interface pixels are drawn as whole blocks of canvas pixels: the canvas-sized
// pictures at 8, the menu's pieces at 5 (its small stars at 4), buttons at 3.
inline constexpr float kCanvasScale = 8;
// A piece 20 art pixels wide covers 100 canvas pixels at this scale. Whole numbers keep the blocks
// equally large.
inline constexpr float kMenuScale = 5;
inline constexpr float kStarScale = 4;
inline constexpr float kButtonScale = 3;

// Sprites of the main menu.
inline constexpr const char* backdrop = "menu/backdrop";
inline constexpr const char* title = "menu/title";
// Spring, autumn, winter: the order in which arena_prefabs.cpp also lists the seasons' levels.
inline constexpr const char* seasonPages[] = {"menu/page/spring", "menu/page/autumn", "menu/page/winter"};
inline constexpr const char* optionsPanel = "menu/panel/options";
inline constexpr const char* aboutPanel = "menu/panel/about";
inline constexpr const char* marketPanel = "menu/panel/market";
inline constexpr const char* wideButton = "ui/button/wide";
inline constexpr const char* goButton = "ui/button/wide_go";
inline constexpr const char* optionsButton = "ui/button/options";
inline constexpr const char* aboutButton = "ui/button/about";
inline constexpr const char* marketButton = "ui/button/market";
inline constexpr const char* linkButton = "ui/button/link";
inline constexpr const char* closeButton = "ui/button/close";
inline constexpr const char* arrowLeft = "ui/button/left";
inline constexpr const char* arrowRight = "ui/button/right";
inline constexpr const char* levelButton = "menu/level/open";
inline constexpr const char* lock = "menu/level/lock";
inline constexpr const char* tick = "menu/level/tick";
inline constexpr const char* specialTick = "menu/level/special";
// Two pictures for the two states of one star; both belong at kStarScale, so that a star keeps its
// place when it changes.
inline constexpr const char* starEmpty = "ui/star/small_empty";
inline constexpr const char* starFull = "ui/star/small_earned";
inline constexpr const char* chest = "menu/icon/chest";
inline constexpr const char* adIcon = "menu/icon/ad";
// The index equals the number in the name. The array's length follows from the list, so a frame
// added here also changes the count that a loop over the array sees.
inline constexpr const char* butterflyFrames[] = {"menu/butterfly/0", "menu/butterfly/1", "menu/butterfly/2",
                                                   "menu/butterfly/3"};
inline constexpr const char* storyBackdrop = "menu/story/backdrop";
inline constexpr const char* storyScenes[] = {"menu/story/scene/0", "menu/story/scene/1", "menu/story/scene/2"};
inline constexpr const char* loadingBackdrop = "ui/loading/backdrop";
// The hacker running on the loading screen.
inline constexpr const char* loadingHackerFrames[] = {"ui/loading/hacker/0", "ui/loading/hacker/1",
                                                       "ui/loading/hacker/2", "ui/loading/hacker/3",
                                                       "ui/loading/hacker/4", "ui/loading/hacker/5",
                                                       "ui/loading/hacker/6", "ui/loading/hacker/7"};
// The level's music button.
inline constexpr const char* musicOn = "ui/button/music_on";
// Counterpart of musicOn, for the state in which the music is off.
inline constexpr const char* musicOff = "ui/button/music_off";

// Sounds.
inline constexpr const char* menuMusic = "music_menu";
inline constexpr const char* click = "click";

}  // namespace sr::menu_art
