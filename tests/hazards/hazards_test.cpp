/*
 * Checks how spikes, the spike launcher, water and the snowball's sound behave in a running game,
 * judged by life points, sprites, positions and play counts. Most tests give HackerLevel a builder
 * that puts the hazard into the scene, keep a Ref to it from inside that builder, then step frames
 * until a condition holds and look at the state. The two tests that need no hacker use a bare
 * TestGame and call ready() themselves before stepping. Every wait has a frame limit, so behaviour
 * that never comes fails the test instead of hanging it.
 */
#include <gtest/gtest.h>

#include "content/prefabs/hazard_prefabs.h"
#include "hazards/movers.h"
#include "hazards/spikes.h"
#include "hazards/su_script.h"
#include "player/hacker_level.h"

namespace sr {
namespace {

using test::HackerLevel;

constexpr float kStep = 0.02f;

// Spikes as a level file makes them: a trigger outline tagged "diken" with its behaviour.
Object& spikes(Scene& s, Vec2 centre, Vec2 size) {
    Object& o = s.create("spikes");
    o.tag = std::string(tags::diken);
    o.setPosition({centre.x, centre.y, 0});
    o.add<Body>(BodyType::Static);
    // The corners are relative to the object: size {2, 0.5} at centre {6, 0.25} covers x from 5 to
    // 7 and y from 0 to 0.5.
    const Vec2 h = size * 0.5f;
    o.add<PolygonCollider>(std::vector<Vec2>{{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}).setTrigger(true);
    o.add<diken_script>();
    return o;
}

// Something tagged `tag` with a dynamic body and a solid box, moving at `velocity`.
Object& runner(Scene& s, std::string_view tag, Vec2 centre, Vec2 velocity) {
    Object& o = s.create(std::string(tag));
    o.tag = std::string(tag);
    o.setPosition({centre.x, centre.y, 0});
    o.add<Body>(BodyType::Dynamic).setVelocity(velocity);
    o.add<BoxCollider>(Vec2{1, 1});
    return o;
}

TEST(Spikes, ASpikeTouchedByThePoliceNoLongerHurtsTheHackerWhoFollows) {
    Ref<diken_script> spike;
    HackerLevel level(2, [&](Scene& s) {
        spike = spikes(s, {6, 0.25f}, {2, 0.5f}).get<diken_script>();
        runner(s, tags::polis, {3, 0.5f}, {8, 0});
    });
    // The hacker is not sent off until the police, starting at x = 3, have disarmed the spike.
    // Reaching x > 9 then means he has crossed the whole outline, which ends at x = 7, with his
    // one point intact.
    ASSERT_TRUE(level.game.stepUntil([&] { return !spike->armed(); }, 100, kStep));
    level.button(level.display.controls.right).press();
    ASSERT_TRUE(level.game.stepUntil([&] { return level.position().x > 9; }, 300, kStep));
    EXPECT_EQ(level.hacker().can, 1);
}

TEST(Spikes, AnArmedSpikeIgnoresEverythingButThePolice) {
    Ref<diken_script> spike;
    HackerLevel level(2, [&](Scene& s) {
        spike = spikes(s, {3, 0.25f}, {2, 0.5f}).get<diken_script>();
        runner(s, tags::dusman_obje, {-3, 0.5f}, {8, 0});
    });
    level.button(level.display.controls.right).press();
    // The spike is asked for its state only once the hacker's point is gone, so his death must not
    // have disarmed it either.
    ASSERT_TRUE(level.game.stepUntil([&] { return level.hacker().can <= 0; }, 200, kStep));
    EXPECT_TRUE(spike->armed());
}

// A launcher 6 above the ground at x = 20, far from the hacker.
struct Launcher {
    Launcher() : level(2, [&](Scene& s) { launcher = buildSpikeLauncher(s, {20, 6, 0}); }) {}
    // New falling spikes seen in this frame.
    std::vector<Object*> fresh() {
        // Falling spikes share one name and stay for many frames, so ids tell a new one from one
        // already reported. Use the returned pointers before the next step, which may destroy the
        // spike.
        std::vector<Object*> out;
        for (auto& o : level.scene().objects())
            if (o->name == "zdiken" && !known.contains(o->id())) {
                known.insert(o->id());
                out.push_back(o.get());
            }
        return out;
    }
    // Must be declared before `level`: members are initialised in this order, and the builder
    // assigns `launcher` while `level` is being constructed. Declared after it, the Ref would be
    // initialised afresh and lose the launcher.
    Ref<Object> launcher;
    std::set<unsigned long long> known;
    HackerLevel level;
};

TEST(SpikeLauncher, DropsAnUpsideDownSpikeBelowItselfAboutEveryTwoSeconds) {
    Launcher l;
    std::vector<double> times;
    // Nine seconds of frames. With each interval between 2 and 2.032 s, the fourth drop comes by
    // about 8.13 s and a fifth could not come before 10 s, hence exactly four.
    for (int frame = 1; frame <= 62 * 9; ++frame) {
        l.level.game.step();
        for (Object* spike : l.fresh()) {
            times.push_back(l.level.game.game.time().elapsed());
            EXPECT_NEAR(spike->position().x, 20 - 0.03f, 1e-5f);
            EXPECT_NEAR(spike->position().y, 6 - 0.5f, 1e-5f) << "as created, before it falls";
            // The spike is turned over by a negative y scale, not by rotation, which is why the
            // rotation stays 0.
            EXPECT_EQ(spike->localScale(), Vec3(0.7f, -0.7f, 1));
            EXPECT_EQ(spike->rotation(), 0);
        }
    }
    ASSERT_EQ(times.size(), 4u);
    EXPECT_GT(times[0], 2.0);
    EXPECT_LT(times[0], 2.0 + 2.0 / 62);
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GT(times[i] - times[i - 1], 2.0);
        EXPECT_LT(times[i] - times[i - 1], 2.0 + 2.0 / 62) << "the interval is 2 s plus part of a frame";
    }
}

TEST(SpikeLauncher, AFallingSpikeVanishesOnTheGround) {
    Launcher l;
    // Held as a Ref, not as the bare pointer from fresh(), because the second wait has to notice
    // that the object no longer exists.
    Ref<Object> spike;
    ASSERT_TRUE(l.level.game.stepUntil([&] {
        auto f = l.fresh();
        if (!f.empty()) spike = f.front();
        return static_cast<bool>(spike);
    }));
    EXPECT_EQ(spike->tag, tags::diken);
    // It falls 5.5 - 0.35 to the ground: about a second, then it is gone at once.
    ASSERT_TRUE(l.level.game.stepUntil([&] { return !spike || spike->destroyPending(); }, 120));
    EXPECT_EQ(l.level.hacker().can, 1);
}

TEST(SpikeLauncher, AFallingSpikeOnTheHackerVanishesAndTakesItsPoint) {
    Ref<Object> launcher;
    // Spikes appear 0.03 to the left of the launcher, so x = 0.03 drops them at x = 0, onto the
    // waiting hacker.
    HackerLevel level(2, [&](Scene& s) { launcher = buildSpikeLauncher(s, {0.03f, 8, 0}); });
    Ref<Object> spike;
    ASSERT_TRUE(level.game.stepUntil([&] {
        for (auto& o : level.scene().objects())
            if (o->name == "zdiken") spike = o.get();
        return static_cast<bool>(spike);
    }));
    ASSERT_TRUE(level.game.stepUntil([&] { return !spike; }, 120));
    EXPECT_EQ(level.hacker().can, 0);
}

TEST(Water, SplashesOnEveryNewCollisionWithTheHackerOnly) {
    Ref<su_script> water;
    HackerLevel level(2, [&](Scene& s) {
        Object& pool = HackerLevel::box(s, tags::su, {20, 0.5f}, {6, 1});
        pool.add<AudioSource>().clip = {"splash"};
        water = pool.add<su_script>();
        water->animkareleri.sprites = {{"w/0"}, {"w/1"}, {"w/2"}, {"w/3"}};
        runner(s, tags::hacker, {18, 3}, {});
        runner(s, tags::yer, {22, 3}, {});
    });
    AudioSource* splash = water->object().get<AudioSource>();
    // Both bodies start at rest and have 60 steps, 1.2 s, to drop into the pool. Only the one
    // tagged hacker may count; the level's own hacker stays far off, and the second splash needs a
    // new body.
    level.game.step(60, kStep);
    EXPECT_EQ(splash->playCount(), 1u) << "once for the landing, not for every step on it";
    runner(level.scene(), tags::hacker, {20, 3}, {});
    level.game.step(60, kStep);
    EXPECT_EQ(splash->playCount(), 2u);
}

TEST(Water, LoopsItsFramesEverySixHundredthsOfASecond) {
    Ref<su_script> water;
    test::TestGame game;
    Object& pool = game.scene().create("su");
    auto& drawer = game.scene().create("surface", &pool).add<SpriteDrawer>();
    water = pool.add<su_script>();
    water->surface = drawer;
    water->animkareleri.sprites = {{"w/0"}, {"w/1"}};
    game.ready();
    std::vector<std::string> seen;
    // The time beyond 0.06 s is dropped at each change. If the 0.015 s left from 0.075 were kept,
    // the second change would come after two frames instead of three. Until the first change the
    // drawer shows no sprite.
    for (int i = 0; i < 13; ++i) {
        game.step(1, 0.025f);
        seen.push_back(drawer.sprite.name);
    }
    // 0.025 s frames: above 0.06 s on every third.
    EXPECT_EQ(seen, (std::vector<std::string>{"", "", "w/0", "w/0", "w/0", "w/1", "w/1", "w/1", "w/0", "w/0", "w/0",
                                              "w/1", "w/1"}));
}

TEST(SoundGate, SilencesTheSnowballOnlyWhenTheSoundSwitchIsOff) {
    for (int ses : {0, 1}) {
        test::TestGame game;
        game.prefs.set(keys::ses, ses);
        WaypointMover& ball = buildMover(game.scene(), MoverKind::Snowball, {0, 10}, {{0, 10}, {5, 10}});
        AudioSource& sound = *ball.object().get<AudioSource>();
        // A volume other than 1 shows that with the switch on the sound keeps its own setting and
        // is not merely put to full.
        sound.volume = 0.8f;
        game.ready();
        game.step();
        EXPECT_EQ(sound.volume, ses == 0 ? 0 : 0.8f);
    }
}

TEST(SnowballSound, RestartsEveryFrameWhileTheLivingHackerIsFarToItsLeft) {
    Ref<WaypointMover> ball;
    HackerLevel level(2, [&](Scene& s) {
        // The builder can look the hacker up by tag because he is already in the scene when it
        // runs. The ball first rolls left from 12 towards 8, then right towards 14, so it crosses
        // the 10 unit limit both ways.
        ball = buildMover(s, MoverKind::Snowball, {12, 8}, {{8, 8}, {14, 8}});
        connectMover(*ball, s.findWithTag(tags::hacker)->get<hacker_script>());
    });
    AudioSource& sound = *ball->object().get<AudioSource>();
    level.game.step(3, kStep);
    EXPECT_EQ(sound.playCount(), 3u) << "12 units away";
    ASSERT_TRUE(level.game.stepUntil([&] { return ball->object().position().x < 10; }, 100, kStep));
    const unsigned plays = sound.playCount();
    level.game.step(5, kStep);
    EXPECT_EQ(sound.playCount(), plays) << "within 10 units it plays out";
    ASSERT_TRUE(level.game.stepUntil([&] { return ball->object().position().x > 10.5f; }, 200, kStep));
    level.game.step(1, kStep);
    EXPECT_GT(sound.playCount(), plays);
    // The ball is still beyond 10 units here, so the hacker's lost life is the only thing that can
    // stop the restarts.
    level.hacker().can = 0;
    const unsigned later = sound.playCount();
    level.game.step(1, kStep);
    EXPECT_EQ(sound.playCount(), later) << "not for a dead hacker";
}

}  // namespace
}  // namespace sr
