#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "content/map_text.h"
#include "content/prefabs/game_prefabs.h"
#include "content/scenes/level_scenes.h"
#include "harness/test_game.h"

namespace sr::test {

// A level file NN.tmj written to a folder of its own, with ground from x 0 to 10 (top at
// y 1), the hacker standing at x 1 and the goal device at x 9, plus `objects`; built with the
// game's prefabs as scene NN.
class LevelFile {
public:
    static constexpr const char* kGroundAndHacker = R"({"id":901,"type":"yer","x":0,"y":288,"width":320,"height":32},)"
                                                    R"({"id":902,"type":"hacker","x":32,"y":288,"point":true})";

    explicit LevelFile(int sceneIndex, const std::string& objects = "", const std::string& properties = "")
        : folder_(std::filesystem::temp_directory_path() /
                  ("sparkrun-flow-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++))) {
        std::filesystem::create_directories(folder_);
        file_ = levelFile(folder_, sceneIndex);
        std::ofstream(file_) << mapText(
            std::string(kGroundAndHacker) + "," + goalObject(sceneIndex) + (objects.empty() ? "" : ",") + objects,
            properties);
    }
    ~LevelFile() { std::filesystem::remove_all(folder_); }
    const std::filesystem::path& folder() const { return folder_; }
    const std::filesystem::path& file() const { return file_; }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path folder_;
    std::filesystem::path file_;
};

// The game running one level file: TestGame opens `sceneIndex` built from it.
struct LevelGame {
    LevelFile file;
    LevelScenes levels{file.folder(), gamePrefabs()};
    TestGame t;

    explicit LevelGame(int sceneIndex, const std::string& objects = "", const std::string& properties = "")
        : file(sceneIndex, objects, properties), t(sceneIndex, [this](Scene& s) {
              if (s.index() > 0) levels.build(s);
          }) {}

    template <class T>
    T* find() {
        for (auto& o : t.scene().objects())
            if (T* c = o->get<T>()) return c;
        return nullptr;
    }
    Object* named(const std::string& name) { return test::named(t.scene(), name); }
};

}  // namespace sr::test
