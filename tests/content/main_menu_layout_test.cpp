#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/main_menu.h"
#include "harness/test_game.h"
#include "platform/canvas.h"
#include "platform/ui_layout.h"

namespace sr {
namespace {

bool inside(const Rect& r) { return r.x >= 0 && r.y >= 0 && r.x + r.w <= kCanvasWidth && r.y + r.h <= kCanvasHeight; }
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Every page, and the story and loading screen over them: what can be pressed lies on the
// canvas, so it shows on every screen shape, and no two buttons of one page share a spot
// (covers that only swallow taps aside).
TEST(MainMenuLayout, ButtonsOfEachPageAreOnTheCanvasAndApart) {
    test::TestGame t(0, [](Scene& s) { buildMainMenu(s); });
    std::vector<Object*> groups;
    for (auto& o : t.scene().objects())
        if (!o->parent() && !o->get<UiRect>() && !o->children().empty()) groups.push_back(o.get());
    ASSERT_GE(groups.size(), 8u);
    for (Object* group : groups) {
        std::vector<std::pair<std::string, Rect>> buttons;
        auto collect = [&](auto& self, Object& o) -> void {
            if (auto* b = o.get<Button>(); b && !b->onPress.empty() && o.get<UiRect>())
                buttons.emplace_back(b->name, canvasRect(o, *o.get<UiRect>()));
            for (Object* c : o.children()) self(self, *c);
        };
        collect(collect, *group);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_TRUE(inside(buttons[i].second)) << group->name << ": " << buttons[i].first;
            for (std::size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(overlap(buttons[i].second, buttons[j].second))
                    << group->name << ": " << buttons[i].first << " and " << buttons[j].first;
        }
    }
}

}  // namespace
}  // namespace sr
