/*
 * Builds the main menu: the manager object first, then the sounds, the pages, the loading screen
 * and the intro story. Each builder creates its pieces and stores references to them in the
 * manager, which later works on them through those fields. The pages share the canvas and exist
 * from the start, with only the main page active, so moving between them means switching objects
 * on and off. Buttons are tied to their targets by handler name.
 */
#include "content/main_menu.h"

#include "content/main_menu_parts.h"
#include "content/menu_art.h"
#include "menu/ads.h"
#include "menu/anamenumuzik.h"
#include "menu/kelebekAnaMenu.h"
#include "menu/twitter.h"
#include "platform/audio.h"

namespace sr {

namespace main_menu {

Object& page(Scene& scene, const char* name, bool shown) {
    Object& p = scene.create(name);
    p.setActive(shown);
    return p;
}

void pageTitle(Scene& scene, Object& page, const char* text) {
    ui::label(scene, "title", &page, {{0.5f, 0.12f}, {}, {900, 100}, kPageOrder}, text, 64).color = kTitleColor;
}

// Both arrows sit 80 inside their edge at half height; `right` picks the side, the sign of the
// offset and the picture together.
Button& arrow(Scene& scene, Object& page, anamenuyonetici& m, const char* name, bool right, const char* handler) {
    const ui::Place place{{right ? 1.0f : 0.0f, 0.5f}, {right ? -80.0f : 80.0f, 0}, {110, 110}, kPageOrder};
    Button& b = ui::button(scene, name, &page, place, Sprite{right ? menu_art::arrowRight : menu_art::arrowLeft});
    // The handler is given as a string, so renaming it in the manager means changing the names
    // passed in by the page builders.
    ui::bind(b, m, handler);
    return b;
}

}  // namespace main_menu

namespace {

using namespace main_menu;

// Returns the button unbound, because its target differs: most callers bind it to the manager, the
// market binds it to the ad service.
Button& wideButton(Scene& scene, Object& page, const char* name, float y, const char* caption) {
    return ui::button(scene, name, &page, {{0.5f, y}, {}, {420, 96}, kPageOrder}, Sprite{menu_art::wideButton}, caption);
}

void buildSounds(Scene& scene, anamenuyonetici& m) {
    Object& music = scene.create("muzik");
    auto& source = music.add<AudioSource>();
    source.clip = AudioClip{menu_art::menuMusic};
    source.loop = true;
    source.playOnStart = true;
    music.add<anamenumuzik>();
    // The manager gets the source itself, not just the clip, so it can act on the sound that is
    // playing.
    m.muzik = source;

    // Unlike the music, the click is neither looped nor set to play on start; it waits to be
    // triggered.
    auto& click = scene.create("tik").add<AudioSource>();
    click.clip = AudioClip{menu_art::click};
    m.sesEfecti = click;
}

void buildMainPage(Scene& scene, anamenuyonetici& m) {
    // The one page that starts visible.
    Object& p = page(scene, "anamenu", true);
    m.anamenu = p;
    ui::label(scene, "title", &p, {{0.5f, 0.2f}, {}, {1000, 140}, kPageOrder}, "SPARKRUN", 112).color = kTitleColor;
    ui::bind(wideButton(scene, p, "start", 0.45f, "START"), m, "startbuttonu");
    ui::bind(wideButton(scene, p, "options", 0.61f, "OPTIONS"), m, "optionbutton");
    ui::bind(wideButton(scene, p, "about", 0.77f, "ABOUT"), m, "aboutbutton");
    ui::bind(ui::button(scene, "market", &p, {{1, 0}, {-90, 70}, {130, 100}, kPageOrder}, Sprite{menu_art::marketIcon},
                        "MARKET"),
             m, "market");

    Button& link = ui::button(scene, "link", &p, {{0, 1}, {70, -70}, {90, 90}, kPageOrder}, Sprite{menu_art::linkIcon});
    // Bound to a component on the button's own object, so this button works without the manager.
    ui::bind(link, link.object().add<twitter>(), "Open");

    Image& butterfly = ui::picture(scene, "kelebek", &p, {{0.8f, 0.3f}, {}, {72, 72}, kIconOrder},
                                   Sprite{menu_art::butterflyFrames[0]});
    auto& flight = butterfly.object().add<kelebekAnaMenu>();
    // Includes the frame already shown, so the animation has the full cycle of four.
    for (const char* frame : menu_art::butterflyFrames) flight.sa.sprites.push_back(Sprite{frame});
}

void buildOptionsPage(Scene& scene, anamenuyonetici& m) {
    Object& p = page(scene, "option", false);
    m.option = p;
    pageTitle(scene, p, "OPTIONS");
    // The captions are the switches' labels; the manager writes them at set-up.
    Button& sound = wideButton(scene, p, "sound", 0.42f, "SOUND : ON");
    ui::bind(sound, m, "sesackapa");
    // The caption's label lives on the button's own object. The dereference relies on the button
    // having been made with a caption.
    m.sestexti = *sound.object().get<TextLabel>();
    Button& music = wideButton(scene, p, "music", 0.6f, "MUSIC : ON");
    ui::bind(music, m, "muzikackapa");
    m.muziktexti = *music.object().get<TextLabel>();
    arrow(scene, p, m, "options_back", false, "optionsolakay");
}

// Repeats the price of a shock, which the level display also shows as "-15"; keep the two in step.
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

void buildAboutPage(Scene& scene, anamenuyonetici& m) {
    Object& p = page(scene, "about", false);
    m.about = p;
    // No sprite, only a colour: a plain dark panel. Its order of 0 puts it under the text and the
    // arrow, which use kPageOrder.
    ui::picture(scene, "panel", &p, {{0.5f, 0.5f}, {}, {1100, 640}, 0}, {}, kPanelColor);
    // Starts with its first lines showing in the lower half and rises from there.
    TextLabel& text = ui::label(scene, "about_text", &p, {{0.5f, 0.5f}, {0, 230}, {1000, 660}, kPageOrder}, kAboutText);
    // The manager keeps the object rather than the label, since it is the text's place that
    // changes.
    m.about_text = text.object();
    arrow(scene, p, m, "about_back", false, "aboutgerif");
}

void buildMarket(Scene& scene, anamenuyonetici& m) {
    Object& p = page(scene, "marketUI", false);
    m.marketUI = p;
    ui::picture(scene, "panel", &p, {{0.5f, 0.5f}, {}, {760, 620}, 0}, {}, kPanelColor);
    pageTitle(scene, p, "MARKET");
    // Its handler is bound further down, once the ad service exists.
    Button& watch = wideButton(scene, p, "rewarded_ad", 0.48f, "WATCH AN AD");
    TextLabel& status = ui::label(scene, "odulluText", &p, {{0.5f, 0.64f}, {}, {700, 60}, kPageOrder},
                                  "WATCH AN AD FOR 100 GOLD", 28);
    arrow(scene, p, m, "market_back", false, "marketGeri");

    // On an object that is always active: the ad service is set up when the menu is built.
    auto& reklam = scene.create("ads").add<ads>();
    // The service gets the button and the status line so that it can update them itself; the
    // manager holds neither.
    reklam.odulluBut = watch;
    reklam.odulluText = status;
    ui::bind(watch, reklam, "PlayRewardedAd");
}

}  // namespace

// The manager has to exist before the builders run, because they write into it and bind buttons to
// it. The story takes no manager and needs none of its fields.
void buildMainMenu(Scene& scene) {
    auto& m = scene.create("anamenuyonetici").add<anamenuyonetici>();
    // Belongs to no page, so it stays visible whichever page is active, and its order of 0 keeps
    // it beneath their pieces.
    ui::picture(scene, "arkaplan", nullptr, {{0.5f, 0.5f}, {}, {1280, 720}, 0}, Sprite{menu_art::backdrop});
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
