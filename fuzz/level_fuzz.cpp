// Any bytes as a level file: either the loader refuses it with its error (the reader's, the
// build's or the checker rules', as every load applies them), or the level builds and runs
// 120 frames headless.
#include <cstdint>
#include <string_view>

#include "content/map/level_builder.h"
#include "content/map/level_error.h"
#include "content/map/tiled_reader.h"
#include "content/prefabs/game_prefabs.h"
#include "harness/test_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const sr::PrefabRegistry registry = sr::gamePrefabs();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    sr::LevelMap map;
    try {
        map = sr::parseLevelMap(text, "fuzz.tmj");
    } catch (const sr::LevelError&) {
        return 0;
    }
    sr::test::TestGame t(1, [&](sr::Scene& scene) { sr::buildCheckedLevel(map, registry, scene); });
    t.step(120);
    return 0;
}
