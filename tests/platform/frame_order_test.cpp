/*
 * Pins down the order and number of hook calls a behaviour gets. A Recorder writes each call as
 * "id:hook" into a journal owned by the test, which steps the game by a chosen delta and compares
 * the journal, or counts entries in it. The cases cover fixed steps against frame time, a stopped
 * time scale, disabled behaviours, inactive parents and objects born in the middle of a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/test_game.h"

namespace sr {
namespace {

// Records every hook call into a shared journal.
class Recorder : public Behaviour {
public:
    Recorder(std::vector<std::string>& journal, std::string id) : journal_(journal), id_(std::move(id)) {}
    void created() override { journal_.push_back(id_ + ":created"); }
    void setup() override { journal_.push_back(id_ + ":setup"); }
    void fixedStep() override { journal_.push_back(id_ + ":fixed"); }
    void frame() override { journal_.push_back(id_ + ":frame"); }
    void afterFrame() override { journal_.push_back(id_ + ":after"); }

private:
    // A reference to the test's own vector, so the entries can be read without going through the
    // component.
    std::vector<std::string>& journal_;
    std::string id_;
};

struct FixedStepCase {
    float delta;
    int frames;
    int expectedSteps;
};

class FixedStepsPerFrame : public ::testing::TestWithParam<FixedStepCase> {};

// The remainder of a frame must carry over to the next: 0.05 s owes 2.5 steps of 0.02 s, so four
// frames owe 10, while dropping the half each time would give 8. The 2 s frame would owe 100 steps
// and gets 12.
TEST_P(FixedStepsPerFrame, RunsAsManyStepsAsScaledTimeOwes) {
    const auto c = GetParam();
    test::TestGame t;
    std::vector<std::string> journal;
    t.scene().create("a").add<Recorder>(journal, "a");
    t.step(c.frames, c.delta);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:fixed"), c.expectedSteps);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:frame"), c.frames);
}

INSTANTIATE_TEST_SUITE_P(Deltas, FixedStepsPerFrame,
                         ::testing::Values(FixedStepCase{0.02f, 10, 10},      // one a frame
                                           FixedStepCase{0.01f, 10, 5},       // every other frame
                                           FixedStepCase{0.05f, 4, 10},       // two or three a frame
                                           FixedStepCase{1.0f / 64, 64, 50},  // one second in short frames
                                           FixedStepCase{2.0f, 1, 12}));      // a stall is capped

TEST(FrameOrder, CreatedThenSetupThenFixedFrameAfter) {
    test::TestGame t;
    std::vector<std::string> journal;
    t.scene().create("a").add<Recorder>(journal, "a");
    t.step(1, 0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:created", "a:setup", "a:fixed", "a:frame", "a:after"}));
}

TEST(FrameOrder, TimeScaleZeroStopsFixedStepsAndScaledDelta) {
    test::TestGame t;
    std::vector<std::string> journal;
    t.scene().create("a").add<Recorder>(journal, "a");
    t.game.time().setTimeScale(0);
    t.step(10, 0.02f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:fixed"), 0);
    // Frames go on while scaled time stands still, so frame() has to cope with a delta of 0.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:frame"), 10);
    EXPECT_EQ(t.game.time().delta(), 0.0f);
}

TEST(FrameOrder, DisabledBehaviourGetsNoCallsAndSetupWaitsForEnable) {
    test::TestGame t;
    std::vector<std::string> journal;
    auto& r = t.scene().create("a").add<Recorder>(journal, "a");
    r.setEnabled(false);
    t.step(3, 0.02f);
    // Being disabled does not hold back created, and setup is postponed, not lost: it comes in the
    // first step after enabling, ahead of the other hooks.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:created"}));
    r.setEnabled(true);
    t.step(1, 0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:created", "a:setup", "a:fixed", "a:frame", "a:after"}));
}

TEST(FrameOrder, InactiveObjectGetsCreatedOnFirstActivation) {
    test::TestGame t;
    std::vector<std::string> journal;
    Object& parent = t.scene().create("parent");
    parent.setActive(false);
    t.scene().create("child", &parent).add<Recorder>(journal, "c");
    t.step(2, 0.02f);
    EXPECT_TRUE(journal.empty());
    parent.setActive(true);
    // Activating the parent runs the child's created hook inside setActive, before any step; the
    // next step adds the other four entries.
    EXPECT_EQ(journal, (std::vector<std::string>{"c:created"}));
    t.step(1, 0.02f);
    EXPECT_EQ(journal.size(), 5u);
}

TEST(FrameOrder, ObjectCreatedDuringFrameGetsSetupBeforeItsFirstFrame) {
    test::TestGame t;
    std::vector<std::string> journal;
    struct Spawner : Behaviour {
        std::vector<std::string>* journal;
        bool done = false;
        void frame() override {
            // Without this the second step would spawn another Recorder and put a second
            // "s:created" in the journal.
            if (done) return;
            done = true;
            scene().create("spawned").add<Recorder>(*journal, "s");
            scene().runCreatedHooks();
        }
    };
    t.scene().create("spawner").add<Spawner>().journal = &journal;
    t.step(1, 0.02f);
    // The newcomer gets neither frame nor afterFrame in the frame that made it, since its setup
    // has not run yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"s:created"}));
    t.step(1, 0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"s:created", "s:setup", "s:fixed", "s:frame", "s:after"}));
}

}  // namespace
}  // namespace sr
