/*
 * Runs the same tests over four kinds of level music button, which differ in the volume they
 * switch to and in whether they click. build() saves the choice, creates the music and the button,
 * and lets the set-up run. The tests then press and read the button's state, its image, the volume
 * and the sarki key. A saved 2 means off, and a press that turns the music on saves 3.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/art/menu_art.h"
#include "content/prefabs/music_button.h"
#include "harness/test_game.h"
#include "menu/music_buttons.h"
#include "platform/audio.h"

namespace sr::test {
namespace {

struct Variant {
    MusicButtonKind kind;
    const char* name;
    // Volume after a press that turns the music on; at the start the scene's own volume is kept.
    float onVolume;
    bool clicks;
};

class MusicButtons : public ::testing::TestWithParam<Variant> {
protected:
    // A level with its music at the scene's volume and the display's music button.
    void build(std::int32_t sarki) {
        // Saved before the button exists, because its first state is taken from this key.
        t.prefs.set("sarki", sarki);
        t.prefs.set("ses", 0);  // the click of ackapamuzik ignores the sound switch
        auto& music = t.scene().create("music").add<AudioSource>();
        music.volume = 0.3f;
        source = music;
        Object& o = t.scene().create("muzikbut");
        durum = o.add<Button>();
        musicButton = addMusicButton(o, music, GetParam().kind);
        // Stays empty when the kind puts no AudioSource on the object, and clicks() then gives 0.
        click = o.get<AudioSource>();
        t.ready();
        t.step();
    }
    unsigned clicks() const { return click ? click->playCount() : 0; }

    // Declared first and so destroyed last, after the references to objects in its scene.
    TestGame t{1};
    Ref<AudioSource> source;
    Ref<Button> durum;
    Ref<MusicButton> musicButton;
    Ref<AudioSource> click;
};

TEST_P(MusicButtons, StartsOffWhenTheSavedSwitchIsOffAndTheFirstPressTurnsItOn) {
    build(2);
    EXPECT_FALSE(musicButton->caliyor());
    EXPECT_EQ(source->volume, 0);
    EXPECT_EQ(durum->image, Sprite{menu_art::musicOff});
    durum->press();
    EXPECT_TRUE(musicButton->caliyor());
    EXPECT_FLOAT_EQ(source->volume, GetParam().onVolume);
    EXPECT_EQ(durum->image, Sprite{menu_art::musicOn});
    EXPECT_EQ(t.prefs.get("sarki"), 3);
    EXPECT_EQ(clicks(), GetParam().clicks ? 1u : 0u);
}

TEST_P(MusicButtons, StartsOnOtherwiseAndTheFirstPressTurnsItOff) {
    for (std::int32_t sarki : {3, 0}) {
        SCOPED_TRACE(sarki);
        // Gives each pass a fresh scene, since build() creates the music and the button anew.
        t.game.openScene(1);
        build(sarki);
        EXPECT_TRUE(musicButton->caliyor());
        EXPECT_FLOAT_EQ(source->volume, 0.3f) << "the scene's volume stays";
        durum->press();
        durum->release();
        EXPECT_FALSE(musicButton->caliyor());
        EXPECT_EQ(source->volume, 0);
        EXPECT_EQ(durum->image, Sprite{menu_art::musicOff});
        EXPECT_EQ(t.prefs.get("sarki"), 2);
        // Off and on again does not bring back 0.3: ackapamuzik, for example, returns at 0.55.
        durum->press();
        EXPECT_FLOAT_EQ(source->volume, GetParam().onVolume);
        EXPECT_EQ(t.prefs.get("sarki"), 3);
        EXPECT_EQ(clicks(), GetParam().clicks ? 2u : 0u);
    }
}

// The hacker's death takes the level music while the button still shows (found by the soak).
TEST_P(MusicButtons, PressedAfterTheMusicIsGoneStillSwitchesTheChoice) {
    build(3);
    t.scene().destroy(source->object());
    // After this step the destroyed object is gone and the reference to its source tests as false.
    t.step();
    ASSERT_FALSE(source);
    durum->press();
    EXPECT_FALSE(musicButton->caliyor());
    EXPECT_EQ(durum->image, Sprite{menu_art::musicOff});
    EXPECT_EQ(t.prefs.get("sarki"), 2);
    durum->release();
    durum->press();
    EXPECT_TRUE(musicButton->caliyor());
    EXPECT_EQ(t.prefs.get("sarki"), 3);
}

INSTANTIATE_TEST_SUITE_P(Variants, MusicButtons,
                         ::testing::Values(Variant{MusicButtonKind::ackapamuzik, "ackapamuzik", 0.55f, true},
                                           Variant{MusicButtonKind::m2ackapa, "m2ackapa", 0.65f, false},
                                           Variant{MusicButtonKind::m3ackapa, "m3ackapa", 0.4f, false},
                                           Variant{MusicButtonKind::ss, "ss", 0.4f, false}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace sr::test
