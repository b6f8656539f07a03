#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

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
#include "platform/ui.h"
#include "platform/ui_layout.h"
#include "runs/run_report.h"

namespace sr {
namespace {

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The canvas rectangles of an object and its children that draw something.
std::vector<std::pair<const Object*, Rect>> drawnRects(const Object& root) {
    std::vector<std::pair<const Object*, Rect>> out;
    auto visit = [&](auto&& self, const Object& o) -> void {
        if (!o.activeInHierarchy()) return;
        const auto* rect = o.get<UiRect>();
        if (rect && (o.get<Image>() || o.get<TextLabel>())) out.emplace_back(&o, canvasRect(o, *rect));
        for (const Object* child : o.children()) self(self, *child);
    };
    visit(visit, root);
    return out;
}

struct FightSeen {
    int framesWithBar = 0;
    float closest = 1e9f;  // canvas pixels between the hacker's picture and the bar, up or down, at the closest
    std::map<std::string, std::pair<std::uint64_t, int>> faults;  // what went wrong: first frame, frames
};

// Plays a boss level's playthrough and, on every frame the boss display shows, measures the
// hacker's whole picture on the canvas (where the camera drew it) against every piece of the
// display, and the display's pieces against the touch buttons and each other. The routes
// stomp the boss with full jumps from the arena floor, so the highest jumps are in the run.
FightSeen watchFight(int level) {
    static const AssetLibrary art = AssetLibrary::load(SPARKRUN_ASSETS_DIR);
    const Replay replay = test::shippedReplay(level);
    LevelScenes levels(defaultLevelFolder(), gamePrefabs());
    test::TestGame t(replay.level, gameScenes(levels));
    ReplayPlayer player(replay);
    const float perUnit = kCanvasHeight / WorldPainter::kDefaultViewHeight;
    FightSeen seen;
    auto fault = [&](std::uint64_t frame, const std::string& what) {
        auto [it, first] = seen.faults.try_emplace(what, frame, 0);
        ++it->second.second;
    };
    for (std::uint64_t frames = 0; !player.finished(frames); ++frames) {
        EXPECT_FALSE(player.beforeFrame(t.game));
        t.game.frame(replay.frameDelta);
        EXPECT_FALSE(player.afterFrame(t.game, reportOf(t.game).probe));
        const Object* display = nullptr;
        for (const auto& o : t.scene().objects())
            if (o->name == "bossImage") display = o.get();
        const Object* camera = t.scene().findWithTag(tags::MainCamera);
        const Object* hacker = t.scene().findWithTag(tags::hacker);
        if (!display || !display->activeInHierarchy() || !camera || !hacker) continue;
        ++seen.framesWithBar;
        const auto* drawer = hacker->get<SpriteDrawer>();
        const PixelImage* image = drawer ? art.sprite(drawer->sprite.name) : nullptr;
        if (!image) continue;
        const Vec2 at = hacker->drawnPosition() - camera->drawnPosition();
        const float w = static_cast<float>(image->width) * drawer->unitsPerPixel * perUnit;
        const float h = static_cast<float>(image->height) * drawer->unitsPerPixel * perUnit;
        const Rect picture{kCanvasWidth / 2.0f + at.x * perUnit - w / 2, kCanvasHeight / 2.0f - at.y * perUnit - h / 2,
                           w, h};
        const auto pieces = drawnRects(*display);
        for (const auto& [piece, r] : pieces) {
            seen.closest = std::min(seen.closest, std::max(r.y - (picture.y + picture.h), picture.y - (r.y + r.h)));
            if (overlap(r, picture)) fault(frames, "the hacker's picture meets " + piece->name);
        }
        // The touch buttons, and within the display nothing drawn over the skull.
        for (const auto& o : t.scene().objects()) {
            const auto* b = o->get<Button>();
            const auto* rect = o->get<UiRect>();
            if (!b || !rect || !o->activeInHierarchy() || !reachable(*b)) continue;
            for (const auto& [piece, r] : pieces)
                if (overlap(r, canvasRect(*o, *rect))) fault(frames, piece->name + " meets the button " + b->name);
        }
        const auto skull =
            std::find_if(pieces.begin(), pieces.end(), [](const auto& p) { return p.first->name == "skull"; });
        if (skull == pieces.end()) {
            fault(frames, "no skull");
            continue;
        }
        const int skullOrder = skull->first->get<UiRect>()->sortingOrder;
        for (const auto& [piece, r] : pieces)
            if (piece != skull->first && piece->get<UiRect>()->sortingOrder >= skullOrder && overlap(r, skull->second))
                fault(frames, piece->name + " covers the skull");
    }
    return seen;
}

class BossBarInView : public ::testing::TestWithParam<int> {};

// Through the whole fight the bar stays out of the space the hacker's picture passes through
// and out of the touch buttons, and nothing is drawn over its skull.
TEST_P(BossBarInView, StaysOutOfTheHackersJumpsAndTheButtonsAndLeavesTheSkullShowing) {
    const FightSeen seen = watchFight(GetParam());
    EXPECT_GT(seen.framesWithBar, 300) << "the fight was not watched";
    for (const auto& [what, when] : seen.faults)
        ADD_FAILURE() << what << " from frame " << when.first << ", in " << when.second << " frames";
    std::printf("level %d: the bar lay at least %.0f canvas pixels above or below the hacker's picture\n", GetParam(),
                seen.closest);
}

INSTANTIATE_TEST_SUITE_P(Levels, BossBarInView, ::testing::Values(10, 20, 30));

}  // namespace
}  // namespace sr
