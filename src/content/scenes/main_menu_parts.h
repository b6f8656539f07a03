#pragma once
#include "content/prefabs/ui_pieces.h"
#include "menu/anamenuyonetici.h"

// The pieces of the main menu, each building one page and handing its references to the manager.
namespace sr::main_menu {

// Each page's picture lies on the menu's backdrop, its pieces on the picture, their marks
// on them; the story and the loading screen cover everything.
inline constexpr int kBackdropOrder = 0;
inline constexpr int kPageOrder = 1;
inline constexpr int kIconOrder = 2;
inline constexpr int kStoryOrder = 50;
inline constexpr int kLoadingOrder = 100;

inline constexpr Color kTitleColor{1, 0.85f, 0.3f, 1};
// For titles straight on a season's bright picture.
inline constexpr Color kDarkTitleColor{0.13f, 0.15f, 0.27f, 1};

// The page's object: a plain holder at the canvas origin, so its pieces place themselves.
Object& page(Scene& scene, const char* name, bool shown);
// A caption on a page, `y` canvas pixels from the centre.
void pageTitle(Scene& scene, Object& page, const char* text, float y, Color color = kTitleColor);
// An icon button bound to the manager.
Button& iconButton(Scene& scene, Object& page, anamenuyonetici& m, const char* name, const ui::Place& place,
                   const char* sprite, const char* handler);

void buildSeasonPages(Scene& scene, anamenuyonetici& m);
void buildLoadingScreen(Scene& scene, anamenuyonetici& m);
void buildIntroStory(Scene& scene);

}  // namespace sr::main_menu
