#include "platform/canvas.h"

#include <gtest/gtest.h>

#include "harness/test_game.h"
#include "platform/ui_fixture.h"
#include "platform/ui_layout.h"

namespace sr {
namespace {

// The target is 288 pixels tall and as wide as the window's aspect asks, from 16:9 to 21:9;
// outside that band bars fill the rest. The canvas is the target's middle 512 pixels.
TEST(Canvas, TheTargetFillsTheWindowFrom16By9To21By9AndTheCanvasSitsInItsMiddle) {
    struct Case {
        int w, h;
        int width;
        float scale;
        int whole;
        Rect shown, canvas;
    };
    const Case cases[] = {
        {1280, 720, 512, 2.5f, 3, {0, 0, 1280, 720}, {0, 0, 1280, 720}},
        {1920, 1080, 512, 3.75f, 4, {0, 0, 1920, 1080}, {0, 0, 1920, 1080}},
        {1024, 576, 512, 2, 2, {0, 0, 1024, 576}, {0, 0, 1024, 576}},  // a whole scale: no smooth step
        {2560, 1440, 512, 5, 5, {0, 0, 2560, 1440}, {0, 0, 2560, 1440}},
        // A wide phone: the world shows wider, the canvas as the old bars left it.
        {2400, 1080, 640, 3.75f, 4, {0, 0, 2400, 1080}, {240, 0, 1920, 1080}},
        // One pixel wider than 16:9: a pair of target pixels more, their outer halves cut off.
        {1281, 720, 514, 2.5f, 3, {-2, 0, 1285, 720}, {0.5f, 0, 1280, 720}},
        // Narrower than 16:9: bars above and below.
        {1000, 700, 512, 1000.0f / 512, 2, {0, 68.75f, 1000, 562.5f}, {0, 68.75f, 1000, 562.5f}},
        {1024, 768, 512, 2, 2, {0, 96, 1024, 576}, {0, 96, 1024, 576}},
        // Wider than 21:9: bars at the sides.
        {3440, 1440, 672, 5, 5, {40, 0, 3360, 1440}, {440, 0, 2560, 1440}},
        // Smaller than the target: never less than one step of one.
        {256, 144, 512, 0.5f, 1, {0, 0, 256, 144}, {0, 0, 256, 144}},
    };
    auto expectRect = [](const Rect& r, const Rect& expected, const char* what) {
        EXPECT_FLOAT_EQ(r.x, expected.x) << what;
        EXPECT_FLOAT_EQ(r.y, expected.y) << what;
        EXPECT_FLOAT_EQ(r.w, expected.w) << what;
        EXPECT_FLOAT_EQ(r.h, expected.h) << what;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const PixelFit fit = fitPixels(c.w, c.h);
        EXPECT_EQ(fit.width, c.width);
        EXPECT_EQ((fit.width - kNarrowestTargetWidth) % 2, 0) << "the canvas must start on a whole target pixel";
        EXPECT_FLOAT_EQ(fit.scale, c.scale);
        EXPECT_EQ(fit.wholeScale(), c.whole);
        expectRect(fit.shown, c.shown, "shown");
        expectRect(fitCanvas(c.w, c.h), c.canvas, "canvas");
    }
}

// An interface picture takes the largest whole number of target pixels per art pixel that
// fits its area, centred on whole pixels, aspect kept; art drawn at twice the density in the
// same area lands at half the scale.
TEST(Canvas, PicturesTakeTheLargestWholeScaleThatFitsCentredOnWholePixels) {
    struct Case {
        const char* what;
        Rect area;
        int artW, artH;
        PlacedPicture expected;
    };
    // A 160-canvas-pixel button is 64 target pixels.
    const float button = 160 * kTargetPerCanvas;
    const Case cases[] = {
        {"a 32-pixel button", {100, 20, button, button}, 32, 32, {{100, 20, 64, 64}, 2}},
        {"the same button at twice the density", {100, 20, button, button}, 64, 64, {{100, 20, 64, 64}, 1}},
        {"a square picture in a wide area stays square", {0, 0, 96, 40}, 20, 20, {{28, 0, 40, 40}, 2}},
        {"a 160 x 90 backdrop on the canvas", {0, 0, 512, 288}, 160, 90, {{16, 9, 480, 270}, 3}},
        {"an area off the pixel grid", {10.3f, 5.6f, 33, 17}, 16, 8, {{11, 6, 32, 16}, 2}},
        {"an area a hair short of twice the art", {0, 0, 63.9f, 63.9f}, 32, 32, {{0, 0, 64, 64}, 2}},
        {"an area well short of twice the art", {0, 0, 62, 62}, 32, 32, {{15, 15, 32, 32}, 1}},
        {"art larger than its area overflows it", {0, 0, 76.8f, 24}, 128, 40, {{-26, -8, 128, 40}, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PlacedPicture p = placePicture(c.area, c.artW, c.artH);
        EXPECT_EQ(p.scale, c.expected.scale);
        EXPECT_FLOAT_EQ(p.rect.x, c.expected.rect.x);
        EXPECT_FLOAT_EQ(p.rect.y, c.expected.rect.y);
        EXPECT_FLOAT_EQ(p.rect.w, c.expected.rect.w);
        EXPECT_FLOAT_EQ(p.rect.h, c.expected.rect.h);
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
