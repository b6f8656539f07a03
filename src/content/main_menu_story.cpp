/*
 * Builds two layers of the main menu scene: a loading screen whose root is switched off, and a
 * story whose root stays on while each piece it shows is switched off. The created pieces are
 * stored in a behaviour's fields, those of `m` for the first and of a newly added `anims` for the
 * second, so the behaviour can reach them later without searching the scene.
 */
#include "content/main_menu_parts.h"
#include "content/menu_art.h"
#include "menu/anims.h"

namespace sr::main_menu {

void buildLoadingScreen(Scene& scene, anamenuyonetici& m) {
    Image& cover = ui::picture(scene, "loading", nullptr, {{0.5f, 0.5f}, {}, {1280, 720}, kLoadingOrder}, {},
                               {0.05f, 0.06f, 0.1f, 1});
    ui::swallowTaps(cover);
    Object& screen = cover.object();
    screen.setActive(false);
    m.loading = screen;
    for (const char* frame : menu_art::loadingHackerFrames) m.hackers.push_back(Sprite{frame});
    // Drawn one order above the cover. `front()` needs the loop above to have pushed at least one
    // frame, so the frames must be loaded before this picture is made.
    m.hackerImage = ui::picture(scene, "hackerImage", &screen, {{0.5f, 0.45f}, {}, {96, 144}, kLoadingOrder + 1},
                                m.hackers.front());
    m.loadingText =
        ui::label(scene, "loadingText", &screen, {{0.5f, 0.68f}, {}, {600, 80}, kLoadingOrder + 1}, "LOADING", 48);
}

void buildIntroStory(Scene& scene) {
    // The story's holder stays active so that its behaviour runs; what it shows starts hidden.
    Object& holder = scene.create("intro");
    auto& story = holder.add<anims>();
    // Hands back the object it hides, so that creating, hiding and storing a piece fit in one
    // expression.
    auto hidden = [](Object& o) -> Object& {
        o.setActive(false);
        return o;
    };
    Image& backdrop =
        ui::picture(scene, "arkaplan", &holder, {{0.5f, 0.5f}, {}, {1280, 720}, kStoryOrder}, {}, {0, 0, 0, 1});
    ui::swallowTaps(backdrop);
    story.arkaplan = hidden(backdrop.object());
    // The story lines differ only in name, height and text; each is hidden before its field
    // receives it.
    auto line = [&](const char* name, float y, const char* text) -> Object& {
        return hidden(ui::label(scene, name, &holder, {{0.5f, y}, {}, {1100, 90}, kStoryOrder + 1}, text, 28).object());
    };
    story.ilkyazi = line("ilkyazi", 0.3f, "THE MACHINES HAVE TAKEN THE CITY.");
    story.ikinciyazi = line("ikinciyazi", 0.45f, "ONE HACKER CAN STILL FIRE A SPARK.");
    story.ucuncuyazi = line("ucuncuyazi", 0.6f, "RUN THROUGH THREE SEASONS TO STOP THEM.");
    Button& skip = ui::button(scene, "skip", &holder, {{1, 1}, {-120, -60}, {180, 80}, kStoryOrder + 1},
                              Sprite{menu_art::wideButton}, "SKIP");
    ui::bind(skip, story, "skipfonk");
    story.skip = hidden(skip.object());
}

}  // namespace sr::main_menu
