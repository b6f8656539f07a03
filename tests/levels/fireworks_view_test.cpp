#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "content/prefabs/game_prefabs.h"
#include "content/scenes/game_scenes.h"
#include "content/scenes/level_scenes.h"
#include "core/tags.h"
#include "harness/shipped_replay.h"
#include "harness/test_game.h"
#include "platform/assets/assets.h"
#include "platform/canvas.h"
#include "platform/replay.h"
#include "platform/sdl/world_painter.h"
#include "platform/sprite.h"
#include "runs/run_report.h"

namespace sr {
namespace {

// Two seconds: the completion panel, or the last level's credits, cover the sky after that.
constexpr int kBurstWatched = 124;

// What the camera showed of one firework piece: frames it was out, frames it was in, whole.
struct Seen {
    int inside = 0, outside = 0;
};

// Plays a level's playthrough to its end and follows every rocket while it shows and every
// burst for two seconds once it shows, measuring its whole picture against the camera's drawn view.
std::map<std::string, Seen> fireworksSeen(int level) {
    static const AssetLibrary art = AssetLibrary::load(SPARKRUN_ASSETS_DIR);
    const Replay replay = test::shippedReplay(level);
    LevelScenes levels(defaultLevelFolder(), gamePrefabs());
    test::TestGame t(replay.level, gameScenes(levels));
    ReplayPlayer player(replay);
    const float halfHeight = WorldPainter::kDefaultViewHeight / 2;
    const float halfWidth = halfHeight * kCanvasWidth / kCanvasHeight;
    std::map<std::string, Seen> seen;
    for (std::uint64_t frames = 0; !player.finished(frames); ++frames) {
        EXPECT_FALSE(player.beforeFrame(t.game));
        t.game.frame(replay.frameDelta);
        EXPECT_FALSE(player.afterFrame(t.game, reportOf(t.game).probe));
        const Object* camera = t.scene().findWithTag(tags::MainCamera);
        if (!camera) continue;
        const Vec2 view = camera->drawnPosition();
        for (const auto& o : t.scene().objects()) {
            const bool rocket = o->name.starts_with("rocket "), burst = o->name.starts_with("burst ");
            if (!(rocket || burst) || !o->activeInHierarchy()) continue;
            const auto* drawer = o->get<SpriteDrawer>();
            if (!drawer || !drawer->visible) continue;
            const PixelImage* image = art.sprite(drawer->sprite.name);
            if (!image) continue;
            const Vec3 scale = o->lossyScale();
            const float w = static_cast<float>(image->width) * drawer->unitsPerPixel * scale.x / 2;
            const float h = static_cast<float>(image->height) * drawer->unitsPerPixel * scale.y / 2;
            const Vec2 at = o->drawnPosition() - view;
            const bool in =
                at.x - w >= -halfWidth && at.x + w <= halfWidth && at.y - h >= -halfHeight && at.y + h <= halfHeight;
            Seen& s = seen[o->name + " #" + std::to_string(o->id())];
            if (burst && s.inside + s.outside == kBurstWatched) continue;
            (in ? s.inside : s.outside) += 1;
        }
    }
    return seen;
}

class FireworksInView : public ::testing::TestWithParam<int> {};

// A level touched at its device, a boss level completed by the boss's death and the last
// level: the five rockets rise into the view and the three bursts stay inside it.
TEST_P(FireworksInView, EveryRocketRisesIntoTheViewAndEveryBurstStaysInIt) {
    const std::map<std::string, Seen> seen = fireworksSeen(GetParam());
    int rockets = 0, bursts = 0;
    for (const auto& [name, s] : seen) {
        if (name.starts_with("burst ")) {
            ++bursts;
            EXPECT_GT(s.inside, 0) << name;
            EXPECT_EQ(s.outside, 0) << name << " was out of the view for " << s.outside << " frames";
        } else {
            ++rockets;
            EXPECT_GT(s.inside, 20) << name << " was in the view for only " << s.inside << " frames";
        }
    }
    EXPECT_EQ(rockets, 5);
    EXPECT_EQ(bursts, 3);
}

INSTANTIATE_TEST_SUITE_P(Levels, FireworksInView, ::testing::Values(1, 20, 30));

}  // namespace
}  // namespace sr
