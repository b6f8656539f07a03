#include "platform/canvas.h"

#include <gtest/gtest.h>

#include "harness/test_game.h"
#include "platform/ui_fixture.h"
#include "platform/ui_layout.h"

namespace sr {
namespace {

TEST(Canvas, FitsEveryWindowWithBarsAndPrefersWholeScales) {
    struct Case {
        int w, h;
        Rect expected;
    };
    const Case cases[] = {
        {1280, 720, {0, 0, 1280, 720}},     {2560, 1440, {0, 0, 2560, 1440}},
        {1920, 1080, {0, 0, 1920, 1080}},    // 1.5: no whole scale comes close
        {2400, 1080, {240, 0, 1920, 1080}},  // a wide phone: bars left and right
        {1024, 768, {0, 96, 1024, 576}},     // 4:3: bars above and below
        {1400, 800, {60, 40, 1280, 720}},    // scale 1 keeps over 90% of the fit
        {2700, 1440, {70, 0, 2560, 1440}},
    };
    for (const Case& c : cases) {
        const Rect r = fitCanvas(c.w, c.h);
        EXPECT_EQ(r.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_EQ(r.y, c.expected.y) << c.w << "x" << c.h;
        EXPECT_EQ(r.w, c.expected.w) << c.w << "x" << c.h;
        EXPECT_EQ(r.h, c.expected.h) << c.w << "x" << c.h;
    }
}

TEST(Canvas, UiRectsFollowAnchorOffsetPositionAndScale) {
    test::TestGame game;
    test::CountedButton b;
    test::addButton(game.scene(), b, "jump", {1, 1}, {-100, -80}, {120, 60});
    Rect r = canvasRect(*b.object, *b.rect);
    EXPECT_EQ(r.x, 1280 - 100 - 60);
    EXPECT_EQ(r.y, 720 - 80 - 30);
    EXPECT_EQ(r.w, 120);
    b.object->setPosition({10, 30});  // world y up: the element rises
    b.object->setLocalScale({-2, 1, 1});
    r = canvasRect(*b.object, *b.rect);
    EXPECT_EQ(r.centre().x, 1280 - 100 + 10);
    EXPECT_EQ(r.centre().y, 720 - 80 - 30);
    EXPECT_EQ(r.w, 240);
}

// A tap on the picture of a button hits it in a wide and in a tall window; a tap in the bars
// or beyond the touch margin hits nothing.
TEST(Canvas, HitTestingHoldsUnderTwoAspectRatios) {
    test::TestGame game;
    test::CountedButton left, jump;
    test::addButton(game.scene(), left, "left", {0, 1}, {100, -100});
    test::addButton(game.scene(), jump, "jump", {1, 1}, {-100, -100});
    for (auto [w, h] : {std::pair{2400, 1080}, {1024, 768}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const Rect fit = fitCanvas(w, h);
        auto toWindow = [&](Vec2 c) {
            return Vec2{fit.x + c.x * fit.w / kCanvasWidth, fit.y + c.y * fit.h / kCanvasHeight};
        };
        auto hit = [&](Vec2 windowPoint) { return buttonAt(game.scene(), windowToCanvas(fit, windowPoint)); };

        EXPECT_EQ(hit(toWindow({100, 620})), left.button);
        EXPECT_EQ(hit(toWindow({1180, 620})), jump.button);
        EXPECT_EQ(hit(toWindow({100 - 60 - 11, 620})), left.button);  // inside the margin
        EXPECT_EQ(hit(toWindow({100 + 60 + 14, 620})), nullptr);
        EXPECT_EQ(hit(toWindow({640, 360})), nullptr);
        if (fit.x > 0) {
            EXPECT_EQ(hit({fit.x / 2, toWindow({0, 620}).y}), nullptr);
        }
        if (fit.y > 0) {
            EXPECT_EQ(hit({toWindow({100, 0}).x, static_cast<float>(h) - fit.y / 2}), nullptr);
        }
    }
}

}  // namespace
}  // namespace sr
