#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "content/prefabs/game_prefabs.h"
#include "content/scenes/game_scenes.h"
#include "content/scenes/level_scenes.h"
#include "enemies/walking_enemy.h"
#include "harness/shipped_replay.h"
#include "harness/test_game.h"
#include "platform/replay.h"
#include "runs/run_report.h"

namespace sr {
namespace {

// The enemies of a level that take more than one hit, by name, with whether each was seen dying.
using ToughEnemies = std::map<std::string, bool>;

ToughEnemies toughEnemiesIn(Scene& scene) {
    ToughEnemies tough;
    for (const auto& o : scene.objects())
        if (const auto* enemy = o->get<WalkingEnemy>(); enemy && enemy->can > 1) tough[o->name] = false;
    return tough;
}

// Plays a level's playthrough and notes which of its tough enemies die on the way. An enemy
// of `can` 2 counts its kill on the first stomp, so the stars alone do not show the second.
ToughEnemies playedThrough(int level) {
    const Replay replay = test::shippedReplay(level);
    LevelScenes levels(defaultLevelFolder(), gamePrefabs());
    test::TestGame t(replay.level, gameScenes(levels));
    ReplayPlayer player(replay);
    ToughEnemies tough = toughEnemiesIn(t.scene());
    for (std::uint64_t frames = 0; !player.finished(frames); ++frames) {
        EXPECT_FALSE(player.beforeFrame(t.game));
        t.game.frame(replay.frameDelta);
        EXPECT_FALSE(player.afterFrame(t.game, reportOf(t.game).probe));
        for (const auto& o : t.scene().objects())
            if (const auto* enemy = o->get<WalkingEnemy>(); enemy && enemy->dying() && tough.contains(o->name))
                tough[o->name] = true;
    }
    return tough;
}

// Each playthrough of a level with enemies of `can` 2 hits every one of them twice (two stomps,
// or a stomp and a shock).
TEST(ToughEnemies, EveryPlaythroughKillsThemAll) {
    int found = 0;
    for (int level : {18, 26, 28, 29}) {
        const ToughEnemies tough = playedThrough(level);
        EXPECT_FALSE(tough.empty()) << "level " << level << " has no enemy of can 2";
        for (const auto& [name, died] : tough) {
            ++found;
            EXPECT_TRUE(died) << "level " << level << ": " << name << " lives on after its playthrough";
        }
    }
    EXPECT_GE(found, 5);
}

}  // namespace
}  // namespace sr
