/*
 * Builds the three season pages with their level buttons, locks, ticks and stars. A table gives
 * each page its names and arrow handlers, and one function lays out a level button from its number
 * alone. Levels are built in ascending order and appended to the manager's lists, so a position in
 * a list stands for a level. Buttons start locked, without ticks and with empty stars; showing
 * progress is left to the manager.
 */
#include <string>

#include "content/main_menu_parts.h"
#include "content/menu_art.h"

namespace sr::main_menu {

namespace {

// One row for each page. `back` and `next` are names of handlers in the manager, while `key` gives
// object names such as "spring_back".
struct Season {
    const char* object;
    const char* title;
    const char* key;  // prefix of its arrows' names
    const char* back;
    const char* next;  // nullptr on the last page
};

// The order must match the `pages` and `stars` arrays in buildSeasonPages, which use the same
// index.
constexpr Season kSeasons[] = {
    {"ilkbahar", "SPRING", "spring", "ilkbaharsolakay", "ilkbaharsagakay"},
    {"sonbahar", "AUTUMN", "autumn", "sonbaharsolakay", "sonbaharsagakay"},
    {"kis", "WINTER", "winter", "kissolakay", nullptr},
};

// Two rows of five buttons.
constexpr float kColumnStep = 210;
// Fractions of the canvas height, whereas the column step is in canvas units.
constexpr float kRowTop = 0.36f, kRowBottom = 0.7f;
constexpr Vec2 kButtonSize{150, 150};

// Everything of one level button: the button with its number, the lock, the tick, three
// empty stars below it, and on level 30 the special mark. All in the locked state.
void levelButton(Scene& scene, Object& page, anamenuyonetici& m, std::vector<Ref<Image>>& stars, int level) {
    // Place within the page, from 0 to 9. Level 13 gives 2: top row, middle column, x = 0. Level
    // 20 gives 9: bottom row, last column, x = 420.
    const int k = (level - 1) % anamenuyonetici::kLevelsPerSeason;
    const Vec2 anchor{0.5f, k < 5 ? kRowTop : kRowBottom};
    const float x = (k % 5 - 2) * kColumnStep;
    // Lock, tick and stars are children of the button but are still placed from the canvas anchor,
    // so the column's x has to be added for each of them.
    auto at = [&](Vec2 offset, Vec2 size, int order) { return ui::Place{anchor, {x + offset.x, offset.y}, size, order}; };

    Button& b = ui::button(scene, "level" + std::to_string(level), &page, at({}, kButtonSize, kPageOrder),
                           Sprite{menu_art::levelButton}, std::to_string(level));
    b.object().get<TextLabel>()->fontSize = 48;
    b.interactable = false;
    // Levels count from 1 and the handler names from 0.
    ui::bind(b, m, anamenuyonetici::levelHandlerNames[level - 1]);
    // Buttons, locks and ticks are each appended once per level, so entry level - 1 in the three
    // lists belongs to the same level.
    m.buttonlar.push_back(b);

    Object& holder = b.object();
    m.kilitler.push_back(ui::picture(scene, "kilit", &holder, at({0, 0}, {80, 80}, kIconOrder), Sprite{menu_art::lock}).object());
    Object& tick = ui::picture(scene, "tik", &holder, at({55, -55}, {48, 48}, kIconOrder), Sprite{menu_art::tick}).object();
    tick.setActive(false);
    m.tikler.push_back(tick);
    // Three entries per level go into the season's own list: level 12, the second of autumn, fills
    // entries 3 to 5.
    for (int s = 0; s < 3; ++s)
        stars.push_back(ui::picture(scene, "yildiz", &holder, at({(s - 1) * 44.0f, 105}, {40, 40}, kIconOrder),
                                    Sprite{menu_art::starEmpty}));

    if (level == anamenuyonetici::kLevelCount) {
        Object& special =
            ui::picture(scene, "ozeltik", &holder, at({55, -55}, {60, 60}, kIconOrder), Sprite{menu_art::specialTick}).object();
        special.setActive(false);
        m.ozeltik = special;
    }
}

}  // namespace

void buildSeasonPages(Scene& scene, anamenuyonetici& m) {
    std::vector<Ref<Image>>* stars[] = {&m.yildizlar, &m.yildizlar2, &m.yildizlar3};
    Ref<Object>* pages[] = {&m.ilkbahar, &m.sonbahar, &m.kis};
    // The manager gets the earned star's picture here, to put in place of the empty ones.
    m.yildizGorunum = Sprite{menu_art::starFull};
    for (int s = 0; s < 3; ++s) {
        const Season& season = kSeasons[s];
        Object& p = page(scene, season.object, false);
        *pages[s] = p;
        pageTitle(scene, p, season.title);
        // With ten levels a season, s = 1 and k = 3 make level 13.
        for (int k = 1; k <= anamenuyonetici::kLevelsPerSeason; ++k)
            levelButton(scene, p, m, *stars[s], s * anamenuyonetici::kLevelsPerSeason + k);
        // The joined name is a temporary that lives until the call returns, so the pointer must
        // not be kept beyond it.
        arrow(scene, p, m, (std::string(season.key) + "_back").c_str(), false, season.back);
        // Winter has no next page and therefore no right arrow.
        if (season.next) arrow(scene, p, m, (std::string(season.key) + "_next").c_str(), true, season.next);
    }
}

}  // namespace sr::main_menu
