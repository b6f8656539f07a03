/*
 * Loads levels by scene index and checks the camera rig they get: follow, shake, backdrop with its
 * music, and the stopwatch, wired to the hacker and set for the season. One parameterised test
 * reads this wiring straight after loading. A helper then moves the camera by hand, steps the game
 * and measures the backdrop tiles after every frame. The last tests pass extra map properties to a
 * level to check the follow's offsets and damping, and the checker's refusal of a bad damping.
 */
#include "content/prefabs/camera_prefabs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "camera/backdrop.h"
#include "camera/camera_controller.h"
#include "camera/camera_shake.h"
#include "content/level_fixture.h"
#include "content/map/level_checker.h"
#include "level/stopwatch.h"
#include "platform/assets/assets.h"
#include "platform/canvas.h"
#include "platform/sdl/world_painter.h"
#include "platform/sprite.h"
#include "player/hacker_script.h"

namespace sr {
namespace {

// The expectations for one level. The step is compared for exact equality, so it must be the very
// float the backdrop holds. Half of it is the gap between the two tiles at the start: 57.5 for a
// step of 115.
struct SeasonCase {
    int sceneIndex;
    float step;
    const char* music;
    const char* stopwatchLabel;
};

class SeasonParts : public ::testing::TestWithParam<SeasonCase> {};

TEST_P(SeasonParts, EveryLevelGetsTheCameraRigAndStopwatchOfItsSeason) {
    const auto c = GetParam();
    test::LevelGame level(c.sceneIndex);
    ASSERT_FALSE(level.levels.takeFailure());

    Object* camera = level.t.scene().findWithTag("MainCamera");
    ASSERT_NE(camera, nullptr);
    Object* hacker = level.t.scene().findWithTag("hacker");
    ASSERT_NE(hacker, nullptr);
    auto* follow = camera->get<cameraController>();
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->target.get(), hacker);
    EXPECT_NE(camera->get<cameraShake>(), nullptr);
    auto* backdrop = camera->get<Backdrop>();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->step(), c.step);
    ASSERT_TRUE(backdrop->arkaplan1 && backdrop->arkaplan2);
    EXPECT_FLOAT_EQ(backdrop->arkaplan2->position().x - backdrop->arkaplan1->position().x, c.step / 2);

    ASSERT_TRUE(backdrop->muzik);
    EXPECT_EQ(backdrop->muzik->clip.name, c.music);
    // The backdrop refers to the audio source itself and the hacker to the object carrying it, so
    // they are compared through object().
    EXPECT_EQ(hacker->get<hacker_script>()->muzik.get(), &backdrop->muzik->object());
    EXPECT_TRUE(hacker->get<hacker_script>()->yaprak) << "the hacker drops the season's leaves";

    auto* watch = level.find<SeasonStopwatch>();
    ASSERT_NE(watch, nullptr);
    EXPECT_EQ(watch->hacker.get(), hacker->get<hacker_script>());
    EXPECT_EQ(watch->object().get<TextLabel>()->text, c.stopwatchLabel);
}

// Two levels for each season: both share the step and the stopwatch text, and only the music
// differs, as in music_spring for 1 and music_boss_goblin for 10.
INSTANTIATE_TEST_SUITE_P(Seasons, SeasonParts,
                         ::testing::Values(SeasonCase{1, 115, "music_spring", "1:30"},
                                           SeasonCase{10, 115, "music_boss_goblin", "1:30"},
                                           SeasonCase{11, 122.86911f, "music_autumn", "2:00"},
                                           SeasonCase{20, 122.86911f, "music_boss_soldier", "2:00"},
                                           SeasonCase{21, 122, "music_winter", "2:30"},
                                           SeasonCase{30, 122, "music_boss_knight", "2:30"}));

