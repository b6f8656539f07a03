/*
 * Checks when a destroyed object really goes away. The tests build a small scene, call destroy or
 * removeComponent from outside or from within a hook, then step the game and look at what is left.
 * Destroying marks an object at once and the removal comes during the step, so a plain reference
 * to it must not be used after that step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "harness/test_game.h"

namespace sr {
namespace {

// Destroys a target (possibly itself) on its first frame and counts its frames.
class Destroyer : public Behaviour {
public:
    // A handle and not a pointer, because the target may be removed between two frames; the check
    // in frame() then finds it empty.
    Ref<Object> target;
    int* frames = nullptr;
    void frame() override {
        if (frames) ++*frames;
        if (target) scene().destroy(*target);
    }
};

TEST(Destruction, DuringAPassNeverSkipsAnotherObjectsCall) {
    test::TestGame t;
    std::vector<Destroyer*> all;
    // The counters live outside the components, so they can still be read once o0, o2 and o5 are
    // gone.
    int frames[6] = {};
    for (int i = 0; i < 6; ++i) {
        all.push_back(&t.scene().create("o" + std::to_string(i)).add<Destroyer>());
        all.back()->frames = &frames[i];
    }
    all[1]->target = all[0]->object();  // an earlier one
    all[2]->target = all[2]->object();  // itself
    all[3]->target = all[5]->object();  // a later one
    // o0 counts and is then marked by o1, o2 marks itself, o3 marks o5, and o4 must still get its
    // call.
    t.step(1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(frames[i], 1) << i;
    EXPECT_EQ(frames[5], 0);                 // marked before its turn: it is on its way out
    EXPECT_EQ(t.scene().objectCount(), 3u);  // o1, o3, o4 survive
}

TEST(Destruction, TakesChildrenAndEmptiesHandles) {
    test::TestGame t;
    Object& parent = t.scene().create("p");
    Ref<Object> child = t.scene().create("c", &parent);
    Ref<Object> grandchild = t.scene().create("g", child.get());
    t.scene().destroy(parent);
    EXPECT_TRUE(child);  // still there until the safe point
    EXPECT_TRUE(child->destroyPending());
    t.step(1);
    EXPECT_FALSE(child);
    EXPECT_FALSE(grandchild);
    EXPECT_EQ(t.scene().objectCount(), 0u);
}

TEST(Destruction, DestroyingAChildLeavesTheParent) {
    test::TestGame t;
    Object& parent = t.scene().create("p");
    Object& child = t.scene().create("c", &parent);
    t.scene().destroy(child);
    t.step(1);
    EXPECT_TRUE(parent.children().empty());
}

TEST(Destruction, RemovingOneComponentKeepsTheObject) {
    test::TestGame t;
    Object& o = t.scene().create("o");
    auto& d = o.add<Destroyer>();
    Ref<Destroyer> handle = &d;
    t.scene().removeComponent(d);
    // The lookup stops finding the component at once, before any step has run.
    EXPECT_EQ(o.get<Destroyer>(), nullptr);
    t.step(2);
    EXPECT_FALSE(handle);
    EXPECT_EQ(t.scene().objectCount(), 1u);
}

TEST(Destruction, InsideSetupAndAfterFrame) {
    test::TestGame t;
    struct SelfDestructAtSetup : Behaviour {
        void setup() override { scene().destroy(object()); }
        void frame() override { ADD_FAILURE() << "frame after destruction"; }
    };
    struct DestroyOtherAfterFrame : Behaviour {
        Ref<Object> other;
        void afterFrame() override {
            if (other) scene().destroy(*other);
        }
    };
    t.scene().create("a").add<SelfDestructAtSetup>();
    Object& b = t.scene().create("b");
    t.scene().create("c").add<DestroyOtherAfterFrame>().other = b;
    // a goes at its setup and b at c's first afterFrame, which leaves c; the check on other covers
    // the second frame.
    t.step(2);
    EXPECT_EQ(t.scene().objectCount(), 1u);
}

}  // namespace
}  // namespace sr
