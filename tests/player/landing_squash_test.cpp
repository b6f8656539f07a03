#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "content/prefabs/game_prefabs.h"
#include "content/scenes/game_scenes.h"
#include "content/scenes/level_scenes.h"
#include "core/tags.h"
#include "harness/shipped_replay.h"
#include "harness/test_game.h"
#include "platform/physics.h"
#include "platform/replay.h"
#include "platform/sprite.h"
#include "player/landing_squash.h"
#include "runs/run_report.h"

namespace sr {
namespace {

// What one frame of a playthrough left of the hacker: where its object and body are, how
// fast it goes, its transform's scale, and the squash its picture was drawn with.
struct HackerFrame {
    Vec3 position, scale;
    Vec2 velocity;
    Vec2 squash;
};

std::vector<HackerFrame> play(int level, bool squashing) {
    const Replay replay = test::shippedReplay(level);
    LevelScenes levels(defaultLevelFolder(), gamePrefabs());
    test::TestGame t(replay.level, gameScenes(levels));
    ReplayPlayer player(replay);
    std::vector<HackerFrame> frames;
    for (std::uint64_t f = 0; !player.finished(f); ++f) {
        EXPECT_FALSE(player.beforeFrame(t.game));
        if (Object* h = t.scene().findWithTag(tags::hacker); h && !squashing)
            if (auto* s = h->get<LandingSquash>()) s->setEnabled(false);
        t.game.frame(replay.frameDelta);
        EXPECT_FALSE(player.afterFrame(t.game, reportOf(t.game).probe));
        const Object* h = t.scene().findWithTag(tags::hacker);
        if (!h) continue;
        const auto* body = h->get<Body>();
        frames.push_back(
            {h->position(), h->localScale(), body ? body->velocity() : Vec2{}, h->get<SpriteDrawer>()->squash});
    }
    return frames;
}

// The squash plays on the landings and the stretch on the jumps of a whole playthrough, and
// the run is the same to the last bit as with the squash switched off: it never reaches the
// transform, the body or the colliders. Level 1 jumps and lands; level 10 stomps the goblin.
TEST(LandingSquash, ShowsOnLandingsAndJumpsAndLeavesThePlaythroughBitIdentical) {
    for (int level : {1, 10}) {
        const std::vector<HackerFrame> with = play(level, true), without = play(level, false);
        ASSERT_EQ(with.size(), without.size()) << "level " << level;
        int squashed = 0, stretched = 0;
        for (std::size_t i = 0; i < with.size(); ++i) {
            const HackerFrame &a = with[i], &b = without[i];
            ASSERT_TRUE(a.position == b.position && a.scale == b.scale && a.velocity == b.velocity)
                << "level " << level << " frame " << i + 1 << ": the squash moved the hacker";
            EXPECT_EQ(b.squash, Vec2(1, 1));
            EXPECT_GE(a.squash.y, 1 - LandingSquash::kMostSquash);
            EXPECT_LE(a.squash.y, 1 + LandingSquash::kMostStretch);
            squashed += a.squash.y < 0.9f;
            stretched += a.squash.y > 1.04f;
        }
        EXPECT_GT(squashed, 5) << "level " << level;
        EXPECT_GT(stretched, 5) << "level " << level;
    }
}

}  // namespace
}  // namespace sr
