#include <gtest/gtest.h>

#include <string>

#include "content/art/ending_art.h"
#include "core/saved_keys.h"
#include "ending/completion_summary.h"
#include "ending/goal_scene.h"

namespace sr {
namespace {

using test::GoalScene;

// The panel's stars are the ones the touch saved, which the menu then shows: this run's
// count even over a better one saved before, capped at three.
struct StarCase {
    const char* name;
    int earned;       // the hacker's count at the touch
    int savedBefore;  // the level's key before the run
    int filled;       // the panel's filled stars
};

class CompletionPanelStars : public ::testing::TestWithParam<StarCase> {};

TEST_P(CompletionPanelStars, ShowTheSavedCount) {
    const StarCase& c = GetParam();
    GoalScene g(5);
    g.prefs().set(starKey(5), c.savedBefore);
    g.hacker().yildizSayac = c.earned;
    g.prefs().set(keys::altin, 37);  // the hacker starts with it and the touch saves it
    g.runRight();
    ASSERT_TRUE(g.game().stepUntil([&] { return g.goal().denemeler->activeSelf(); }, 600));
    g.game().step();
    const auto& summary = *g.goal().denemeler->get<CompletionSummary>();
    int filled = 0;
    for (int i = 0; i < 3; ++i) {
        const bool on = summary.stars[i]->sprite.name == ending_art::kBigStarEarned.name;
        EXPECT_EQ(on, i < c.filled) << "star " << i + 1;
        filled += on;
    }
    EXPECT_EQ(filled, g.prefs().get(starKey(5))) << "the saved count";
    EXPECT_EQ(summary.gold->text, "x37");
}

INSTANTIATE_TEST_SUITE_P(Runs, CompletionPanelStars,
                         ::testing::Values(StarCase{"TwoOfNone", 2, 0, 2}, StarCase{"OneOverThreeSaved", 1, 3, 1},
                                           StarCase{"FourCappedAtThree", 4, 0, 3},
                                           StarCase{"NoneOverTwoSaved", 0, 2, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace sr
