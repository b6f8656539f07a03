/*
 * Builds the three season pages, each with ten level buttons and the arrows that lead away from
 * it. Every button is made locked, with its marks already in place, and references to the parts
 * are appended to the manager's lists. Those lists are addressed by position, so pages and levels
 * must be built in ascending order, once for each manager.
 */
#include <string>

#include "content/art/menu_art.h"
#include "content/scenes/main_menu_parts.h"

namespace sr::main_menu {

namespace {

// One season page as text: `object` names its holder, while `back` and `next` are names of manager
// handlers for the arrows.
struct Season {
    const char* object;
    const char* title;
    const char* key;  // prefix of its arrows' names
    const char* back;
    const char* next;  // nullptr on the last page
};

// In playing order: the row's index also picks the page picture, the star list and the level
// numbers, so index 1 covers levels 11 to 20.
constexpr Season kSeasons[] = {
    {"ilkbahar", "SPRING", "spring", "ilkbaharsolakay", "ilkbaharsagakay"},
    {"sonbahar", "AUTUMN", "autumn", "sonbaharsolakay", "sonbaharsagakay"},
    {"kis", "WINTER", "winter", "kissolakay", nullptr},
};

// Two rows of five buttons.
constexpr float kColumnStep = 200;
constexpr float kRowTop = -110, kRowBottom = 140;
constexpr Vec2 kButtonSize = ui::artSize(48, 48);
constexpr Vec2 kStarSize = ui::artSize(20, 20);
constexpr Vec2 kArrowSize = ui::artSize(ui::kButtonArt, ui::kButtonArt);

// Everything of one level button: the button with its number, the lock, the tick, three
// empty stars below it, and on level 30 the special mark. All in the locked state.
void levelButton(Scene& scene, Object& page, anamenuyonetici& m, std::vector<Ref<Image>>& stars, int level) {
    // The place within the season, from 0. Level 17 gives k = 6, so its column is 6 % 5 - 2 = -1
    // and x = -200, and being in the second row it gets y = 140.
    const int k = (level - 1) % anamenuyonetici::kLevelsPerSeason;
    const Vec2 centre{static_cast<float>(k % 5 - 2) * kColumnStep, k < 5 ? kRowTop : kRowBottom};
    // Adds the button's centre to each offset, since the marks are placed on the canvas even
    // though they are the button's children.
    auto at = [&](Vec2 offset, Vec2 size, int order) { return ui::Place{{0.5f, 0.5f}, centre + offset, size, order}; };
    const Vec2 corner{kButtonSize.x / 2 - 5, -kButtonSize.y / 2 + 5};

    Button& b = ui::button(scene, "level" + std::to_string(level), &page, at({}, kButtonSize, kPageOrder),
                           Sprite{menu_art::levelButton}, std::to_string(level));
    b.object().get<TextLabel>()->fontSize = 44;
    b.interactable = false;
    ui::bind(b, m, anamenuyonetici::levelHandlerNames[level - 1]);
    // Buttons, locks and ticks of all seasons share one list each, so level n sits at index n - 1,
    // the same index that picks its handler's name.
    m.buttonlar.push_back(b);

    Object& holder = b.object();
    // In the corner the tick takes once the level is done, so that the number shows while locked.
    m.kilitler.push_back(
        ui::picture(scene, "kilit", &holder, at(corner, ui::artSize(20, 24), kIconOrder), Sprite{menu_art::lock})
            .object());
    Object& tick =
        ui::picture(scene, "tik", &holder, at(corner, ui::artSize(24, 20), kIconOrder), Sprite{menu_art::tick})
            .object();
    tick.setActive(false);
    m.tikler.push_back(tick);
    // Three entries for each level in the season's own list: star s of button k lands at 3 * k +
    // s, so level 17 has entries 18 to 20 of the autumn list.
    for (int s = 0; s < 3; ++s)
        stars.push_back(
            ui::picture(scene, "yildiz", &holder,
                        at({static_cast<float>(s - 1) * (kStarSize.x + 2), kButtonSize.y / 2 + kStarSize.y / 2 + 6},
                           kStarSize, kIconOrder),
                        Sprite{menu_art::starEmpty}));

    if (level == anamenuyonetici::kLevelCount) {
        Object& special = ui::picture(scene, "ozeltik", &holder, at(corner, ui::artSize(28, 24), kIconOrder),
                                      Sprite{menu_art::specialTick})
                              .object();
        // Hidden like the tick, whose corner it shares.
        special.setActive(false);
        m.ozeltik = special;
    }
}

}  // namespace

void buildSeasonPages(Scene& scene, anamenuyonetici& m) {
    // Both arrays run parallel to kSeasons; a season put elsewhere in the table needs its list and
    // page field moved along with it.
    std::vector<Ref<Image>>* stars[] = {&m.yildizlar, &m.yildizlar2, &m.yildizlar3};
    Ref<Object>* pages[] = {&m.ilkbahar, &m.sonbahar, &m.kis};
    m.yildizGorunum = Sprite{menu_art::starFull};
    for (int s = 0; s < 3; ++s) {
        const Season& season = kSeasons[s];
        Object& p = page(scene, season.object, false);
        *pages[s] = p;
        ui::picture(scene, "sayfa", &p, {{0.5f, 0.5f}, {}, ui::artSize(512, 288), kBackdropOrder},
                    Sprite{menu_art::seasonPages[s]});
        pageTitle(scene, p, season.title, -280, kDarkTitleColor);
        for (int k = 1; k <= anamenuyonetici::kLevelsPerSeason; ++k)
            levelButton(scene, p, m, *stars[s], s * anamenuyonetici::kLevelsPerSeason + k);
        iconButton(scene, p, m, (std::string(season.key) + "_back").c_str(),
                   {{0, 0.5f}, {70, 0}, kArrowSize, kPageOrder}, menu_art::arrowLeft, season.back);
        if (season.next)
            iconButton(scene, p, m, (std::string(season.key) + "_next").c_str(),
                       {{1, 0.5f}, {-70, 0}, kArrowSize, kPageOrder}, menu_art::arrowRight, season.next);
    }
}

}  // namespace sr::main_menu
