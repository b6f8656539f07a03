#include "platform/sdl/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <tuple>

#include "harness/test_game.h"
#include "platform/graphics.h"
#include "platform/local/ad_panel.h"
#include "platform/png_reader.h"
#include "platform/prefs_store.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace sr {
namespace {

constexpr std::uint32_t kRed = 0xFF0000FF, kBlue = 0x0000FFFF, kWhite = 0xFFFFFFFF, kGreen = 0x00FF00FF,
                        kBlack = 0x000000FF;

// Draws with SDL's software renderer on the dummy video driver: no display, and the same
// pixels on every run. The window is 1280 x 720, the target 512 x 288 shown 2.5 window pixels
// a target pixel; the camera sits at (10, 5), one world unit is 16 target pixels, 40 window
// pixels, and the camera's position is the window's centre (640, 360).
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        ASSERT_TRUE(window.open({}, game.log)) << game.log.history();

        // 4 x 2 pixels: the left half red, the right half blue.
        assets.addSprite("flag", {4, 2, {kRed, kRed, kBlue, kBlue, kRed, kRed, kBlue, kBlue}});
        assets.addSprite("white", {2, 2, {kWhite, kWhite, kWhite, kWhite}});
        // Four columns of ink and one clear column of spacing, as the font keeps its glyphs.
        std::vector<std::uint32_t> x;
        for (int row = 0; row < 4; ++row) x.insert(x.end(), {kWhite, kWhite, kWhite, kWhite, 0});
        assets.addGlyph('X', {5, 4, x});
        assets.setLineHeight(4);

        Object& cam = scene().create("camera");
        cam.tag = "MainCamera";
        cam.setPosition({10, 5, -10});
    }
    Scene& scene() { return game.scene(); }

    // A sprite drawer of `sprite` at 0.25 units per pixel.
    Object& sprite(const std::string& name, Vec3 at, const char* sprite = "flag") {
        Object& o = scene().create(name);
        o.setPosition(at);
        auto& d = o.add<SpriteDrawer>();
        d.sprite = {sprite};
        d.unitsPerPixel = 0.25f;
        return o;
    }
    PixelImage frame() {
        game.step();
        window.draw(game.game, assets);
        return window.lastFrame();
    }
    static std::uint32_t at(const PixelImage& img, int x, int y) {
        return img.pixels[static_cast<std::size_t>(y) * img.width + x];
    }

    test::TestGame game;
    AssetLibrary assets;
    Window window;
};

TEST_F(WindowTest, SpritesLandWhereTheCameraPutsThemAndMirrorWithNegativeScale) {
    sprite("plain", {14, 5});                              // 40 x 20 pixels centred on (800, 360)
    sprite("mirrored", {6, 8}).setLocalScale({-1, 1, 1});  // centred on (480, 240)
    sprite("turned", {10, 1}).setRotation(90);             // centred on (640, 520), stood up
    const PixelImage img = frame();
    ASSERT_EQ(img.width, 1280);
    ASSERT_EQ(img.height, 720);
    EXPECT_EQ(at(img, 790, 360), kRed);
    EXPECT_EQ(at(img, 810, 360), kBlue);
    EXPECT_EQ(at(img, 800, 375), kBlack);  // below its 20-pixel height
    EXPECT_EQ(at(img, 470, 240), kBlue);
    EXPECT_EQ(at(img, 490, 240), kRed);
    // Turned a quarter counterclockwise, the left (red) end points down the screen.
    EXPECT_EQ(at(img, 640, 530), kRed);
    EXPECT_EQ(at(img, 640, 510), kBlue);
    EXPECT_EQ(at(img, 660, 520), kBlack);
}

