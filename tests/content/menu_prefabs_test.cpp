/*
 * Checks which music button the level display gets and what pressing it does. The tests build a
 * small map straight through parseLevelMap and buildLevel, with a registry that either has the
 * level music or lacks it, and then look up the button through the display's LevelDisplayParts.
 * The map property muzikButonu picks the behaviour on the button, and an unknown name makes
 * buildLevel throw a LevelError.
 */
#include "content/prefabs/menu_prefabs.h"

#include <gtest/gtest.h>

#include "content/map/level_builder.h"
#include "content/map/level_error.h"
#include "content/map/tiled_reader.h"
#include "content/map_text.h"
#include "content/prefabs/game_prefabs.h"
#include "content/prefabs/level_display.h"
#include "content/prefabs/player_prefabs.h"
#include "content/prefabs/terrain_prefabs.h"
#include "harness/test_game.h"
#include "menu/music_buttons.h"
#include "platform/audio.h"

namespace sr {
namespace {

const std::string kLevel = R"({"id":1,"type":"yer","x":0,"y":288,"width":320,"height":32},
                               {"id":2,"type":"hacker","x":32,"y":288,"point":true})";

// Makes a property of the map, not of an object, so it goes into the second argument of mapText.
// The name is pasted in unescaped and must hold no quotes or backslashes.
std::string musicButtonProperty(const std::string& name) {
    return R"({"name":"muzikButonu","type":"string","value":")" + name + R"("})";
}

// The game's prefabs: the camera rig publishes the level music.
PrefabRegistry withMusic() { return gamePrefabs(); }

// Without the camera rig there is no level music.
PrefabRegistry withoutMusic() {
    // The terrain and player groups are needed for the "yer" and "hacker" objects in kLevel.
    PrefabRegistry registry;
    registerTerrainPrefabs(registry);
    registerPlayerPrefabs(registry);
    registerMenuPrefabs(registry);
    return registry;
}

Object& displayMusicButton(Scene& scene) {
    for (auto& o : scene.objects())
        if (auto* d = o->get<LevelDisplayParts>()) return *d->parts.controls.music;
    // Throwing makes the test fail with a clear reason, where a null result would have to be
    // checked by each caller.
    throw std::runtime_error("no level display");
}

TEST(MenuPrefabs, TheLevelsMusicButtonSwitchesTheLevelMusic) {
    test::TestGame t;
    buildLevel(parseLevelMap(test::mapText(kLevel), "l.tmj"), withMusic(), t.scene());
    Object& button = displayMusicButton(t.scene());
    ASSERT_NE(button.get<ackapamuzik>(), nullptr) << "the default variant";
    // The level gets ready and runs one frame before the press, so the button is pressed in a
    // running game.
    t.ready();
    t.step();
    button.get<Button>()->press();
    EXPECT_EQ(t.prefs.get("sarki"), 2);
    // The lookup by MusicButton finds the same behaviour that was found above as ackapamuzik, so
    // it works for a button whose variant isn't known.
    EXPECT_EQ(button.get<MusicButton>()->ses->volume, 0);
}

TEST(MenuPrefabs, TheMapNamesTheVariant) {
    test::TestGame t;
    buildLevel(parseLevelMap(test::mapText(kLevel, musicButtonProperty("m2ackapa")), "l.tmj"), withMusic(), t.scene());
    Object& button = displayMusicButton(t.scene());
    EXPECT_NE(button.get<m2ackapa>(), nullptr);
    EXPECT_EQ(button.get<ackapamuzik>(), nullptr);
}

TEST(MenuPrefabs, AnUnknownVariantRefusesTheLevel) {
    test::TestGame t;
    try {
        buildLevel(parseLevelMap(test::mapText(kLevel, musicButtonProperty("loud")), "l.tmj"), withMusic(), t.scene());
        // Reached when nothing was thrown. An exception of another type passes the catch below and
        // fails the test as well.
        FAIL() << "built the level";
    } catch (const LevelError& e) {
        EXPECT_NE(
            std::string(e.what()).find("\"muzikButonu\" expects ackapamuzik, m2ackapa, m3ackapa or ss, not \"loud\""),
            std::string::npos)
            << e.what();
    }
}

TEST(MenuPrefabs, ALevelWithoutMusicKeepsAButtonThatSwitchesNothing) {
    test::TestGame t;
    buildLevel(parseLevelMap(test::mapText(kLevel), "l.tmj"), withoutMusic(), t.scene());
    // The helper dereferences the display's music button, so this shows both that the button
    // object is still there and that it carries no switching behaviour.
    EXPECT_EQ(displayMusicButton(t.scene()).get<MusicButton>(), nullptr);
}

}  // namespace
}  // namespace sr