// The camera swept along a route of x positions, at half a unit a frame, its follow switched
// off: after every frame the two backdrop tiles must cover the whole of the widest view, side to
// side and top to bottom (the camera's band of y), with their sky and with their hills, or the
// clear colour shows; and both tiles' hill strips must start in the same phase, or the hills
// break where the tiles overlap.
void expectTheBackdropCoversTheView(int sceneIndex, const std::vector<float>& route) {
    // Static, so the assets are loaded once for all calls. A failed ASSERT leaves just this
    // function, so the caller still goes on to its next level.
    static const AssetLibrary art = AssetLibrary::load(SPARKRUN_ASSETS_DIR);
    test::LevelGame level(sceneIndex);
    ASSERT_FALSE(level.levels.takeFailure());
    Object& camera = *level.t.scene().findWithTag("MainCamera");
    camera.get<cameraController>()->setEnabled(false);
    const Backdrop& backdrop = *camera.get<Backdrop>();
    const float step = backdrop.step();
    const float halfHeight = WorldPainter::kDefaultViewHeight / 2;
    // The widest view a window gets, 21:9.
    const float halfWidth = static_cast<float>(kWidestTargetWidth) / kTargetPixelsPerUnit / 2;

    struct Extent {
        float left, right, bottom, top;
    };
    auto areaOf = [](const Object& o) {
        const auto* drawer = o.get<SpriteDrawer>();
        const Vec3 at = o.position();
        const Vec2 half = drawer->tileArea * 0.5f;
        return Extent{at.x - half.x, at.x + half.x, at.y - half.y, at.y + half.y};
    };
    // Null when no child has that name; the cast gives both returns the same type, which a deduced
    // lambda result needs. The loop below asserts on null for both tiles, so later uses may
    // dereference the result.
    auto hillsOf = [](const Object& tile) {
        for (Object* child : tile.children())
            if (child->name == "hills") return child;
        return static_cast<Object*>(nullptr);
    };
    for (const Object* tile : {backdrop.arkaplan1.get(), backdrop.arkaplan2.get()}) {
        const Object* hills = hillsOf(*tile);
        ASSERT_NE(hills, nullptr);
        const auto* drawer = hills->get<SpriteDrawer>();
        const PixelImage* strip = art.sprite(drawer->sprite.name);
        ASSERT_NE(strip, nullptr) << drawer->sprite.name;
        // The hills repeat once per strip width. If that were not a step, comparing phases modulo
        // the step further down would not show where the pattern starts.
        EXPECT_NEAR(static_cast<float>(strip->width) * drawer->unitsPerPixel, step, 1e-3) << "a strip a step wide";
    }
    // The part of a tile both its sky and its hills cover, from the view's top to its bottom.
    auto extentOf = [&](const Object& tile) {
        // On each side the inner edge counts, and of the two bottoms the higher. The top is the
        // sky's alone, since the hills need not reach it.
        const Extent sky = areaOf(tile), hills = areaOf(*hillsOf(tile));
        return Extent{std::max(sky.left, hills.left), std::min(sky.right, hills.right),
                      std::max(sky.bottom, hills.bottom), sky.top};
    };
    float x = camera.position().x;
    int frame = 0;
    for (float to : route) {
        while (x != to) {
            // Clamped to the goal so that x lands on it exactly, or the != above would not end the
            // loop: from 0.3 to 1 it goes 0.8, then 1.
            x = to > x ? std::min(to, x + 0.5f) : std::max(to, x - 0.5f);
            // Up and down the band the follow keeps the camera in.
            const float y = frame % 120 < 60 ? cameraController::kLowestY : cameraController::kHighestY;
            camera.setPosition({x, y, camera.position().z});
            level.t.step();
            ++frame;
            // The remainder is taken from the nearest multiple, so it lies within half a step
            // either side of zero. With a step of 115, edges 115 apart give 0 and edges 114 apart
            // give -1, where fmod would give 114.
            const float phase = std::remainder(
                areaOf(*hillsOf(*backdrop.arkaplan1)).left - areaOf(*hillsOf(*backdrop.arkaplan2)).left, step);
            ASSERT_NEAR(phase, 0, 1e-3) << "frame " << frame;
            Extent a = extentOf(*backdrop.arkaplan1), b = extentOf(*backdrop.arkaplan2);
            // A leapfrog changes which tile is leftmost. The checks for a join and for joint cover
            // below rely on a being the left one.
            if (a.left > b.left) std::swap(a, b);
            const float left = x - halfWidth, right = x + halfWidth;
            const bool joined = b.left <= a.right;
            const bool covered = (a.left <= left && a.right >= right) || (b.left <= left && b.right >= right) ||
                                 (joined && a.left <= left && b.right >= right);
            ASSERT_TRUE(covered) << "camera at x " << x << " (frame " << frame << "): tiles from " << a.left << " to "
                                 << a.right << " and " << b.left << " to " << b.right;
            ASSERT_LE(std::max(a.bottom, b.bottom), y - halfHeight) << "frame " << frame;
            ASSERT_GE(std::min(a.top, b.top), y + halfHeight) << "frame " << frame;
        }
    }
}

// Every season's tiles leapfrog both ways: far back and forth, the view never shows sky.
TEST(CameraRig, EverySeasonsBackdropCoversTheViewFarBackAndForthAsItLeapfrogsBothWays) {
    // One level per season. From -20 on the route runs 680 + 1300 + 900 + 340 = 3220 units, or
    // 6440 frames, and its longest leg is more than ten steps of any season.
    for (int sceneIndex : {1, 11, 21}) {
        SCOPED_TRACE(sceneIndex);
        expectTheBackdropCoversTheView(sceneIndex, {-20, -700, 600, -300, 40});
    }
}

TEST(CameraRig, StartsOnTheHackerAndFollowsIt) {
    test::LevelGame level(3, "",
                          R"({"name":"cameraOffsetX","type":"float","value":4},)"
                          R"({"name":"cameraOffsetY","type":"float","value":0.5},)"
                          R"({"name":"cameraDamping","type":"float","value":2})");
    ASSERT_FALSE(level.levels.takeFailure());
    Object& camera = *level.t.scene().findWithTag("MainCamera");
    Object& hacker = *level.t.scene().findWithTag("hacker");
    EXPECT_FLOAT_EQ(camera.position().x, hacker.position().x + 4);
    EXPECT_FLOAT_EQ(camera.position().y, std::min(hacker.position().y + 0.5f, 3.0f));
    EXPECT_EQ(camera.get<cameraController>()->damping, 2);
    // The new goal is 8 + 4 = 12 across and 2.5 + 0.5 = 3 up, right at the height cap used above.
    // The damped follow gets 60 steps to close in on it.
    hacker.setPosition({8, 2.5f, 0});
    level.t.step(60);
    EXPECT_NEAR(camera.position().x, 12, 1e-3);
    EXPECT_NEAR(camera.position().y, 3, 1e-3);
}

TEST(CameraRig, RefusesADampingThatIsNotAboveZero) {
    test::LevelFile file(2, "", R"({"name":"cameraDamping","type":"float","value":0})");
    const auto problems = checkLevels({file.file()}, gamePrefabs());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("property 'cameraDamping': expected a float above 0"), std::string::npos) << problems[0];
}

}  // namespace
}  // namespace sr
