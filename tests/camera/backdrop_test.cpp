/*
 * Checks the two-tile scrolling background and the sound switch that the same component applies at
 * set-up. In each frame the tile with the smaller x counts as the rear one; it jumps ahead by the
 * variant's step when the camera is more than 60 past it, and the front tile jumps back when the
 * camera is more than 60 behind the rear. The typed tests run on the three variants, which differ
 * in their step. The sound tests give every source a volume, run the set-up and read the volumes
 * back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "camera/backdrop.h"
#include "harness/test_game.h"

namespace sr {
namespace {

template <class Variant>
struct BackdropRig {
    // The game must stay the first member: the objects below are created in its scene, and members
    // are initialised in the order of declaration.
    test::TestGame t;
    Object& camera = t.scene().create("camera");
    Object& tile1 = t.scene().create("tile1");
    Object& tile2 = t.scene().create("tile2");
    Backdrop& backdrop = camera.add<Variant>();

    BackdropRig(float x1, float x2) {
        // The y and z are not 0, so a move that disturbed them would show.
        tile1.setPosition({x1, 2, 5});
        tile2.setPosition({x2, 2, 5});
        backdrop.arkaplan1 = tile1;
        backdrop.arkaplan2 = tile2;
        t.ready();
    }
    void cameraAt(float x) {
        camera.setPosition({x, 0, -10});
        t.step();
    }
};

template <class Variant>
class BackdropTiles : public ::testing::Test {};
using Variants = ::testing::Types<kameraarkaplan, sonbaharkameraarkaplan, karkaplan>;
TYPED_TEST_SUITE(BackdropTiles, Variants);

TYPED_TEST(BackdropTiles, TheRearTileLeapfrogsByTheStepOnceTheCameraIsSixtyAhead) {
    BackdropRig<TypeParam> rig(0, 57.5f);
    const float step = rig.backdrop.step();
    // The limit is strict: at exactly 60 nothing moves, and at 60.01 the tile does.
    rig.cameraAt(60);
    EXPECT_EQ(rig.tile1.position().x, 0);
    rig.cameraAt(60.01f);
    EXPECT_FLOAT_EQ(rig.tile1.position().x, step);
    EXPECT_EQ(rig.tile1.position().y, 2);
    EXPECT_EQ(rig.tile1.position().z, 5);
    EXPECT_EQ(rig.backdrop.rearTile(), &rig.tile1);  // the moved tile is still named the rear one
    rig.cameraAt(57.5f + 60.01f);
    // With a step of 115 the second tile goes from 57.5 to 172.5. Front and rear are named before
    // the move, so the first tile, at 115, is still the front one here.
    EXPECT_FLOAT_EQ(rig.tile2.position().x, 57.5f + step);
    EXPECT_EQ(rig.backdrop.frontTile(), &rig.tile1);
}

TYPED_TEST(BackdropTiles, EqualTilesCountTheSecondAsTheFront) {
    BackdropRig<TypeParam> rig(0, 0);
    rig.cameraAt(61);
    EXPECT_FLOAT_EQ(rig.tile1.position().x, rig.backdrop.step());
    EXPECT_EQ(rig.tile2.position().x, 0);
}

TYPED_TEST(BackdropTiles, AFarJumpCatchesUpOneMoveAFrame) {
    BackdropRig<TypeParam> rig(0, 57.5f);
    rig.cameraAt(1000);
    const float moved = rig.tile1.position().x + rig.tile2.position().x;
    // The sum shows how many moves were made, whichever tile made them: with a step of 115 it goes
    // from 57.5 to 172.5 and then to 287.5.
    EXPECT_FLOAT_EQ(moved, 57.5f + rig.backdrop.step());
    rig.t.step();
    EXPECT_FLOAT_EQ(rig.tile1.position().x + rig.tile2.position().x, 57.5f + 2 * rig.backdrop.step());
}

TEST(Backdrop, StepsOfTheThreeSeasons) {
    EXPECT_EQ(kameraarkaplan().step(), 115);
    EXPECT_EQ(sonbaharkameraarkaplan().step(), 122.86911f);
    EXPECT_EQ(karkaplan().step(), 122);
}

// Laid out half a step apart, as the levels lay them: walking back, the front tile leapfrogs
// back over the rear one; turning round, the tiles settle without a move back and forth.
TYPED_TEST(BackdropTiles, TheFrontTileLeapfrogsBackOnceTheCameraIsSixtyBehindTheRear) {
    const float step = TypeParam().step();
    BackdropRig<TypeParam> rig(0, step / 2);
    rig.cameraAt(-60);
    EXPECT_EQ(rig.tile2.position().x, step / 2);
    rig.cameraAt(-60.01f);
    // With a step of 115 the front tile goes from 57.5 to -57.5, which makes it the rear one. The
    // camera is then only 2.51 behind it, too little for another move.
    EXPECT_FLOAT_EQ(rig.tile2.position().x, -step / 2);
    EXPECT_EQ(rig.tile1.position().x, 0);
    rig.t.step();
    EXPECT_EQ(rig.backdrop.frontTile(), &rig.tile1);
    EXPECT_FLOAT_EQ(rig.tile2.position().x, -step / 2) << "no move straight back";

    // For a step of 115 this puts the camera at 2.51, just over 60 past the rear tile at -57.5,
    // which returns to 57.5.
    rig.cameraAt(-step / 2 + 60.01f);
    EXPECT_FLOAT_EQ(rig.tile2.position().x, step / 2);
    rig.t.step(3);
    EXPECT_FLOAT_EQ(rig.tile1.position().x + rig.tile2.position().x, step / 2) << "no move straight back";
}

struct SoundCase {
    int ses;        // -1: key absent
    int sarki;      // -1: key absent
    float effects;  // volume of every other source after set-up
    float music;    // volume of the level music after set-up
};

class BackdropSound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(BackdropSound, AppliesTheSoundSwitchToTheWholeLevel) {
    const auto c = GetParam();
    test::TestGame t;
    if (c.ses >= 0) t.prefs.set("ses", c.ses);
    if (c.sarki >= 0) t.prefs.set("sarki", c.sarki);
    auto& music = t.scene().create("music").add<AudioSource>();
    music.volume = 0.7f;
    auto& saw = t.scene().create("saw").add<AudioSource>();
    saw.volume = 0.05f;
    Object& hidden = t.scene().create("hidden");
    auto& asleep = hidden.add<AudioSource>();
    // Hidden before `ready`, so the search at set-up passes it by and it keeps its volume of 1
    // even with the sound off.
    hidden.setActive(false);
    Object& camera = t.scene().create("camera");
    auto& click = camera.add<AudioSource>();
    auto& backdrop = camera.add<kameraarkaplan>();
    // This source follows the music switch when the sound is off: 0 if `sarki` is 2, otherwise
    // 0.4.
    backdrop.muzik = music;
    t.ready();
    t.step();
    // With the sound on the saw keeps its own 0.05, so the `effects` column, which holds 1 there,
    // fits only the click.
    EXPECT_FLOAT_EQ(saw.volume, c.ses == 1 ? 0.05f : c.effects);
    EXPECT_FLOAT_EQ(click.volume, c.effects);
    EXPECT_FLOAT_EQ(music.volume, c.music);
    EXPECT_FLOAT_EQ(asleep.volume, 1);  // sources of inactive objects are not found
}

INSTANTIATE_TEST_SUITE_P(Switches, BackdropSound,
                         ::testing::Values(SoundCase{0, 2, 0, 0},       // sound off, music off
                                           SoundCase{0, 3, 0, 0.4f},    // sound off, music on
                                           SoundCase{-1, -1, 0, 0.4f},  // never saved: reads as off, music not 2
                                           SoundCase{1, 2, 1, 0.7f},    // sound on: nothing changes
                                           SoundCase{1, 3, 1, 0.7f}));

}  // namespace
}  // namespace sr
