/*
 * Drives the main menu from saved preferences: setup() turns them into unlocked buttons, ticks and
 * switch labels, and the handlers then swap one page object for another or write a changed switch
 * back. Stars are filled in when a season page is entered going forward, not at set-up. Starting a
 * level shows the loading panel and hands over to a task that animates it once a frame until the
 * background load is done. Handlers are registered by name in the constructor, the thirty level
 * ones from a table.
 */
#include "menu/anamenuyonetici.h"

#include <cstddef>
#include <string>

#include "core/saved_keys.h"
#include "platform/game.h"

namespace sr {

namespace {

constexpr int kMenuFrameRate = 62;
constexpr float kLoadingPicturePeriod = 0.05f;
constexpr float kLoadingDotsPeriod = 0.1f;
constexpr const char* kLoadingWord = "LOADING";
// "LOADING" and four dots: the dots start over.
constexpr std::size_t kLoadingTextLimit = 11;
constexpr float kAboutScrollDelay = 0.2f;

}  // namespace

const std::array<const char*, anamenuyonetici::kLevelCount> anamenuyonetici::levelHandlerNames = {
    "bir",    "iki",    "uc",     "dort",   "bes",    "alti",   "yedi",   "sekiz",  "dokuz",  "on",
    "on1",    "on2",    "on3",    "on4",    "on5",    "on6",    "on7",    "on8",    "on9",    "yirmi",
    "yirmi1", "yirmi2", "yirmi3", "yirmi4", "yirmi5", "yirmi6", "yirmi7", "yirmi8", "yirmi9", "otuz",
};

anamenuyonetici::anamenuyonetici() {
    expose("startbuttonu", [this] { startbuttonu(); });
    expose("ilkbaharsagakay", [this] { ilkbaharsagakay(); });
    expose("ilkbaharsolakay", [this] { ilkbaharsolakay(); });
    expose("sonbaharsagakay", [this] { sonbaharsagakay(); });
    expose("sonbaharsolakay", [this] { sonbaharsolakay(); });
    expose("kissolakay", [this] { kissolakay(); });
    expose("optionbutton", [this] { optionbutton(); });
    expose("optionsolakay", [this] { optionsolakay(); });
    expose("aboutbutton", [this] { aboutbutton(); });
    expose("aboutgerif", [this] { aboutgerif(); });
    expose("market", [this] { market(); });
    expose("marketGeri", [this] { marketGeri(); });
    expose("sesackapa", [this] { sesackapa(); });
    expose("muzikackapa", [this] { muzikackapa(); });
    // The index is captured by value, so each handler keeps its own level: entry 0, "bir", starts
    // scene 1.
    for (int i = 0; i < kLevelCount; ++i) expose(levelHandlerNames[i], [this, i] { levelbaslat(i + 1); });
}

void anamenuyonetici::setup() {
    game().time().setTargetFrameRate(kMenuFrameRate);
    // The level's way back to the menu does not restart time, so a paused level would otherwise
    // leave the menu's timers standing still.
    game().time().setTimeScale(1);
    PrefsStore& prefs = game().prefs();
    // Missing keys are created before the reads below, which decide what is unlocked and which
    // switches show as on.
    createMissingDefaults(prefs);

    // Levels 1 to n are playable, 1 to n - 1 finished; a count past the last level stays inside the list.
    const int n = prefs.get(keys::levelsayisi);
    // With n = 3, buttons and locks 0 to 2 open but only ticks 0 and 1 show. With n = 30 the last
    // level is open and unticked; its ordinary tick needs a count above 30.
    for (int i = 0; i < n && i < kLevelCount; ++i) buttonlar[i]->interactable = true;
    for (int i = 0; i < n && i < kLevelCount; ++i) kilitler[i]->setActive(false);
    for (int i = 0; i + 1 < n && i < kLevelCount; ++i) tikler[i]->setActive(true);

    sestexti->text = prefs.get(keys::ses) == kSoundOn ? "SOUND : ON" : "SOUND : OFF";
    if (prefs.get(keys::muzik) == kMenuMusicOn) {
        muziktexti->text = "MUSIC : ON";
        muzik->volume = 1;
    } else {
        muziktexti->text = "MUSIC : OFF";
        muzik->volume = 0;
    }

    // The finished game marks its last level with the special mark instead of the tick.
    if (prefs.get(keys::bitti) == 1) {
        buttonlar[kLevelCount - 1]->interactable = true;
        // A count above 30 has already shown this tick in the loop above, so it is hidden again
        // here.
        tikler[kLevelCount - 1]->setActive(false);
        ozeltik->setActive(true);
    }
}

void anamenuyonetici::fixedStep() {
    if (!aboutkontrol) return;
    const float dt = game().time().delta();
    aboutsayac += dt;
    if (aboutsayac > kAboutScrollDelay) {
        Vec3 p = about_text->position();
        // The speed is per second, so the distance does not depend on the step length: a step of
        // 0.02 s moves the text up by 0.8.
        p.y += abouttexthiz * dt;
        about_text->setPosition(p);
    }
}

void anamenuyonetici::tikla() {
    // The preference is read at each click, so a change of the sound switch counts from the next
    // press on.
    if (game().prefs().get(keys::ses) == kSoundOn) sesEfecti->play();
}

// Callers dereference their page references to get here, so both pages must be set in the scene.
void anamenuyonetici::sayfaDegis(Object& goster, Object& gizle) {
    goster.setActive(true);
    gizle.setActive(false);
}

void anamenuyonetici::yildizlariDoldur(const std::vector<Ref<Image>>& liste, int ilkLevel) {
    const PrefsStore& prefs = game().prefs();
    for (int k = 1; k <= kLevelsPerSeason; ++k) {
        const std::int32_t yildiz = prefs.get(starKey(ilkLevel + k - 1));
        // A saved value outside 1 to kMaxStars fills no star at all; the images stay as the scene
        // supplied them.
        if (yildiz < 1 || yildiz > kMaxStars) continue;
        // Each level owns three neighbouring images. For autumn, ilkLevel is 11, so k = 2 reads
        // level 12 and starts at image 3; two stars fill images 3 and 4.
        for (int j = 0; j < yildiz; ++j) liste[3 * (k - 1) + j]->sprite = yildizGorunum;
    }
}

void anamenuyonetici::startbuttonu() {
    tikla();
    // Filled before the page shows. Moves back to a season page skip this, because that page was
    // already filled on the way forward.
    yildizlariDoldur(yildizlar, 1);
    sayfaDegis(*ilkbahar, *anamenu);
}

void anamenuyonetici::ilkbaharsagakay() {
    tikla();
    yildizlariDoldur(yildizlar2, 11);
    sayfaDegis(*sonbahar, *ilkbahar);
}

void anamenuyonetici::ilkbaharsolakay() {
    tikla();
    sayfaDegis(*anamenu, *ilkbahar);
}

void anamenuyonetici::sonbaharsagakay() {
    tikla();
    yildizlariDoldur(yildizlar3, 21);
    sayfaDegis(*kis, *sonbahar);
}

void anamenuyonetici::sonbaharsolakay() {
    tikla();
    sayfaDegis(*ilkbahar, *sonbahar);
}

void anamenuyonetici::kissolakay() {
    tikla();
    sayfaDegis(*sonbahar, *kis);
}

void anamenuyonetici::optionbutton() {
    tikla();
    sayfaDegis(*option, *anamenu);
}

void anamenuyonetici::optionsolakay() {
    tikla();
    sayfaDegis(*anamenu, *option);
}

void anamenuyonetici::aboutbutton() {
    tikla();
    sayfaDegis(*about, *anamenu);
    aboutkontrol = true;
}

void anamenuyonetici::aboutgerif() {
    tikla();
    sayfaDegis(*anamenu, *about);
}

void anamenuyonetici::market() { sayfaDegis(*marketUI, *anamenu); }

void anamenuyonetici::marketGeri() { sayfaDegis(*anamenu, *marketUI); }

void anamenuyonetici::sesackapa() {
    // The click plays either way: it is the answer to the press, not a sound effect.
    sesEfecti->play();
    PrefsStore& prefs = game().prefs();
    // Any value other than kSoundOn counts as off, so pressing the switch then turns the sound on.
    if (prefs.get(keys::ses) == kSoundOn) {
        sestexti->text = "SOUND : OFF";
        prefs.set(keys::ses, 0);
    } else {
        sestexti->text = "SOUND : ON";
        prefs.set(keys::ses, kSoundOn);
    }
}

void anamenuyonetici::muzikackapa() {
    PrefsStore& prefs = game().prefs();
    // Unlike the sound switch, this one acts only on the two known values; with any other the
    // press changes nothing and makes no click.
    const std::int32_t durum = prefs.get(keys::muzik);
    if (durum == kMenuMusicOn) {
        tikla();
        muzik->volume = 0;
        muzik->stop();
        prefs.set(keys::muzik, 0);
        muziktexti->text = "MUSIC : OFF";
    } else if (durum == 0) {
        tikla();
        // Both steps are needed: switching off here zeroes the volume and stops the source, while
        // setup() only zeroes the volume.
        muzik->volume = 1;
        muzik->play();
        prefs.set(keys::muzik, kMenuMusicOn);
        muziktexti->text = "MUSIC : ON";
    }
}

// The scene index equals the level number, since the handlers pass i + 1.
void anamenuyonetici::levelbaslat(int sceneIndex) {
    tikla();
    loading->setActive(true);
    scene().startTask(*this, loadasyn(sceneIndex));
}

// The loading screen animates until the level replaces the menu. Only the menu music is
// silenced, and the time scale is left alone: the menu always runs at 1.
Task anamenuyonetici::loadasyn(int sceneIndex) {
    muzik->volume = 0;
    // The task holds this result across its waits, so the loop can go on checking `done` each
    // frame.
    const auto yukleme = game().loadSceneInBackground(sceneIndex);
    loading->setActive(true);
    while (!yukleme->done) {
        const float dt = game().time().delta();
        sayacI += dt;
        // At about 62 frames a second three frames add up to roughly 0.048 s, so the picture
        // changes on the fourth.
        if (sayacI > kLoadingPicturePeriod) {
            // The index is used before it is advanced, so `hackers` needs at least one sprite and
            // siraI must start inside it; the wrap below then keeps it in range.
            hackerImage->sprite = hackers[static_cast<std::size_t>(siraI)];
            ++siraI;
            if (siraI == static_cast<std::int32_t>(hackers.size())) siraI = 0;
            sayacI = 0;
        }
        sayac2 += dt;
        if (sayac2 > kLoadingDotsPeriod) {
            loadingText->text += ".";
            // The seven letters grow to ten characters with three dots; the fourth dot brings back
            // the bare word before the frame ends.
            if (loadingText->text.size() == kLoadingTextLimit) loadingText->text = kLoadingWord;
            sayac2 = 0;
        }
        // Gives control back until the next frame; without it the loop would hold up the menu and
        // the animation would never be drawn.
        co_await nextFrame();
    }
}

}  // namespace sr
