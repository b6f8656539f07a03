#include <gtest/gtest.h>

#include <unistd.h>
#include <fstream>
#include <set>
#include <string>

#include "content/map/level_checker.h"
#include "content/map/tiled_reader.h"
#include "content/map_text.h"
#include "content/prefabs/game_prefabs.h"
#include "content/scenes/level_scenes.h"
#include "harness/test_game.h"
#include "platform/assets/assets.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace sr {
namespace {

// The prefabs that no level file holds, in a map of their own.
std::string leftoverPrefabs() {
    return test::mapText(test::goalObject() + R"(,{"id":1,"type":"hacker","x":32,"y":288,"point":true},
        {"id":2,"type":"cloud","x":64,"y":96,"point":true},
        {"id":3,"type":"hareketli_yer","x":96,"y":288,"width":96,"height":32},
        {"id":4,"type":"yahareketliyer","x":192,"y":288,"width":64,"height":32},
        {"id":5,"type":"dusman_obje","x":256,"y":256,"width":32,"height":32})");
}

// Every sprite shown by the objects of every level file, in its own season, and by the
// prefabs no level holds, in each season, is in the shipped art: a missing one draws nothing,
// unnoticed. Each level runs for two seconds so that what the behaviours switch to on the way
// (the first frames of animations, the decorations) is seen as well. Every prefab type must
// appear somewhere here, so a new one cannot slip past.
TEST(PrefabArt, EverySpriteThePrefabsShowIsInTheArt) {
    const AssetLibrary assets = AssetLibrary::load(SPARKRUN_ASSETS_DIR);
    const PrefabRegistry registry = gamePrefabs();
    const auto leftovers =
        std::filesystem::temp_directory_path() / ("sparkrun-prefab-art-" + std::to_string(::getpid()) + ".tmj");
    std::ofstream(leftovers) << leftoverPrefabs();

    struct Run {
        std::filesystem::path file;
        int sceneIndex;
    };
    std::vector<Run> runs;
    for (const auto& file : levelFilesIn(defaultLevelFolder())) runs.push_back({file, sceneIndexForFile(file)});
    for (int sceneIndex : {1, 11, 21}) runs.push_back({leftovers, sceneIndex});

    std::set<std::string> built;
    std::map<std::string, std::string> shownBy;  // sprite -> the first level that shows it
    for (const Run& run : runs) {
        SCOPED_TRACE(run.file.filename().string() + " as scene " + std::to_string(run.sceneIndex));
        for (const MapObject& o : readLevelMap(run.file).objects) built.insert(o.type);
        LevelScenes levels(defaultLevelFolder(), registry);
        test::TestGame t(run.sceneIndex, [&](Scene& s) { levels.buildFrom(run.file, s); });
        ASSERT_FALSE(levels.takeFailure());
        const std::string where = run.file.filename().string() + " (scene " + std::to_string(run.sceneIndex) + ")";
        auto add = [&](const Sprite& s) {
            if (!s.empty()) shownBy.emplace(s.name, where);
        };
        for (int frame = 0; frame < 124; ++frame) {
            for (auto& o : t.scene().objects()) {
                if (auto* d = o->get<SpriteDrawer>()) add(d->sprite);
                if (auto* i = o->get<Image>()) add(i->sprite);
                if (auto* b = o->get<Button>()) add(b->image);
            }
            t.step();
        }
    }
    std::filesystem::remove(leftovers);

    for (const std::string& type : registry.types())
        EXPECT_TRUE(built.contains(type))
            << "no level file holds a \"" << type << "\": add one to a sandbox level or to leftoverPrefabs()";
    EXPECT_GT(shownBy.size(), 100u);
    for (const auto& [sprite, where] : shownBy)
        EXPECT_NE(assets.sprite(sprite), nullptr) << sprite << ", shown in " << where;
}

}  // namespace
}  // namespace sr
