/*
 * Checks how work put off until later follows the game clock and the life of its owner. Named
 * calls and delayed destructions count down in scaled time, so stepping the clock by hand decides
 * when they fall due; coroutine tasks advance once per frame instead. Each test builds its own
 * game, so no clock or object carries over.
 */
#include <gtest/gtest.h>

#include "harness/test_game.h"

namespace sr {
namespace {

class Counter : public Behaviour {
public:
    int calls = 0;
    Counter() {
        expose("tick", [this] { ++calls; });
    }
};

TEST(DelayedCalls, RunAfterTheDelayInScaledTime) {
    test::TestGame t;
    auto& c = t.scene().create("c").add<Counter>();
    t.step(1, 0.1f);
    c.callLater("tick", 0.5f);
    // Four steps reach 0.4 s of the 0.5 s delay and the next makes the call due; the ten after
    // that show it fires once.
    t.step(4, 0.1f);
    EXPECT_EQ(c.calls, 0);
    t.step(1, 0.1f);
    EXPECT_EQ(c.calls, 1);
    t.step(10, 0.1f);
    EXPECT_EQ(c.calls, 1);
}

TEST(DelayedCalls, StandStillAtTimeScaleZero) {
    test::TestGame t;
    auto& c = t.scene().create("c").add<Counter>();
    c.callLater("tick", 0.2f);
    t.game.time().setTimeScale(0);
    t.step(100, 0.1f);
    EXPECT_EQ(c.calls, 0);
    t.game.time().setTimeScale(1);
    t.step(2, 0.1f);
    EXPECT_EQ(c.calls, 1);
}

TEST(DelayedCalls, DroppedWhenTheObjectIsDestroyed) {
    test::TestGame t;
    Object& o = t.scene().create("c");
    o.add<Counter>().callLater("tick", 0.2f);
    t.scene().destroy(o);
    // The call would fall due within these five steps, after its target is gone.
    t.step(5, 0.1f);
    EXPECT_EQ(t.scene().objectCount(), 0u);
}

TEST(DelayedCalls, UnknownMethodIsLoggedNotFatal) {
    test::TestGame t;
    auto& c = t.scene().create("thing").add<Counter>();
    c.callLater("nope", 0.0f);
    t.step(1, 0.1f);
    EXPECT_NE(t.log.history().find("no method 'nope' on object 'thing'"), std::string::npos);
}

TEST(DelayedDestruction, HappensAfterTheDelayAndStandsStillAtTimeScaleZero) {
    test::TestGame t;
    Ref<Object> o = t.scene().create("doomed");
    t.scene().destroy(*o, 1.0f);
    t.step(9, 0.1f);
    EXPECT_TRUE(o);
    t.game.time().setTimeScale(0);
    t.step(50, 0.1f);
    EXPECT_TRUE(o);
    t.game.time().setTimeScale(1);
    // Nine steps counted 0.9 s and the frozen ones nothing; the second step here keeps float
    // rounding from deciding the result.
    t.step(2, 0.1f);
    EXPECT_FALSE(o);
}

TEST(Tasks, FirstStretchRunsAtOnceThenOncePerFrame) {
    test::TestGame t;
    struct Looper : Behaviour {
        int stretches = 0;
        Task run() {
            for (;;) {
                ++stretches;
                co_await nextFrame();
            }
        }
    };
    auto& l = t.scene().create("l").add<Looper>();
    t.scene().startTask(l, l.run());
    EXPECT_EQ(l.stretches, 1);
    t.step(3);
    EXPECT_EQ(l.stretches, 4);
}

TEST(Tasks, EndWhenTheirBodyReturnsAndDieWithTheirOwner) {
    test::TestGame t;
    struct Finite : Behaviour {
        int stretches = 0;
        Task run(int n) {
            for (int i = 0; i < n; ++i) {
                ++stretches;
                co_await nextFrame();
            }
        }
    };
    auto& f = t.scene().create("f").add<Finite>();
    // The first stretch runs inside startTask(), the second in the first step; the next resume
    // leaves the loop and ends the task.
    t.scene().startTask(f, f.run(2));
    t.step(5);
    EXPECT_EQ(f.stretches, 2);

    Object& o = t.scene().create("g");
    auto& g = o.add<Finite>();
    t.scene().startTask(g, g.run(100));
    t.scene().destroy(o);
    t.step(3);
    // The object "f" remains: a finished task does not take its owner along.
    EXPECT_EQ(t.scene().objectCount(), 1u);
}

}  // namespace
}  // namespace sr