TEST_F(WindowTest, SortingOrderTintActivityAndCameraTurn) {
    Object& back = sprite("back", {14, 5}, "white");
    back.get<SpriteDrawer>()->sortingOrder = 5;
    sprite("front", {14, 5});  // created later but ordered lower: hidden behind
    Object& faded = sprite("faded", {6, 5}, "white");
    faded.get<SpriteDrawer>()->tint = {0, 1, 0, 0.5f};
    sprite("hidden", {10, 9}).setActive(false);
    Object& off = sprite("invisible", {10, 1});
    off.get<SpriteDrawer>()->visible = false;
    PixelImage img = frame();
    EXPECT_EQ(at(img, 790, 360), kWhite);
    EXPECT_EQ(at(img, 480, 360), 0x008000FFu);  // half-transparent green over black
    EXPECT_EQ(at(img, 640, 200), kBlack);
    EXPECT_EQ(at(img, 640, 520), kBlack);

    // A camera turned a quarter counterclockwise has the world's left at the top of the screen.
    scene().findWithTag("MainCamera")->setRotation(90);
    img = frame();
    EXPECT_EQ(at(img, 640, 200), 0x008000FFu);
    EXPECT_EQ(at(img, 640, 520), kWhite);
}

// The drawing keeps its sorted list between frames: an order changed, an object destroyed and
// one added later all show in the next frame.
TEST_F(WindowTest, DrawingOrderFollowsOrderChangesAndObjectsThatComeAndGo) {
    Object& back = sprite("back", {14, 5}, "white");
    sprite("front", {14, 5});
    EXPECT_EQ(at(frame(), 790, 360), kRed) << "the later one on top";
    back.get<SpriteDrawer>()->sortingOrder = 5;
    EXPECT_EQ(at(frame(), 790, 360), kWhite);
    scene().destroy(back);
    EXPECT_EQ(at(frame(), 790, 360), kRed);
    Object& late = sprite("late", {14, 5}, "white");
    late.get<SpriteDrawer>()->sortingOrder = -1;
    EXPECT_EQ(at(frame(), 790, 360), kRed);
    late.get<SpriteDrawer>()->sortingOrder = 10;
    EXPECT_EQ(at(frame(), 790, 360), kWhite);
}

// A tiled area repeats its sprite from its top-left corner and cuts the last tile, which keeps
// the tile's left part, mirrored or not; an area across the canvas edge draws what is on it.
TEST_F(WindowTest, TiledAreasCutTheirLastTileAndDrawWhatIsOnTheCanvas) {
    // 2.5 tiles of 40 x 20 pixels, 100 pixels wide: tiles at 750, 790 and the cut one at 830.
    for (float scale : {1.0f, -1.0f}) {
        SCOPED_TRACE(scale);
        Object& area = sprite("area", {14, 5});
        area.get<SpriteDrawer>()->tileArea = {2.5f, 0.5f};
        area.setLocalScale({scale, 1, 1});
        const PixelImage img = frame();
        EXPECT_EQ(at(img, 760, 360), scale > 0 ? kRed : kBlue);
        EXPECT_EQ(at(img, 780, 360), scale > 0 ? kBlue : kRed);
        EXPECT_EQ(at(img, 840, 360), kRed) << "the cut tile's left part";
        EXPECT_EQ(at(img, 855, 360), kBlack);
        scene().destroy(area);
    }
    // Ten units wide about canvas x 0: from -200 to 200 pixels.
    Object& edge = sprite("edge", {-6, 5});
    edge.get<SpriteDrawer>()->tileArea = {10, 0.5f};
    const PixelImage img = frame();
    EXPECT_EQ(at(img, 10, 360), kRed);
    EXPECT_EQ(at(img, 30, 360), kBlue);
    EXPECT_EQ(at(img, 210, 360), kBlack);
}

// The world point a window pixel shows, through the camera at (10, 5) tilted by `tilt` degrees.
Vec2 worldAt(int x, int y, float tilt) {
    const float dx = (static_cast<float>(x) + 0.5f) / 2.5f - 256, dy = (static_cast<float>(y) + 0.5f) / 2.5f - 144;
    const float r = tilt * 3.14159265f / 180, c = std::cos(r), s = std::sin(r);
    // The picture shows turned clockwise: turn the pixel back.
    const float ux = dx * c + dy * s, uy = -dx * s + dy * c;
    return {10 + ux / 16, 5 - uy / 16};
}

