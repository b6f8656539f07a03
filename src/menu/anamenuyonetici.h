#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/ref.h"
#include "platform/sprite.h"
#include "platform/task.h"
#include "platform/ui.h"

namespace sr {

// The main menu's manager: creates the missing first-run keys, unlocks, ticks and fills the
// level buttons, switches pages, runs the menu's sound and music switches, scrolls the
// about text and starts a level behind the loading screen.
//
// The scene hands everything over locked: every level button non-interactable, its lock
// shown, its tick hidden, every star image empty. Set-up only ever unlocks, ticks and fills.
class anamenuyonetici : public Behaviour {
public:
    static constexpr int kLevelCount = 30;
    static constexpr int kLevelsPerSeason = 10;

    // The level buttons' handlers, by scene index - 1: "bir" starts level 1 ... "otuz" level 30.
    static const std::array<const char*, kLevelCount> levelHandlerNames;

    Ref<Object> anamenu;
    Ref<Object> ilkbahar, sonbahar, kis;
    Ref<Object> option;
    Ref<Object> about;
    Ref<Object> about_text;
    Ref<Object> marketUI;

    // Entry i belongs to level i + 1.
    std::vector<Ref<Button>> buttonlar;
    std::vector<Ref<Object>> kilitler;
    std::vector<Ref<Object>> tikler;
    Ref<Object> ozeltik;
    // Three images per level of the spring, autumn and winter pages.
    std::vector<Ref<Image>> yildizlar, yildizlar2, yildizlar3;
    Sprite yildizGorunum;

    Ref<AudioSource> muzik;
    Ref<TextLabel> muziktexti, sestexti;
    Ref<AudioSource> sesEfecti;

    Ref<Object> loading;
    SpriteList hackers;
    Ref<Image> hackerImage;
    std::int32_t siraI = 0;
    float sayacI = 0;
    float sayac2 = 0;
    Ref<TextLabel> loadingText;

    // Every handler is also callable by name, so buttons can be bound by name.
    anamenuyonetici();

    void setup() override;
    void fixedStep() override;

    // Pages.
    void startbuttonu();
    void ilkbaharsagakay();
    void ilkbaharsolakay();
    void sonbaharsagakay();
    void sonbaharsolakay();
    void kissolakay();
    void optionbutton();
    void optionsolakay();
    void aboutbutton();
    void aboutgerif();
    void market();
    void marketGeri();

    // Switches.
    void sesackapa();
    void muzikackapa();

    // What every level handler does: click, loading screen, background load of the level.
    void levelbaslat(int sceneIndex);

private:
    void tikla();
    void sayfaDegis(Object& goster, Object& gizle);
    // Fills the earned stars of the season whose first level is `ilkLevel` into `liste`.
    void yildizlariDoldur(const std::vector<Ref<Image>>& liste, int ilkLevel);
    Task loadasyn(int sceneIndex);

    float aboutsayac = 0;
    bool aboutkontrol = false;
    float abouttexthiz = 40;
};

}  // namespace sr
