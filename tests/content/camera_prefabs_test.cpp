#include "content/camera_prefabs.h"

#include <gtest/gtest.h>

#include "camera/backdrop.h"
#include "camera/camera_controller.h"
#include "camera/camera_shake.h"
#include "content/level_checker.h"
#include "content/level_fixture.h"
#include "level/stopwatch.h"
#include "player/hacker_script.h"

namespace sr {
namespace {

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
    EXPECT_EQ(hacker->get<hacker_script>()->muzik.get(), &backdrop->muzik->object());
    EXPECT_TRUE(hacker->get<hacker_script>()->yaprak) << "the hacker drops the season's leaves";

    auto* watch = level.find<SeasonStopwatch>();
    ASSERT_NE(watch, nullptr);
    EXPECT_EQ(watch->hacker.get(), hacker->get<hacker_script>());
    EXPECT_EQ(watch->object().get<TextLabel>()->text, c.stopwatchLabel);
}

INSTANTIATE_TEST_SUITE_P(Seasons, SeasonParts,
                         ::testing::Values(SeasonCase{1, 115, "music_spring", "1:30"},
                                           SeasonCase{10, 115, "music_boss_goblin", "1:30"},
                                           SeasonCase{11, 122.86911f, "music_autumn", "2:00"},
                                           SeasonCase{20, 122.86911f, "music_boss_soldier", "2:00"},
                                           SeasonCase{21, 122, "music_winter", "2:30"},
                                           SeasonCase{30, 122, "music_boss_knight", "2:30"}));

TEST(CameraRig, StartsOnTheHackerAndFollowsIt) {
    test::LevelGame level(3, "", R"({"name":"cameraOffsetX","type":"float","value":4},)"
                                 R"({"name":"cameraOffsetY","type":"float","value":0.5},)"
                                 R"({"name":"cameraDamping","type":"float","value":2})");
    ASSERT_FALSE(level.levels.takeFailure());
    Object& camera = *level.t.scene().findWithTag("MainCamera");
    Object& hacker = *level.t.scene().findWithTag("hacker");
    EXPECT_FLOAT_EQ(camera.position().x, hacker.position().x + 4);
    EXPECT_FLOAT_EQ(camera.position().y, std::min(hacker.position().y + 0.5f, 3.0f));
    EXPECT_EQ(camera.get<cameraController>()->damping, 2);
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