// Every window pixel whose world point lies inside a white area, by more than a target pixel,
// is white: tiles that are not a whole number of pixels wide and neighbours placed off the
// pixel grid meet without a seam, unturned and under the camera's tilt.
TEST_F(WindowTest, TilesAndNeighboursMeetWithoutASeamUnturnedAndTilted) {
    // Tiles of 0.8 units, 12.8 target pixels; the area from x 8 to 12, y 4.6 to 5.4.
    Object& area = sprite("area", {10, 5}, "white");
    area.get<SpriteDrawer>()->unitsPerPixel = 0.4f;
    area.get<SpriteDrawer>()->tileArea = {4, 0.8f};
    // Two one-unit neighbours a third of a target pixel off the grid: x 8.02 to 10.02 at y 7.
    for (float x : {8.52f, 9.52f}) sprite("neighbour", {x, 7}, "white").get<SpriteDrawer>()->unitsPerPixel = 0.5f;
    Object& camera = *scene().findWithTag("MainCamera");
    struct Box {
        float left, right, bottom, top;
    };
    const Box boxes[] = {{8, 12, 4.6f, 5.4f}, {8.02f, 10.02f, 6.5f, 7.5f}};
    const float inset = 1.5f / 16;
    for (float tilt : {0.0f, 3.0f, -5.5f}) {
        SCOPED_TRACE(tilt);
        camera.setRotation(tilt);
        const PixelImage img = frame();
        int inside = 0, bare = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                const Vec2 p = worldAt(x, y, tilt);
                for (const Box& b : boxes)
                    if (p.x > b.left + inset && p.x < b.right - inset && p.y > b.bottom + inset &&
                        p.y < b.top - inset) {
                        ++inside;
                        if (at(img, x, y) != kWhite) ++bare;
                    }
            }
        EXPECT_GT(inside, 5000);
        EXPECT_EQ(bare, 0);
    }
}

// A world wider than the view, tilted: the turned target still reaches every corner.
TEST_F(WindowTest, ATiltedViewLeavesNoBareCorner) {
    Object& wall = sprite("wall", {10, 5}, "white");
    wall.get<SpriteDrawer>()->unitsPerPixel = 30;  // 60 x 60 units
    for (float tilt : {6.0f, -20.0f}) {
        SCOPED_TRACE(tilt);
        scene().findWithTag("MainCamera")->setRotation(tilt);
        const PixelImage img = frame();
        for (auto [x, y] : {std::pair{0, 0}, {1279, 0}, {0, 719}, {1279, 719}}) EXPECT_EQ(at(img, x, y), kWhite);
    }
}

// The camera a share of a pixel off the grid, unturned: the picture is shifted by it, and the
// texels cut by the window's edges show there too, each where the camera puts it.
TEST_F(WindowTest, AShiftedViewShowsTheRightTexelsUpToItsEdges) {
    // Columns a target pixel wide, red and blue by turns, over much more than the view.
    constexpr int kW = 800, kH = 400;
    PixelImage stripes{kW, kH, std::vector<std::uint32_t>(kW * kH)};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) stripes.pixels[static_cast<std::size_t>(y * kW + x)] = x % 2 ? kBlue : kRed;
    assets.addSprite("stripes", stripes);
    sprite("wall", {10, 5}, "stripes").get<SpriteDrawer>()->unitsPerPixel = 1.0f / 16;
    Object& camera = *scene().findWithTag("MainCamera");
    for (auto [dx, dy] : {std::pair{0.3f, -0.3f}, {-0.3f, 0.45f}, {0.4f, 0.4f}, {-0.45f, -0.4f}}) {
        SCOPED_TRACE(testing::Message() << dx << ", " << dy);
        camera.setPosition({10 + dx / 16, 5 + dy / 16, -10});
        const PixelImage img = frame();
        int checked = 0, wrong = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                if (x >= 8 && x < img.width - 8 && y >= 8 && y < img.height - 8) continue;
                // Target pixels from the wall's left edge; the smooth step blends the pixels
                // next to a column's edge.
                const float column = (static_cast<float>(x) + 0.5f) / 2.5f - 256 + dx + kW / 2.0f;
                const float within = column - std::floor(column);
                if (within < 0.3f || within > 0.7f) continue;
                ++checked;
                if (at(img, x, y) != (static_cast<int>(column) % 2 ? kBlue : kRed)) ++wrong;
            }
        EXPECT_GT(checked, 2000);
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(WindowTest, LinesMeshesParticlesAndTheHurtFlash) {
    Object& line = scene().create("line");
    auto& l = line.add<LineDrawer>();
    l.points = {{2, 0}, {2, 10}};  // x = 2 lies 320 pixels left of the centre
    l.width = 0.5f;
    l.color = {0, 0, 1, 1};

    Object& mesh = scene().create("mesh");
    mesh.setPosition({16, 1});
    auto& holder = mesh.add<MeshHolder>();
    holder.vertices = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    holder.triangles = {0, 1, 2, 0, 2, 3};
    mesh.add<MeshRenderer>().setColor("_Color", {0, 1, 0, 1});

    Object& sparks = scene().create("sparks");
    sparks.setPosition({4, 9});
    auto& p = sparks.add<ParticleSystem>();
    p.playing = false;
    p.speed = 0;
    p.size = 0.5f;
    p.color = {1, 0, 0, 1};
    p.particleLife = 0.3f;
    p.emit(3);

    Object& boss = sprite("boss", {14, 5}, "white");
    boss.add<AnimationController>().setTrigger("hurt");

    PixelImage img = frame();
    EXPECT_EQ(at(img, 320, 300), kBlue);
    EXPECT_EQ(at(img, 330, 300), kBlack);
    EXPECT_EQ(at(img, 880, 520), kGreen);
    EXPECT_EQ(at(img, 880 + 50, 520), kBlack);
    EXPECT_EQ(at(img, 400, 200), kRed);         // fresh sparks at full strength
    EXPECT_EQ(at(img, 800, 360), 0xFF4040FFu);  // flashing red

    for (int i = 0; i < 30; ++i) img = frame();  // half a second: sparks gone, flash over
    EXPECT_EQ(at(img, 400, 200), kBlack);
    EXPECT_EQ(at(img, 800, 360), kWhite);
}

