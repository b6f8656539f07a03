#include <gtest/gtest.h>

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
#include "platform/replay.h"
#include "platform/ui_layout.h"
#include "runs/run_report.h"

namespace sr {
namespace {

// One of the six on-screen buttons as a level built it.
struct Drawn {
    float x = 0, y = 0, w = 0, h = 0, alpha = 0;
    bool operator==(const Drawn&) const = default;
};

// What a playthrough did under a set of stored options: where the hacker went and what it
// had after every frame, where the camera stood and how it tilted, the buttons, the end.
struct Played {
    std::vector<ReplayProbe> hacker;
    std::vector<Vec3> camera;
    std::vector<float> tilt;
    std::map<std::string, Drawn> buttons;
    std::string outcome;
    int stars = -1;
    PrefsValues saved;
};

bool sameHacker(const std::vector<ReplayProbe>& a, const std::vector<ReplayProbe>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].gold != b[i].gold || a[i].kills != b[i].kills) return false;
    return true;
}

Played play(int level, const std::map<std::string, int>& options) {
    const Replay replay = test::shippedReplay(level);
    LevelScenes levels(defaultLevelFolder(), gamePrefabs());
    // The store holds the options before the level is built, as the menu leaves it.
    test::TestGame t(0);
    for (const auto& [key, value] : options) t.prefs.set(key, value);
    t.game.setSceneBuilder(gameScenes(levels));
    t.game.openScene(replay.level);
    ReplayPlayer player(replay);
    Played p;
    for (std::uint64_t frames = 0; !player.finished(frames); ++frames) {
        EXPECT_FALSE(player.beforeFrame(t.game));
        t.game.frame(replay.frameDelta);
        const RunReport report = reportOf(t.game);
        EXPECT_FALSE(player.afterFrame(t.game, report.probe)) << "frame " << frames;
        p.hacker.push_back(report.probe);
        const Object* camera = t.scene().findWithTag(tags::MainCamera);
        p.camera.push_back(camera ? camera->position() : Vec3{});
        p.tilt.push_back(camera ? camera->rotation() : 0);
        if (frames == 0)
            for (const char* b : {"left", "right", "jump", "shock", "pause", "music"}) {
                const Object* o = test::named(t.scene(), b);
                if (!o) continue;
                const Rect r = canvasRect(*o, *o->get<UiRect>());
                p.buttons[b] = {r.x, r.y, r.w, r.h, o->get<Image>()->color.a};
            }
        p.outcome = report.outcome;
        p.stars = report.stars;
    }
    p.saved = t.prefs.values();
    for (const auto& [key, value] : options) p.saved.erase(key);
    return p;
}

// The playthroughs of a spring level whose shocks shake the camera and of the goblin and
// soldier bosses, each played with every comfort option at its default and at each of its
// other values.
class ComfortReplays : public ::testing::TestWithParam<int> {};

TEST_P(ComfortReplays, DefaultsChangeNothingAndEachOtherValueOnlyWhatItNames) {
    const int level = GetParam();
    const Played base = play(level, {});
    ASSERT_EQ(base.outcome, "completed");
    bool shook = false;
    for (float tilt : base.tilt) shook = shook || tilt != 0;
    ASSERT_TRUE(shook) << "the playthrough must shake the camera";

    // Every option stored at its default: the very same run, camera and buttons included.
    const Played defaults =
        play(level, {{"shake", 0}, {"buttonSize", 0}, {"buttonOpacity", 0}, {"leftHanded", 0}, {"fullscreen", 0}});
    EXPECT_TRUE(sameHacker(defaults.hacker, base.hacker));
    EXPECT_EQ(defaults.camera, base.camera);
    EXPECT_EQ(defaults.tilt, base.tilt);
    EXPECT_EQ(defaults.buttons, base.buttons);
    EXPECT_EQ(defaults.saved, base.saved);

    enum class Names { Camera, Buttons, Nothing };
    struct Case {
        const char* key;
        int value;
        Names names;
    };
    const Case cases[] = {
        {"shake", 1, Names::Camera},          {"shake", 2, Names::Camera},
        {"buttonSize", 1, Names::Buttons},    {"buttonSize", 2, Names::Buttons},
        {"buttonOpacity", 1, Names::Buttons}, {"buttonOpacity", 2, Names::Buttons},
        {"buttonOpacity", 3, Names::Buttons}, {"leftHanded", 1, Names::Buttons},
        {"fullscreen", 1, Names::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
        const Played p = play(level, {{c.key, c.value}});
        EXPECT_TRUE(sameHacker(p.hacker, base.hacker));
        EXPECT_EQ(p.outcome, base.outcome);
        EXPECT_EQ(p.stars, base.stars);
        EXPECT_EQ(p.saved, base.saved);
        if (c.names == Names::Camera) {
            EXPECT_NE(p.tilt, base.tilt);
            if (c.value == 2) {
                for (float tilt : p.tilt) EXPECT_EQ(tilt, 0);
            }
        } else {
            EXPECT_EQ(p.camera, base.camera);
            EXPECT_EQ(p.tilt, base.tilt);
        }
        if (c.names == Names::Buttons) {
            EXPECT_NE(p.buttons, base.buttons);
        } else {
            EXPECT_EQ(p.buttons, base.buttons);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ComfortReplays, ::testing::Values(3, 10, 20),
                         [](const auto& test) { return "Level" + std::to_string(test.param); });

// Every recorded playthrough with every option stored at its default still matches each of
// its check lines and completes its level (play() fails the test on any divergence).
class ComfortDefaults : public ::testing::TestWithParam<int> {};

TEST_P(ComfortDefaults, EveryPlaythroughStillMatchesItsRecording) {
    const Played p =
        play(GetParam(), {{"shake", 0}, {"buttonSize", 0}, {"buttonOpacity", 0}, {"leftHanded", 0}, {"fullscreen", 0}});
    EXPECT_EQ(p.outcome, "completed");
}

INSTANTIATE_TEST_SUITE_P(Levels, ComfortDefaults, ::testing::Range(1, 31),
                         [](const auto& test) { return "Level" + std::to_string(test.param); });

}  // namespace
}  // namespace sr
