/*
 * Builds the two screens that cover the whole menu, the loading screen and the intro story. Both
 * are made in advance with everything they show hidden, and references go to whoever reveals them:
 * the manager for the loading screen, the story's own behaviour for the intro. Their backdrops
 * swallow taps, so that the buttons underneath cannot be pressed.
 */
#include "content/art/menu_art.h"
#include "content/scenes/main_menu_parts.h"
#include "menu/anims.h"

namespace sr::main_menu {

namespace {
constexpr Vec2 kCanvasSize = ui::artSize(512, 288);
}  // namespace

void buildLoadingScreen(Scene& scene, anamenuyonetici& m) {
    Image& cover = ui::picture(scene, "loading", nullptr, {{0.5f, 0.5f}, {}, kCanvasSize, kLoadingOrder},
                               Sprite{menu_art::loadingBackdrop});
    ui::swallowTaps(cover);
    Object& screen = cover.object();
    screen.setActive(false);
    m.loading = screen;
    // Filled before the picture is made, because that starts on hackers.front(), which needs a
    // list that is not empty.
    for (const char* frame : menu_art::loadingHackerFrames) m.hackers.push_back(Sprite{frame});
    m.hackerImage = ui::picture(scene, "hackerImage", &screen,
                                {{0.5f, 0.45f}, {}, ui::artSize(32, 48), kLoadingOrder + 1}, m.hackers.front());
    m.loadingText =
        ui::label(scene, "loadingText", &screen, {{0.5f, 0.7f}, {}, {600, 80}, kLoadingOrder + 1}, "LOADING", 44);
}

void buildIntroStory(Scene& scene) {
    // The story's holder stays active so that its behaviour runs; what it shows starts hidden.
    Object& holder = scene.create("intro");
    auto& story = holder.add<anims>();
    // Hands the object back, so that hiding a piece and storing its reference fit in one
    // expression.
    auto hidden = [](Object& o) -> Object& {
        o.setActive(false);
        return o;
    };
    Image& backdrop = ui::picture(scene, "arkaplan", &holder, {{0.5f, 0.5f}, {}, kCanvasSize, kStoryOrder}, Sprite{},
                                  menu_art::kNight);
    ui::swallowTaps(backdrop);
    story.arkaplan = hidden(backdrop.object());

    // Each text comes with its picture beside it.
    auto line = [&](const char* name, int index, const char* text) -> Object& {
        const float y = -200 + 200.0f * static_cast<float>(index);
        Object& o =
            ui::label(scene, name, &holder, {{0.5f, 0.5f}, {110, y}, {820, 80}, kStoryOrder + 1}, text, 32).object();
        // A child of its text, so that showing or hiding the text takes the picture with it.
        ui::picture(scene, "resim", &o, {{0.5f, 0.5f}, {-420, y}, ui::artSize(76, 57), kStoryOrder + 1},
                    Sprite{menu_art::storyScenes[index]});
        return hidden(o);
    };
    story.ilkyazi = line("ilkyazi", 0, "THE MACHINES HAVE TAKEN THE CITY.");
    story.ikinciyazi = line("ikinciyazi", 1, "ONE HACKER CAN STILL FIRE A SPARK.");
    story.ucuncuyazi = line("ucuncuyazi", 2, "RUN THROUGH THREE SEASONS TO STOP THEM.");
    Button& skip = ui::button(scene, "skip", &holder, {{1, 1}, {-190, -70}, ui::artSize(128, 40), kStoryOrder + 1},
                              Sprite{menu_art::wideButton}, "SKIP");
    ui::bind(skip, story, "skipfonk");
    story.skip = hidden(skip.object());
}

}  // namespace sr::main_menu