TEST_F(WindowTest, UserInterfaceDrawsImagesFillsButtonsAndLabels) {
    Object& label = scene().create("label");
    auto& lr = label.add<UiRect>();
    lr.anchor = {0, 0};
    lr.offset = {100, 50};
    lr.size = {200, 40};
    auto& text = label.add<TextLabel>();
    text.text = "Xx";    // lower case falls back to the font's upper case
    text.fontSize = 16;  // four times the font's own size
    text.color = {0, 1, 0, 1};

    Object& bar = scene().create("bar");
    auto& br = bar.add<UiRect>();
    br.anchor = {0.5f, 1};
    br.offset = {0, -100};
    br.size = {200, 40};
    auto& image = bar.add<Image>();
    image.color = {1, 0, 0, 1};
    image.fillAmount = 0.25f;

    Object& button = scene().create("jump");
    auto& bur = button.add<UiRect>();
    bur.anchor = {1, 0};
    bur.offset = {-100, 100};
    bur.size = {40, 40};
    button.add<Image>().sprite = {"flag"};
    auto& b = button.add<Button>();
    b.name = "jump";
    b.image = {"white"};

    PixelImage img = frame();
    // Font size 16 is 6.4 target pixels: 2 target pixels a font pixel. Two glyphs of 10 target
    // pixels centred in the label's 0..80 x 12..28: ink at x 30..38 and 40..48, y 16..24; in
    // window pixels x 75..95 and 100..120, y 40..60.
    EXPECT_EQ(at(img, 85, 50), kGreen);
    EXPECT_EQ(at(img, 110, 50), kGreen);
    EXPECT_EQ(at(img, 97, 50), kBlack);
    EXPECT_EQ(at(img, 123, 50), kBlack);
    EXPECT_EQ(at(img, 85, 63), kBlack);
    EXPECT_EQ(at(img, 71, 50), kBlack);
    // A quarter of the bar from the left: x 540..590.
    EXPECT_EQ(at(img, 560, 620), kRed);
    EXPECT_EQ(at(img, 600, 620), kBlack);
    // The button's own picture, then its pressed look, then switched off.
    EXPECT_EQ(at(img, 1180, 100), kWhite);
    b.press();
    img = frame();
    EXPECT_EQ(at(img, 1180, 100), 0xB3B3B3FFu);
    button.get<Image>()->enabled = false;
    img = frame();
    EXPECT_EQ(at(img, 1180, 100), kBlack);
}

