/*
 * Flies a single rocket in an otherwise empty game and checks its frames, rise, sound and removal.
 * RocketRig builds either kind of rocket behind one base reference, so the same test can run both.
 * The references turn empty when the object goes, which is how the removal is seen.
 */
#include <gtest/gtest.h>

#include "core/saved_keys.h"
#include "ending/firework_rocket.h"
#include "harness/test_game.h"
#include "platform/audio.h"

namespace sr {
namespace {

// A rocket with ten frames, its sound and, for deneme_havaifisek, its burst.
struct RocketRig {
    explicit RocketRig(bool withBurst, int soundSwitch) {
        // Saved before the rocket exists, so the switch is in place when the rocket starts.
        t.prefs.set(keys::ses, soundSwitch);
        Object& o = t.scene().create("rocket");
        drawer = o.add<SpriteDrawer>();
        sound = o.add<AudioSource>();
        sound->volume = 0.8f;
        FireworkRocket* r = nullptr;
        if (withBurst) {
            auto& d = o.add<deneme_havaifisek>();
            Object& b = t.scene().create("burst");
            b.setActive(false);
            d.fisek = b;
            burst = b;
            r = &d;
        } else {
            r = &o.add<sonfisek>();
        }
        for (int i = 0; i < 10; ++i) r->anim.sprites.push_back({"fx/rocket/red/" + std::to_string(i)});
        rocket = r;
        object = o;
        t.ready();
    }
    // Declared first, so the game is built before the references into its scene and destroyed
    // after them.
    test::TestGame t;
    Ref<Object> object, burst;
    Ref<SpriteDrawer> drawer;
    Ref<AudioSource> sound;
    Ref<FireworkRocket> rocket;
};

// Ten frame steps of just over 0.1 s: seven frames of 1/62 s each.
TEST(Rockets, HideAfterTheTenthFrameStepAndGoThreeSecondsLater) {
    for (bool withBurst : {true, false}) {
        RocketRig r(withBurst, 1);
        int frames = 0;
        while (r.rocket->playing()) {
            ASSERT_TRUE(r.drawer->visible);
            if (r.burst) {
                ASSERT_FALSE(r.burst->activeSelf());
            }
            r.t.step();
            ++frames;
        }
        // Six frames make 0.097 s and seven make 0.113 s, so each frame step takes seven and ten
        // take 70. The time over 0.1 s is dropped at each step; carried over, it would bring the
        // end to about 62 frames.
        EXPECT_EQ(frames, 70);
        EXPECT_FALSE(r.drawer->visible) << "the last frame is hidden in the step that shows it";
        EXPECT_EQ(r.drawer->sprite.name, "fx/rocket/red/9");
        if (withBurst) {
            EXPECT_TRUE(r.burst->activeSelf()) << "the burst shows as the rocket hides";
        }
        // 2.9 s and then 3.1 s after hiding stand on both sides of the three seconds.
        r.t.stepSeconds(2.9f);
        EXPECT_TRUE(r.object);
        r.t.stepSeconds(0.2f);
        EXPECT_FALSE(r.object);
    }
}

TEST(Rockets, RiseAQuarterUnitAFrameWhateverTheFrameLengthAtScale7) {
    for (float dt : {1 / 62.0f, 1 / 30.0f}) {
        RocketRig r(false, 1);
        r.t.step(20, dt);
        // Twenty frames give 5 units at both lengths, although they last about 0.32 s in one case
        // and 0.67 s in the other. A rise measured by time would differ.
        EXPECT_FLOAT_EQ(r.object->position().y, 20 * 0.25f);
        EXPECT_EQ(r.object->localScale(), Vec3(7, 7, 7));
    }
}

TEST(Rockets, PlayTheirSoundUnlessTheSoundIsOff) {
    RocketRig on(true, 1);
    on.t.step();
    EXPECT_TRUE(on.sound->isPlaying());
    EXPECT_FLOAT_EQ(on.sound->volume, 0.8f) << "the scene's volume stays";
    RocketRig off(true, 0);
    off.t.step();
    EXPECT_FLOAT_EQ(off.sound->volume, 0);
}

}  // namespace
}  // namespace sr
