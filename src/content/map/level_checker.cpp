/*
 * Checks level files by building each in a short-lived scene and gathering the messages.
 * runLevelChecker chooses the files and prints the result, checkLevels shares one scratch game
 * among them, and checkOne reads and builds a single file. A level that is refused adds its
 * messages and the next file is still checked.
 */
#include "content/map/level_checker.h"

#include <algorithm>
#include <ostream>

#include "content/map/level_builder.h"
#include "content/map/level_error.h"
#include "content/map/tiled_reader.h"
#include "content/prefabs/game_prefabs.h"
#include "content/scenes/level_scenes.h"
#include "platform/game.h"
#include "platform/local/headless_device.h"
#include "platform/local/local_ads.h"

namespace sr {

namespace {

// A game of its own for building levels that never run: nothing reaches the player's store.
struct ScratchGame {
    ScratchGame() { log.setQuiet(true); }
    // Members are constructed in the order declared: the log must precede the device, which takes
    // it, and the game comes last because it takes all the others.
    Log log;
    PrefsStore prefs;
    HeadlessDevice device{log};
    LocalAds ads;
    Game game{GameServices{prefs, log, device, ads}, 1};
};

void checkOne(const std::filesystem::path& file, const PrefabRegistry& registry, ScratchGame& scratch,
              std::vector<std::string>& out) {
    LevelMap map;
    try {
        map = readLevelMap(file);
    } catch (const LevelError& e) {
        out.push_back(e.what());
        // Without a map there is nothing to build or to hold to the rules, so an unreadable file
        // gives just this one message.
        return;
    }
    Scene scene(scratch.game, sceneIndexForFile(file));
    const std::vector<std::string> problems = buildCheckedLevel(map, registry, scene);
    out.insert(out.end(), problems.begin(), problems.end());
}

}  // namespace

std::vector<std::filesystem::path> levelFilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception; runLevelChecker then reports that there are no level files.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".tmj") files.push_back(entry.path());
    // Directory order is unspecified, so sorting keeps the reports in the same order from run to
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> checkLevels(const std::vector<std::filesystem::path>& files, const PrefabRegistry& registry) {
    ScratchGame scratch;
    std::vector<std::string> problems;
    for (const auto& file : files) checkOne(file, registry, scratch, problems);
    return problems;
}

int runLevelChecker(const std::vector<std::string>& files, std::ostream& out) {
    std::vector<std::filesystem::path> paths(files.begin(), files.end());
    if (paths.empty()) paths = levelFilesIn(defaultLevelFolder());
    if (paths.empty()) {
        out << "check-levels: no level files in " << defaultLevelFolder().string() << "\n";
        return 1;
    }
    const auto problems = checkLevels(paths, gamePrefabs());
    for (const auto& p : problems) out << p << "\n";
    out << "check-levels: " << paths.size() << (paths.size() == 1 ? " level" : " levels") << " checked, "
        << problems.size() << (problems.size() == 1 ? " problem" : " problems") << "\n";
    // Becomes the exit status: three levels with one problem between them print "3 levels checked,
    // 1 problem" and return 1.
    return problems.empty() ? 0 : 1;
}

}  // namespace sr
