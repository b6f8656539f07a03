// Any bytes as a level file: either the loader refuses it with its error, or the level builds
// and runs 120 frames headless.
#include <cstdint>
#include <string_view>

#include "content/game_prefabs.h"
#include "content/level_builder.h"
#include "content/level_error.h"
#include "content/tiled_reader.h"
#include "platform/game.h"
#include "platform/headless_device.h"
#include "platform/local_ads.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const sr::PrefabRegistry registry = sr::gamePrefabs();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    sr::LevelMap map;
    try {
        map = sr::parseLevelMap(text, "fuzz.tmj");
    } catch (const sr::LevelError&) {
        return 0;
    }
    sr::Log log;
    log.setQuiet(true);
    sr::PrefsStore prefs;
    sr::HeadlessDevice device(log);
    sr::LocalAds ads;
    sr::Game game(sr::GameServices{prefs, log, device, ads}, 1);
    game.setSceneBuilder([&](sr::Scene& scene) {
        try {
            sr::buildLevel(map, registry, scene);
        } catch (const sr::LevelError&) {
        }
    });
    game.openScene(1);
    for (int i = 0; i < 120; ++i) game.frame(1.0f / 62.0f);
    return 0;
}
