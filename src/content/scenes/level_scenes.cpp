/*
 * Maps scene indices to level files and back, and builds a scene from its file. The level is read,
 * checked and built in one step; a LevelError on the way is logged and kept as text instead of
 * leaving the builder, and takeFailure hands it over afterwards.
 */
#include "content/scenes/level_scenes.h"

#include <cctype>
#include <cstdio>
#include <string_view>
#include <utility>

#include "content/map/level_builder.h"
#include "content/map/level_error.h"
#include "content/map/tiled_reader.h"
#include "platform/assets/asset_location.h"
#include "platform/game.h"

namespace sr {

std::filesystem::path defaultLevelFolder() { return assetsFolder() / "levels"; }

std::filesystem::path levelFile(const std::filesystem::path& folder, int sceneIndex) {
    char name[16];
    // Scene 7 becomes "07.tmj", the same two digits that twoDigitScene reads back.
    std::snprintf(name, sizeof name, "%02d.tmj", sceneIndex);
    return folder / name;
}

namespace {

// "NN" from 01 to 30, or 0.
int twoDigitScene(std::string_view digits) {
    // The casts matter because isdigit is undefined for negative char values.
    if (digits.size() != 2 || !std::isdigit(static_cast<unsigned char>(digits[0])) ||
        !std::isdigit(static_cast<unsigned char>(digits[1])))
        return 0;
    const int n = (digits[0] - '0') * 10 + (digits[1] - '0');
    return n >= 1 && n < Game::kSceneCount ? n : 0;
}

}  // namespace

int sceneIndexForFile(const std::filesystem::path& file) {
    if (file.extension() != ".tmj") return 1;
    const std::string stem = file.stem().string();
    // "07" gives 7 at once; "00" gives 0, which is no level, and falls through to the end.
    if (const int n = twoDigitScene(stem)) return n;
    // A sandbox that needs another season names its scene: "00-sandbox-scene20.tmj".
    constexpr std::string_view kSceneSuffix = "-scene";
    // For "00-sandbox-scene20" the last eight characters are "-scene20", whose digits give 20. The
    // stem must be longer than that tail, so a bare "-scene20" falls back to scene 1.
    if (stem.size() > kSceneSuffix.size() + 2) {
        const std::string_view tail = std::string_view(stem).substr(stem.size() - kSceneSuffix.size() - 2);
        if (tail.substr(0, kSceneSuffix.size()) == kSceneSuffix)
            if (const int n = twoDigitScene(tail.substr(kSceneSuffix.size()))) return n;
    }
    return 1;
}

LevelScenes::LevelScenes(std::filesystem::path folder, PrefabRegistry registry)
    : folder_(std::move(folder)), registry_(std::move(registry)) {}

void LevelScenes::build(Scene& scene) { buildFrom(levelFile(folder_, scene.index()), scene); }

void LevelScenes::buildFrom(const std::filesystem::path& file, Scene& scene) {
    // Problems from the checker are joined, one to a line, and thrown so that they end in the same
    // handler as a LevelError raised while reading or building.
    try {
        // A level the checker refuses never plays.
        const std::vector<std::string> problems = buildCheckedLevel(readLevelMap(file), registry_, scene);
        if (!problems.empty()) {
            std::string all = problems.front();
            for (std::size_t i = 1; i < problems.size(); ++i) all += "\n" + problems[i];
            throw LevelError(all);
        }
    } catch (const LevelError& e) {
        scene.game().log().error(e.what());
        // A later failure overwrites one that has not been taken yet.
        failure_ = e.what();
    }
}

// Taking the failure also clears it, so it is reported once.
std::optional<std::string> LevelScenes::takeFailure() { return std::exchange(failure_, std::nullopt); }

}  // namespace sr
