/*
 * Checks what contact with tagged boxes does to the hacker, and how death and capture run from
 * there. Tests drop or walk the hacker into a box, then read its health (can), its kill count and
 * the side effects on saved gold, sound, sprite and vibration. Health is raised beforehand where a
 * hit must not kill, since the hacker starts with one point. Health at zero starts the death,
 * which ends with the menu shown and game time stopped; a capture leaves health alone and stops
 * the hacker instead.
 */
#include <gtest/gtest.h>

#include "platform/audio.h"
#include "platform/sprite.h"
#include "player/hacker_level.h"

namespace sr {
namespace {

using test::HackerLevel;

// Two enemy bodies touched without an end between them cost one health point, and the guard
// is shared with heads: landing on a head while touching a body counts no kill.
TEST(HackerDamage, EnemyContactGuardSharedByBodiesAndHeads) {
    // A shaft exactly the hacker's width between two enemy bodies, a head at its bottom.
    const float w = kHackerCapsule.x;
    // The walls fill x -1 to 0 and w to w + 1, and the head lies between them with its top at y 1.
    // Falling from y 10, the hacker touches both walls before it gets to the head.
    auto shaft = [w](Scene& s) {
        HackerLevel::box(s, tags::canavar_govde, {-0.5f, 7}, {1, 14});
        HackerLevel::box(s, tags::canavar_govde, {w + 0.5f, 7}, {1, 14});
        HackerLevel::box(s, tags::canavar_kafa, {w / 2, 0.5f}, {w, 1});
    };
    HackerLevel level(2, shaft, {w / 2, 10, 0});
    level.hacker().can = 5;
    ASSERT_TRUE(level.game.stepUntil([&] { return level.hacker().touchingEnemy(); }, 200));
    const float onHead = 1 + HackerLevel::kStandY + 0.1f;
    // Zero vertical speed near the head's top means the hacker came to rest there, whereas a
    // counted stomp would have thrown it back up.
    ASSERT_TRUE(
        level.game.stepUntil([&] { return level.position().y < onHead && level.body().velocity().y == 0; }, 300))
        << "lands on the head";
    // Five points less one for the two walls together.
    EXPECT_EQ(level.hacker().can, 4);
    EXPECT_EQ(level.hacker().oldurulenSayisi, 0);
}

TEST(HackerDamage, StompingAHeadCountsAKillAndBounces) {
    auto head = [](Scene& s) { HackerLevel::box(s, tags::canavar_kafa, {0, 0.5f}, {2, 1}); };
    HackerLevel level(2, head, {0, 6, 0});
    AudioSource* bump = nullptr;
    // Each child overwrites the result, so the source of the last child is the one kept; the
    // assertion below stops the test if that child has none.
    for (Object* c : level.hackerObject().children()) bump = c->get<AudioSource>();
    ASSERT_NE(bump, nullptr);
    ASSERT_TRUE(level.game.stepUntil([&] { return level.hacker().touchingEnemy(); }, 200));
    EXPECT_EQ(level.hacker().oldurulenSayisi, 1);
    EXPECT_EQ(bump->playCount(), 1u);
    level.game.step(2);
    EXPECT_GT(level.body().velocity().y, 0) << "bounced";
    // The bounce lifts the hacker off the head, which ends the contact and frees the guard for the
    // next enemy.
    ASSERT_TRUE(level.game.stepUntil([&] { return !level.hacker().touchingEnemy(); }, 100));
    EXPECT_EQ(level.hacker().can, 1);
}

// What walking into each hostile kind costs.
TEST(HackerDamage, HostileTagsCostOneHealthPointEach) {
    struct Case {
        std::string_view tag;
        bool trigger;
        int healthLost;
    };
    for (Case c : {Case{tags::mermi, false, 1}, Case{tags::dusman_obje, false, 1}, Case{tags::su, false, 1},
                   Case{tags::diken, true, 1}, Case{tags::goblin, false, 0}}) {
        // The box fills x 2.5 to 3.5 from the ground up to y 3, so a hacker walking right from x 0
        // cannot miss it.
        auto hostile = [c](Scene& s) { HackerLevel::box(s, c.tag, {3, 1.5f}, {1, 3}, c.trigger); };
        HackerLevel level(2, hostile);
        level.hacker().can = 5;
        ASSERT_TRUE(level.settle()) << c.tag;
        level.button(level.display.controls.right).press();
        level.game.stepSeconds(0.6f);
        // One contact takes 5 down to 4, even with right still held; goblin leaves it at 5.
        EXPECT_EQ(level.hacker().can, 5 - c.healthLost) << c.tag;
        if (c.tag == tags::su) {
            EXPECT_EQ(level.hackerObject().get<SpriteDrawer>()->sortingOrder, 2) << "drawn in front of the water";
        }
    }
}

// From the hit to the frozen death menu: one health point, a spike, just over a second.
TEST(HackerDeath, FromTheSpikeToTheDeathMenu) {
    auto spike = [](Scene& s) { HackerLevel::box(s, tags::diken, {3, 0.5f}, {1, 1}, true); };
    HackerLevel level(2, spike);
    level.prefs().set(keys::altin, 40);
    level.prefs().set(keys::ses, 0);
    ASSERT_TRUE(level.settle());
    // Set after settling, once the saved 40 has been loaded. The two amounts differ so that
    // finding 37 in the prefs later proves that the death wrote the running count.
    level.hacker().kayitlialtin = 37;
    level.button(level.display.controls.right).press();
    ASSERT_TRUE(level.game.stepUntil([&] { return level.hacker().can <= 0; }, 200));
    EXPECT_EQ(level.hacker().can, 0);

    level.game.step(2);
    EXPECT_EQ(level.game.device.vibrations, 1);
    EXPECT_EQ(level.prefs().get(keys::altin), 37);
    EXPECT_FALSE(level.music) << "the level music goes";
    EXPECT_FALSE(level.butterfly);
    EXPECT_FALSE(level.hackerObject().get<CapsuleCollider>()->enabled());
    EXPECT_EQ(level.body().gravityScale(), 0);
    auto* sound = level.hackerObject().get<AudioSource>();
    EXPECT_EQ(sound->clip.name, "death");
    EXPECT_TRUE(sound->isPlaying());
    // The sound switch only mutes: the death clip still plays, at volume 0.
    EXPECT_EQ(sound->volume, 0) << "sound switch off";
    EXPECT_EQ(level.hackerObject().get<SpriteDrawer>()->sprite.name, "hacker/death/0");
    EXPECT_FLOAT_EQ(level.hackerObject().rotation(), 25);

    const float sinkFrom = level.position().y;
    const double diedAt = level.game.game.time().elapsed();
    // The sinking lasts at least 0.95 seconds at 5 units a second, or 4.75 units, which is why 4.5
    // is a sure lower bound for the depth below.
    ASSERT_TRUE(level.game.stepUntil([&] { return level.display.deathMenu->activeSelf(); }, 200));
    const double lasted = level.game.game.time().elapsed() - diedAt;
    EXPECT_GT(lasted, 0.95);
    EXPECT_LT(lasted, 1.1);
    EXPECT_EQ(level.game.game.time().timeScale(), 0);
    EXPECT_LT(level.position().y, sinkFrom - 4.5f) << "sank through the ground at 5 units a second";
    for (const Ref<Object>* o :
         {&level.display.controls.left, &level.display.controls.right, &level.display.controls.jump,
          &level.display.controls.shock, &level.display.controls.pause, &level.display.controls.music,
          &level.display.starIndicators[0], &level.display.starIndicators[1], &level.display.starIndicators[2]})
        EXPECT_FALSE((*o)->activeSelf()) << (*o)->name;

    // With the time scale at 0, another second of frames must neither sink the hacker further nor
    // start the death again, which a second vibration would reveal.
    const Vec3 frozen = level.position();
    level.game.stepSeconds(1);
    EXPECT_EQ(level.position(), frozen);
    EXPECT_EQ(level.game.device.vibrations, 1);
}

TEST(HackerDeath, WaitsForTheAttackLoopToEnd) {
    HackerLevel level;
    // Exactly the price of one shot, enough to start the attack loop.
    level.prefs().set(keys::altin, 15);
    ASSERT_TRUE(level.settle());
    level.button(level.display.controls.shock).press();
    level.game.step();
    ASSERT_TRUE(level.hacker().attacking());
    level.hacker().can = 0;  // as the stopwatch does
    // The attack loop lasts about 0.72 seconds, so it is still running here. The vibration marks
    // the start of the death, and its absence shows that the death is held back.
    level.game.stepSeconds(0.6f);
    EXPECT_EQ(level.game.device.vibrations, 0);
    ASSERT_TRUE(level.game.stepUntil([&] { return !level.hacker().attacking(); }, 60));
    level.game.step(2);
    EXPECT_EQ(level.game.device.vibrations, 1);
}

TEST(HackerCapture, SavesTheGoldAndHoldsTheHackerForGood) {
    auto police = [](Scene& s) { HackerLevel::box(s, tags::polis, {4, 1.5f}, {1, 3}); };
    HackerLevel level(2, police);
    level.prefs().set(keys::altin, 20);
    ASSERT_TRUE(level.settle());
    // Differs from the saved 20, so reading 23 after the capture shows that the running count was
    // saved.
    level.hacker().kayitlialtin = 23;
    level.button(level.display.controls.right).press();
    ASSERT_TRUE(level.game.stepUntil([&] { return level.hacker().caught(); }, 200));
    EXPECT_EQ(level.game.device.vibrations, 1);
    EXPECT_EQ(level.prefs().get(keys::altin), 23);

    level.button(level.display.controls.jump).press();
    level.game.step(20);
    // Right is still held, so a speed of zero shows that the capture overrides the steering.
    EXPECT_EQ(level.body().velocity().x, 0);
    EXPECT_EQ(level.hacker().pendingRequest(), hacker_script::kJumpRequest) << "requests are not served";
    EXPECT_EQ(level.hackerObject().get<SpriteDrawer>()->sprite.name, "hacker/death/0");
    EXPECT_EQ(level.hacker().can, 1) << "caught, not dead";
}

}  // namespace
}  // namespace sr
