/*
 * Adds a fixed part that checks the music button's variant name while the level is built, then
 * binds the button in a wiring callback, where the published display and music can be looked up.
 */
#include "content/prefabs/menu_prefabs.h"

#include "content/prefabs/level_display.h"
#include "content/prefabs/music_button.h"
#include "platform/audio.h"

namespace sr {

void registerMenuPrefabs(PrefabRegistry& registry) {
    registry.addFixedPart([](LevelContext& ctx) {
        const std::string name = ctx.mapProperties().text("muzikButonu", "ackapamuzik");
        const auto kind = musicButtonKindNamed(name);
        if (!kind) ctx.fail("\"muzikButonu\" expects ackapamuzik, m2ackapa, m3ackapa or ss, not \"" + name + "\"");
        // The kind is captured by value, because the local is gone by the time the callback runs.
        ctx.wire([kind = *kind](const LevelLinks& links) {
            // A level without music (a test map) keeps a button that switches nothing.
            Object* music = links.findPart("music");
            AudioSource* source = music ? music->get<AudioSource>() : nullptr;
            if (source) addMusicButton(*levelDisplay(links).controls.music, *source, kind);
        });
    });
}

}  // namespace sr
