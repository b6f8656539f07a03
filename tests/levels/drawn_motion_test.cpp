#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <filesystem>

#include "content/prefabs/game_prefabs.h"
#include "content/scenes/game_scenes.h"
#include "content/scenes/level_scenes.h"
#include "core/tags.h"
#include "harness/test_game.h"
#include "platform/replay.h"
#include "runs/run_report.h"

namespace sr {
namespace {

// The typical level's playthrough, played headless at its own frame rate (62 a second against
// 50 fixed steps): wherever the hacker runs, every frame draws it, and the camera that
// follows it, somewhere new. Drawn at the last fixed step's positions, about one running
// frame in five would repeat the frame before.
TEST(DrawnMotion, NoRunningFrameRepeatsTheHackersOrTheCamerasDrawnPosition) {
    const auto file = std::filesystem::path(SPARKRUN_SOURCE_DIR) / "assets" / "replays" / "05.replay";
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "no playthrough for level 5";
    const Replay replay = Replay::load(file);
    LevelScenes levels(defaultLevelFolder(), gamePrefabs());
    test::TestGame t(replay.level, gameScenes(levels));
    ReplayPlayer player(replay);
    struct Frame {
        float x;  // in the game
        Vec2 drawn, cameraDrawn;
    };
    std::deque<Frame> recent;
    int running = 0, repeated = 0, cameraRepeated = 0;
    for (std::uint64_t frames = 0; !player.finished(frames); ++frames) {
        ASSERT_FALSE(player.beforeFrame(t.game));
        t.game.frame(replay.frameDelta);
        ASSERT_FALSE(player.afterFrame(t.game, reportOf(t.game).probe));
        const Object* hacker = t.scene().findWithTag(tags::hacker);
        const Object* camera = t.scene().findWithTag(tags::MainCamera);
        if (!hacker || !camera || t.game.time().timeScale() != 1) {
            recent.clear();
            continue;
        }
        recent.push_back({hacker->position().x, hacker->drawnPosition(), camera->drawnPosition()});
        if (recent.size() < 5) continue;
        if (recent.size() > 5) recent.pop_front();
        // The middle frame of five is a running one when the game moved the hacker the same
        // way by a running step or more both before and after it.
        const float before = recent[2].x - recent[0].x, after = recent[4].x - recent[2].x;
        if (before * after <= 0 || std::fabs(before) < 0.1f || std::fabs(after) < 0.1f || std::fabs(before) > 1)
            continue;
        ++running;
        repeated += recent[2].drawn.x == recent[1].drawn.x && recent[2].drawn.y == recent[1].drawn.y;
        cameraRepeated += recent[2].cameraDrawn.x == recent[1].cameraDrawn.x;
    }
    EXPECT_GT(running, 300);
    EXPECT_EQ(repeated, 0) << "of " << running << " running frames";
    EXPECT_EQ(cameraRepeated, 0) << "of " << running << " running frames";
}

}  // namespace
}  // namespace sr
