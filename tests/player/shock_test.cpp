/*
 * Checks a shock's flight, contacts, sound and animation, mostly by spawning it straight from its
 * template and once by pressing the hacker's shock button. Saved values are written before the
 * shock exists, and results are read after at least one frame, when its set-up has run.
 */
#include <gtest/gtest.h>

#include "content/prefabs/shock_prefab.h"
#include "player/firlatilan_script.h"
#include "player/hacker_level.h"

namespace sr {
namespace {

using test::HackerLevel;

// Callers keep the result in a Ref, which turns empty when the object is removed, so they can test
// whether the shock still exists.
Object& shockAt(HackerLevel& level, Vec3 at) { return level.scene().spawn(shockTemplate(), at, 0); }

// Set-up reads "sokyonu": 1 or more flies right, anything else (never written included) left.
TEST(Shock, DirectionComesFromTheSavedValue) {
    struct Case {
        bool written;
        int value;
        float vx;
    };
    // In the last case nothing is written, so its 0 only appears in the failure message. Spawning
    // at y = 10 keeps the shock clear of the ground and the hacker.
    for (Case c : {Case{true, 1, 13}, Case{true, 5, 13}, Case{true, -1, -13}, Case{false, 0, -13}}) {
        HackerLevel level;
        if (c.written) level.prefs().set(keys::sokyonu, c.value);
        Ref<Object> shock = shockAt(level, {0, 10, 0});
        level.game.step();
        ASSERT_TRUE(shock);
        EXPECT_EQ(shock->get<Body>()->velocity().x, c.vx) << "sokyonu " << c.value;
        EXPECT_LE(shock->get<Body>()->velocity().y, 4);
        EXPECT_GT(shock->get<Body>()->velocity().y, 3) << "launched upwards, then falls";
    }
}

// sokyonu is not written here. Left is the direction for an unwritten value, so the right-facing
// case shows that firing itself decides the way.
TEST(Shock, FiredByTheHackerFliesTheWayItFaces) {
    for (float facing : {1.0f, -1.0f}) {
        HackerLevel level;
        level.prefs().set(keys::altin, 15);
        level.hackerObject().setLocalScale({facing, 1, 1});
        level.game.step();
        level.button(level.display.controls.shock).press();
        level.game.step(3);
        Object* shock = level.scene().findWithTag(tags::atilan);
        ASSERT_NE(shock, nullptr);
        EXPECT_EQ(shock->get<Body>()->velocity().x, 13 * facing);
        EXPECT_EQ((shock->position().x - level.position().x) > 0, facing > 0);
    }
}

// Counts the shocks that touch its object.
struct ShockContacts : Behaviour {
    int begins = 0;
    void contactBegin(const Contact& c) override {
        if (c.other.tag == tags::atilan) ++begins;
    }
};

// Thrown back at the hacker it survives the contact, and goes at the next solid thing.
TEST(Shock, SurvivesTheHackerAndGoesAtAnythingElse) {
    HackerLevel level;
    auto& contacts = level.hackerObject().add<ShockContacts>();
    level.prefs().set(keys::sokyonu, -1);
    ASSERT_TRUE(level.settle());
    Ref<Object> shock = shockAt(level, {2, 1.5f, 0});
    ASSERT_TRUE(level.game.stepUntil([&] { return contacts.begins > 0; }, 30));
    // One more frame, so that a removal asked for during the contact would have taken effect
    // before the check.
    level.game.step();
    EXPECT_TRUE(shock) << "the hacker is no reason to go";
    ASSERT_TRUE(level.game.stepUntil([&] { return !shock; }, 200)) << "removed by the ground";
}

TEST(Shock, SilentWithTheSoundSwitchOff) {
    for (int ses : {0, 1}) {
        HackerLevel level;
        level.prefs().set(keys::ses, ses);
        Ref<Object> shock = shockAt(level, {0, 10, 0});
        level.game.step();
        EXPECT_EQ(shock->get<AudioSource>()->volume, ses == 0 ? 0 : 1);
    }
}

TEST(Shock, LoopsItsFramesEveryFiftyMilliseconds) {
    HackerLevel level;
    Ref<Object> shock = shockAt(level, {0, 10, 0});
    auto* drawer = shock->get<SpriteDrawer>();
    std::string shown;
    for (int i = 0; i < 4; ++i) {
        // Each pass runs 0.01 s over the period. Four passes add up to 0.04 s, still less than one
        // period, so each pass sees exactly one frame change.
        level.game.step(2, 0.03f);  // 0.06 s: one period passed
        shown += drawer->sprite.name + " ";
    }
    EXPECT_EQ(shown, "shock/fly/0 shock/fly/1 shock/fly/2 shock/fly/3 ");
}

}  // namespace
}  // namespace sr
