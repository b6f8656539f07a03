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

// The about text rises through the panel: it is drawn only inside the panel, under the title,
// whose header it never covers, though it starts below the panel and ends above it.
TEST(MainMenuLayout, TheAboutTextShowsOnlyInsideItsPanelUnderTheTitle) {
    test::TestGame t(0, [](Scene& s) { buildMainMenu(s); });
    const Object* text = nullptr;
    const Object* panel = nullptr;
    const Object* title = nullptr;
    for (auto& o : t.scene().objects()) {
        if (o->name == "about_text") text = o.get();
        if (o->name == "panel" && o->parent() && o->parent()->name == "about") panel = o.get();
    }
    ASSERT_NE(text, nullptr);
    ASSERT_NE(panel, nullptr);
    for (const Object* child : panel->children())
        if (child->name == "title") title = child;
    ASSERT_NE(title, nullptr);
    const std::optional<Rect>& clip = text->get<UiRect>()->clip;
    ASSERT_TRUE(clip.has_value());
    const Rect p = canvasRect(*panel, *panel->get<UiRect>());
    const Rect heading = canvasRect(*title, *title->get<UiRect>());
    EXPECT_GE(clip->x, p.x);
    EXPECT_LE(clip->x + clip->w, p.x + p.w);
    EXPECT_GE(clip->y, heading.y + heading.h) << "under the header";
    EXPECT_LE(clip->y + clip->h, p.y + p.h);
    const Rect start = canvasRect(*text, *text->get<UiRect>());
    EXPECT_GT(start.y + start.h, p.y + p.h) << "the text starts running out of the panel, so it needs the clip";
}

}  // namespace
}  // namespace sr
