/*
 * Creates the menu's manager object, then builds the pages one after another around it. Each page
 * is a holder object with its pieces as children, and its builder stores references to the pieces
 * in the manager's fields. Buttons are tied to handlers by name, most often the manager's,
 * otherwise those of a component made for that button or row. Of the pages, the main one alone
 * starts shown. The sounds have to be built before the options page, whose rows take the click
 * sound from the manager.
 */
#include "content/scenes/main_menu.h"

#include "content/art/menu_art.h"
#include "content/scenes/main_menu_parts.h"
#include "core/comfort_options.h"
#include "core/saved_keys.h"
#include "menu/ads.h"
#include "menu/anamenumuzik.h"
#include "menu/kelebekAnaMenu.h"
#include "menu/option_rows.h"
#include "menu/twitter.h"
#include "platform/audio.h"
#include "platform/game.h"

namespace sr {

namespace main_menu {

// The pieces hang on the returned holder, so `shown` false hides the whole page through this one
// object, without switching the pieces off one by one.
Object& page(Scene& scene, const char* name, bool shown) {
    Object& p = scene.create(name);
    p.setActive(shown);
    return p;
}

// The box is 800 x 80 around that point, and a negative `y` lies above the centre: the season
// pages pass -280, which is 80 pixels below the top edge of the 720-pixel canvas.
void pageTitle(Scene& scene, Object& page, const char* text, float y, Color color) {
    ui::label(scene, "title", &page, {{0.5f, 0.5f}, {0, y}, {800, 80}, kIconOrder}, text, 56).color = color;
}

// `handler` is the handler's name as plain text, which the compiler does not match against the
// manager's methods, so renaming a handler means changing the string at its caller as well.
Button& iconButton(Scene& scene, Object& page, anamenuyonetici& m, const char* name, const ui::Place& place,
                   const char* sprite, const char* handler) {
    Button& b = ui::button(scene, name, &page, place, Sprite{sprite});
    ui::bind(b, m, handler);
    return b;
}

}  // namespace main_menu

namespace {

using namespace main_menu;

constexpr Vec2 kIconSize = ui::artSize(ui::kButtonArt, ui::kButtonArt);
constexpr Vec2 kWideSize = ui::artSize(128, 40);
// 512 x 288 has the same 16:9 shape as the 1280 x 720 canvas, so the backdrop covers it without
// being stretched.
constexpr Vec2 kCanvasSize = ui::artSize(512, 288);

// Leaves the binding to the caller, because the start button answers to the manager and the
// market's watch button to the ad component.
Button& wideButton(Scene& scene, Object& page, const char* name, Vec2 offset, const char* sprite, const char* caption) {
    Button& b = ui::button(scene, name, &page, {{0.5f, 0.5f}, offset, kWideSize, kIconOrder}, Sprite{sprite}, caption);
    // The caption's label sits on the button's own object and is fetched from there; without one
    // this line would have nothing to write to.
    b.object().get<TextLabel>()->fontSize = 40;
    return b;
}

// A panel page over the menu's backdrop, with its title and its close button in the corner;
// `art` is the panel picture's size in art pixels.
Object& panelPage(Scene& scene, anamenuyonetici& m, const char* name, const char* sprite, Vec2 art, const char* title,
                  const char* closeName, const char* closeHandler) {
    Object& p = page(scene, name, false);
    const Vec2 size = ui::artSize(art.x, art.y);
    Object& panel = ui::picture(scene, "panel", &p, {{0.5f, 0.5f}, {}, size, kPageOrder}, Sprite{sprite}).object();
    ui::panelTitle(scene, panel, art, title, 56, kIconOrder).color = kTitleColor;
    // Offsets run from the centre with y pointing down, so plus x and minus y is the top right
    // corner. Half the icon and a margin of 10 are taken off each way: a panel 600 wide with an
    // icon 60 wide would give x = 300 - 30 - 10 = 260.
    const Vec2 corner{size.x / 2 - kIconSize.x / 2 - 10, -size.y / 2 + kIconSize.y / 2 + 10};
    iconButton(scene, p, m, closeName, {{0.5f, 0.5f}, corner, kIconSize, kIconOrder}, menu_art::closeButton,
               closeHandler);
    return p;
}

// Has to run before buildOptionsPage: the comfort rows copy m.sesEfecti while they are being built
// and would otherwise take a reference that is not set yet.
void buildSounds(Scene& scene, anamenuyonetici& m) {
    Object& music = scene.create("muzik");
    auto& source = music.add<AudioSource>();
    source.clip = AudioClip{menu_art::menuMusic};
    source.loop = true;
    source.playOnStart = true;
    music.add<anamenumuzik>();
    m.muzik = source;

    auto& click = scene.create("tik").add<AudioSource>();
    // Unlike the music, the click is not told to play on start; it is handed on as a reference for
    // others to play.
    click.clip = AudioClip{menu_art::click};
    m.sesEfecti = click;
}

// A place is an anchor as a fraction of the canvas, then an offset in pixels, a size and a drawing
// order. The market button's anchor {1, 0} with offset {-80, 80} puts its centre at 1200, 80, in
// the top right corner.
void buildMainPage(Scene& scene, anamenuyonetici& m) {
    Object& p = page(scene, "anamenu", true);
    m.anamenu = p;
    ui::picture(scene, "title", &p, {{0.5f, 0.22f}, {}, ui::artSize(264, 60), kPageOrder}, Sprite{menu_art::title});
    ui::bind(wideButton(scene, p, "start", {0, 40}, menu_art::goButton, "START"), m, "startbuttonu");
    iconButton(scene, p, m, "options", {{0.5f, 0.5f}, {-70, 190}, kIconSize, kPageOrder}, menu_art::optionsButton,
               "optionbutton");
    iconButton(scene, p, m, "about", {{0.5f, 0.5f}, {70, 190}, kIconSize, kPageOrder}, menu_art::aboutButton,
               "aboutbutton");
    iconButton(scene, p, m, "market", {{1, 0}, {-80, 80}, kIconSize, kPageOrder}, menu_art::marketButton, "market");

    Button& link =
        ui::button(scene, "link", &p, {{0, 1}, {80, -80}, kIconSize, kPageOrder}, Sprite{menu_art::linkButton});
    // Bound to the component on the button's own object, so the manager keeps no reference to this
    // button.
    ui::bind(link, link.object().add<twitter>(), "Open");

    Image& butterfly = ui::picture(scene, "kelebek", &p, {{0.8f, 0.4f}, {}, ui::artSize(28, 24), kIconOrder},
                                   Sprite{menu_art::butterflyFrames[0]});
    auto& flight = butterfly.object().add<kelebekAnaMenu>();
    // The list takes in frame 0 again, although the picture already starts on it, so that the
    // animation has the full cycle.
    for (const char* frame : menu_art::butterflyFrames) flight.sa.sprites.push_back(Sprite{frame});
}

// The options page lists its settings one a row, each row a button: the setting and its
// value on the left, and on the right the switch picture of an on/off setting.
constexpr float kRowWidth = 560, kRowHeight = 44, kFirstRowY = -105, kRowStep = 49;
constexpr Vec2 kSwitchSize = ui::artSize(24, 12);

// Rows are 44 high and 49 apart, which leaves 5 pixels between them: row 0 is centred at y = -105
// and row 6 at -105 + 49 * 6 = 189. The label gets no text here; a reference to it goes to the
// manager or to a ComfortSwitch.
Button& optionRow(Scene& scene, Object& page, const char* name, int row) {
    const float y = kFirstRowY + kRowStep * static_cast<float>(row);
    Object& o = ui::piece(scene, name, &page, {{0.5f, 0.5f}, {0, y}, {kRowWidth, kRowHeight}, kIconOrder});
    auto& b = o.add<Button>();
    b.name = name;
    b.touchMargin = 0;  // the rows lie close together
    auto& caption = o.add<TextLabel>();
    caption.fontSize = 32;
    caption.align = TextLabel::Align::Left;
    return b;
}

// `onValue` is the number saved under `key` that means on, so the same picture serves settings
// stored as a flag and options stored as an index.
void addSwitchPicture(Scene& scene, Button& row, std::string_view key, std::int32_t onValue) {
    // At the row's right end (a piece's place is the canvas's, not its parent's).
    const Vec2 at = row.object().get<UiRect>()->offset + Vec2{kRowWidth / 2 - kSwitchSize.x / 2, 0};
    // One order above the row, which lies at kIconOrder itself. The picture starts with an empty
    // sprite, as its two looks are held by the SwitchPicture.
    Image& picture = ui::picture(scene, "switch", &row.object(), {{0.5f, 0.5f}, at, kSwitchSize, kIconOrder + 1}, {});
    auto& look = picture.object().add<SwitchPicture>();
    look.key = key;
    look.onValue = onValue;
    look.on = Sprite{menu_art::switchOn};
    look.off = Sprite{menu_art::switchOff};
    look.picture = picture;
}

void comfortRow(Scene& scene, Object& page, anamenuyonetici& m, const char* name, int row,
                const ComfortOption& option) {
    Button& b = optionRow(scene, page, name, row);
    auto& s = b.object().add<ComfortSwitch>();
    // Keeps the address and not a copy, so the option must outlive the menu. Those in
    // core/comfort_options.h do, being constants at namespace scope.
    s.option = &option;
    s.caption = *b.object().get<TextLabel>();
    s.click = m.sesEfecti;
    ui::bind(b, s, "next");
    // Only a choice between two can be drawn as a switch. What is saved is the index of the
    // choice, and in kOffOn index 1 is ON, hence the 1. The screen shake has three choices and
    // shows its caption alone.
    if (option.choices.size() == 2) addSwitchPicture(scene, b, option.key, 1);
}

void buildOptionsPage(Scene& scene, anamenuyonetici& m) {
    Object& p =
        panelPage(scene, m, "option", menu_art::optionsPanel, {256, 192}, "OPTIONS", "options_back", "optionsolakay");
    m.option = p;
    // The captions of the sound and music rows are the manager's; it writes them at set-up.
    Button& sound = optionRow(scene, p, "sound", 0);
    ui::bind(sound, m, "sesackapa");
    m.sestexti = *sound.object().get<TextLabel>();
    addSwitchPicture(scene, sound, keys::ses, kSoundOn);
    Button& music = optionRow(scene, p, "music", 1);
    ui::bind(music, m, "muzikackapa");
    m.muziktexti = *music.object().get<TextLabel>();
    addSwitchPicture(scene, music, keys::muzik, kMenuMusicOn);
    comfortRow(scene, p, m, "shake", 2, comfort::shake);
    comfortRow(scene, p, m, "buttonSize", 3, comfort::buttonSize);
    comfortRow(scene, p, m, "buttonOpacity", 4, comfort::buttonOpacity);
    comfortRow(scene, p, m, "leftHanded", 5, comfort::leftHanded);
    // The last row, so that leaving it out on a device without fullscreen opens no gap between the
    // others.
    if (scene.game().device().hasFullscreen()) comfortRow(scene, p, m, "fullscreen", 6, comfort::fullscreen);
}

// Sizes both the panel picture and the area the text is clipped to. The two must agree, or the
// text would be cut off away from the panel's edges.
constexpr Vec2 kAboutArt{320, 220};

constexpr const char* kAboutText =
    "SPARKRUN\n\n"
    "RUN, JUMP AND SHOCK YOUR WAY\n"
    "THROUGH SPRING, AUTUMN AND WINTER.\n\n"
    "EVERY SHOCK COSTS 15 GOLD.\n"
    "KILL ENEMIES TO EARN STARS.\n"
    "REACH THE DEVICE BEFORE TIME RUNS OUT.\n\n"
    "MADE BY THE SPARKRUN TEAM\n"
    "ART, SOUND AND CODE ARE OUR OWN\n\n"
    "THANK YOU FOR PLAYING";

// The text box is centred 280 below the middle and 600 high, so it reaches from y = -20 to 580,
// well past the canvas's lower edge at 360. The clip is what keeps that overhang from showing.
void buildAboutPage(Scene& scene, anamenuyonetici& m) {
    Object& p = panelPage(scene, m, "about", menu_art::aboutPanel, kAboutArt, "ABOUT", "about_back", "aboutgerif");
    m.about = p;
    // Starts with its first lines showing in the lower half of the panel and rises from there.
    TextLabel& text =
        ui::label(scene, "about_text", &p, {{0.5f, 0.5f}, {0, 280}, {760, 600}, kIconOrder}, kAboutText, 28);
    // It rises through the panel's well and shows nowhere else.
    text.object().get<UiRect>()->clip = ui::panelWell({kCanvasWidth / 2.0f, kCanvasHeight / 2.0f}, kAboutArt);
    m.about_text = text.object();
}

void buildMarket(Scene& scene, anamenuyonetici& m) {
    Object& p =
        panelPage(scene, m, "marketUI", menu_art::marketPanel, {256, 192}, "MARKET", "market_back", "marketGeri");
    m.marketUI = p;
    ui::picture(scene, "chest", &p, {{0.5f, 0.5f}, {0, -70}, ui::artSize(48, 48), kIconOrder}, Sprite{menu_art::chest});
    Button& watch = wideButton(scene, p, "rewarded_ad", {30, 70}, menu_art::goButton, "WATCH");
    // A child of the watch button, yet placed from the canvas centre: y = 70 repeats the button's
    // own, and x = -190 lies 220 to the left of the button's 30.
    ui::picture(scene, "adIcon", &watch.object(), {{0.5f, 0.5f}, {-190, 70}, ui::artSize(24, 20), kIconOrder},
                Sprite{menu_art::adIcon});
    TextLabel& status = ui::label(scene, "odulluText", &p, {{0.5f, 0.5f}, {0, 170}, {600, 50}, kIconOrder},
                                  "WATCH AN AD FOR 100 GOLD", 24);

    // On an object that is always active: the ad service is set up when the menu is built.
    auto& reklam = scene.create("ads").add<ads>();
    reklam.odulluBut = watch;
    reklam.odulluText = status;
    ui::bind(watch, reklam, "PlayRewardedAd");
}

}  // namespace

// The manager has to exist first, because the page builders write its fields and bind buttons to
// it. The intro story needs the scene alone, as its behaviour keeps its own references.
void buildMainMenu(Scene& scene) {
    auto& m = scene.create("anamenuyonetici").add<anamenuyonetici>();
    ui::picture(scene, "arkaplan", nullptr, {{0.5f, 0.5f}, {}, kCanvasSize, kBackdropOrder},
                Sprite{menu_art::backdrop});
    buildSounds(scene, m);
    buildMainPage(scene, m);
    buildSeasonPages(scene, m);
    buildOptionsPage(scene, m);
    buildAboutPage(scene, m);
    buildMarket(scene, m);
    buildLoadingScreen(scene, m);
    buildIntroStory(scene);
}

}  // namespace sr
