#pragma once
#include "content/ui_pieces.h"
#include "menu/anamenuyonetici.h"

// The pieces of the main menu, each building one page and handing its references to the manager.
namespace sr::main_menu {

// Pages sit above the backdrop, their icons above their buttons; the story and the loading
// screen cover everything.
inline constexpr int kPageOrder = 1;
inline constexpr int kIconOrder = 2;
inline constexpr int kStoryOrder = 50;
inline constexpr int kLoadingOrder = 100;

inline constexpr Color kPanelColor{0.08f, 0.1f, 0.16f, 0.92f};
inline constexpr Color kTitleColor{1, 0.85f, 0.3f, 1};

// The page's object: a plain holder at the canvas origin, so its pieces place themselves.
Object& page(Scene& scene, const char* name, bool shown);
// The caption at the top of a page.
void pageTitle(Scene& scene, Object& page, const char* text);
// A button in a corner or at a side, bound to the manager.
Button& arrow(Scene& scene, Object& page, anamenuyonetici& m, const char* name, bool right, const char* handler);

void buildSeasonPages(Scene& scene, anamenuyonetici& m);
void buildLoadingScreen(Scene& scene, anamenuyonetici& m);
void buildIntroStory(Scene& scene);

}  // namespace sr::main_menu