// The interface keeps its drawing order between frames: it must follow order changes, objects
// that come and go, and an Image that comes to or goes from an object it already draws.
TEST_F(WindowTest, InterfaceOrderFollowsOrderChangesAndPartsThatComeAndGo) {
    auto panel = [&](const std::string& name) -> Object& {
        Object& o = scene().create(name);
        o.add<UiRect>().size = {200, 100};
        return o;
    };
    auto colour = [](Object& o, Color c) { o.add<Image>().color = c; };
    Object& back = panel("back");
    colour(back, {1, 1, 1, 1});
    colour(panel("front"), {1, 0, 0, 1});
    EXPECT_EQ(at(frame(), 640, 360), kRed) << "the later one on top";
    back.get<UiRect>()->sortingOrder = 5;
    EXPECT_EQ(at(frame(), 640, 360), kWhite);
    scene().destroy(back);
    EXPECT_EQ(at(frame(), 640, 360), kRed);
    Object& late = panel("late");
    late.get<UiRect>()->sortingOrder = 10;
    EXPECT_EQ(at(frame(), 640, 360), kRed) << "a rectangle alone draws nothing";
    colour(late, {0, 1, 0, 1});
    EXPECT_EQ(at(frame(), 640, 360), kGreen);
    scene().removeComponent(*late.get<Image>());
    EXPECT_EQ(at(frame(), 640, 360), kRed);
}

// A clipped element draws only inside its clip: text scrolling in a panel stays in it.
TEST_F(WindowTest, AClippedElementDrawsOnlyInsideItsClip) {
    Object& cover = scene().create("cover");
    auto& rect = cover.add<UiRect>();
    rect.size = {1280, 720};
    rect.clip = Rect{200, 100, 400, 300};
    cover.add<Image>().color = {1, 0, 0, 1};
    const PixelImage img = frame();
    EXPECT_EQ(at(img, 400, 250), kRed);
    EXPECT_EQ(at(img, 650, 250), kBlack);
    EXPECT_EQ(at(img, 400, 450), kBlack);
    EXPECT_EQ(at(img, 150, 50), kBlack);
}

// A picture keeps its aspect at a whole number of target pixels per art pixel: the 4 x 2 flag
// in a 100-canvas-pixel square (40 target pixels) is 10 target pixels an art pixel, 40 x 20,
// centred, with nothing drawn above or below it.
TEST_F(WindowTest, InterfacePicturesKeepTheirAspectAtAWholeScale) {
    Object& flag = scene().create("flag");
    auto& rect = flag.add<UiRect>();
    rect.anchor = {0, 0};
    rect.offset = {100, 100};  // the centre; target pixels 20..60 each way
    rect.size = {100, 100};
    flag.add<Image>().sprite = {"flag"};
    const PixelImage img = frame();
    // Target rows 30..50, columns 20..40 red and 40..60 blue: window pixels 75..125 tall.
    EXPECT_EQ(at(img, 60, 100), kRed);
    EXPECT_EQ(at(img, 140, 100), kBlue);
    EXPECT_EQ(at(img, 60, 80), kRed);
    EXPECT_EQ(at(img, 60, 70), kBlack) << "not stretched to the square";
    EXPECT_EQ(at(img, 140, 130), kBlack);
}

// A fill over the whole canvas, as a veil behind a panel, covers the world beside the canvas
// in a window wider than 16:9; a smaller one stays on the canvas.
TEST_F(WindowTest, AWholeCanvasFillCoversTheWidenedView) {
    ASSERT_TRUE(window.open({"", 2400, 1080}, game.log)) << game.log.history();
    for (auto [name, size, order] : {std::tuple{"veil", Vec2{1280, 720}, 0}, {"box", Vec2{640, 360}, 1}}) {
        Object& o = scene().create(name);
        auto& rect = o.add<UiRect>();
        rect.size = size;
        rect.sortingOrder = order;
        o.add<Image>().color = order == 0 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1};
    }
    const PixelImage img = frame();
    EXPECT_EQ(at(img, 10, 540), kRed);  // left of the canvas, which starts at 240
    EXPECT_EQ(at(img, 2390, 10), kRed);
    EXPECT_EQ(at(img, 1200, 540), kBlue);
    EXPECT_EQ(at(img, 1200, 200), kRed);  // above the box, which starts at 270
}

TEST_F(WindowTest, AdPanelCoversTheGameWhileAnAdShows) {
    sprite("plain", {10, 5}, "white");
    LocalAds ads;
    window.showAdsOf(ads);
    ads.show("Interstitial_Android", nullptr);
    const PixelImage img = frame();
    const Vec2 skip = AdPanel::skipRect().centre();
    EXPECT_EQ(at(img, static_cast<int>(skip.x), static_cast<int>(skip.y)), 0xD94D40FFu);
    EXPECT_NE(at(img, 640, 360), kWhite);  // the game shows dimmed behind the panel
    EXPECT_FALSE(ads.showing().empty());
}

// The last frame is the window's picture at its size: the world across the whole target, bars
// outside it, and the interface where canvasInWindow() says the canvas is.
TEST_F(WindowTest, TheLastFrameIsTheWindowsPictureAtAnySize) {
    Object& sky = sprite("sky", {10, 5}, "white");
    sky.get<SpriteDrawer>()->unitsPerPixel = 30;
    Object& marker = scene().create("marker");
    auto& rect = marker.add<UiRect>();
    rect.anchor = {0, 0.5f};
    rect.offset = {50, 0};
    rect.size = {60, 60};
    marker.add<Image>().color = {1, 0, 0, 1};
    struct Case {
        int w, h;
        bool barsAbove, worldBesideTheCanvas;
    };
    for (const Case& c :
         {Case{1000, 700, true, false}, Case{2400, 1080, false, true}, Case{1920, 1080, false, false}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        ASSERT_TRUE(window.open({"", c.w, c.h}, game.log)) << game.log.history();
        const PixelImage img = frame();
        ASSERT_EQ(img.width, c.w);
        ASSERT_EQ(img.height, c.h);
        const Rect canvas = window.canvasInWindow();
        auto pixelOf = [&](Vec2 canvasPoint) {
            return at(img, static_cast<int>(canvas.x + canvasPoint.x * canvas.w / kCanvasWidth),
                      static_cast<int>(canvas.y + canvasPoint.y * canvas.h / kCanvasHeight));
        };
        EXPECT_EQ(pixelOf({50, 360}), kRed);
        EXPECT_EQ(pixelOf({100, 360}), kWhite);
        EXPECT_EQ(pixelOf({10, 360}), kWhite);
        EXPECT_EQ(at(img, c.w / 2, 2), c.barsAbove ? kBlack : kWhite);
        EXPECT_EQ(at(img, 2, c.h / 2), kWhite) << "the world reaches the window's sides";
        EXPECT_EQ(canvas.x > 100, c.worldBesideTheCanvas);
    }
}

TEST_F(WindowTest, ScreenshotWritesTheLastFrameAsPngAndRepeatsExactly) {
    sprite("plain", {14, 5});
    sprite("mirrored", {6, 8}).setLocalScale({-1, 1, 1});
    const auto file = std::filesystem::temp_directory_path() / "sparkrun_window_test.png";
    EXPECT_FALSE(window.screenshot(file));  // nothing drawn yet
    const PixelImage first = frame();
    ASSERT_TRUE(window.screenshot(file));
    const auto png = test::readStoredPng(file);
    std::filesystem::remove(file);
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->pixels, first.pixels);
    EXPECT_EQ(at(*png, 790, 360), kRed);
    EXPECT_EQ(at(*png, 470, 240), kBlue);
    EXPECT_EQ(frame().pixels, first.pixels);
}

// The window keeps its fullscreen choice in the store: F11 saves what it chose, and a choice
// the store gets from elsewhere (the options page) is shown at the next events. Anything
// but 1 is a window.
TEST_F(WindowTest, TheFullscreenChoiceIsKeptInTheStore) {
    PrefsStore& prefs = game.prefs;
    prefs.set("fullscreen", 5);
    window.rememberFullscreenIn(prefs, "fullscreen");
    EXPECT_FALSE(window.fullscreen());
    prefs.set("fullscreen", 1);
    window.pollEvents(game.game);
    EXPECT_TRUE(window.fullscreen());

    auto pressF11 = [&] {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = SDL_SCANCODE_F11;
        SDL_PushEvent(&e);
        window.pollEvents(game.game);
    };
    pressF11();
    EXPECT_FALSE(window.fullscreen());
    EXPECT_EQ(prefs.get("fullscreen"), 0);
    pressF11();
    EXPECT_TRUE(window.fullscreen());
    EXPECT_EQ(prefs.get("fullscreen"), 1);
}

}  // namespace
}  // namespace sr
