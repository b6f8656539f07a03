#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace sr {
namespace {

namespace fs = std::filesystem;

// The folders of src/ and what each may include besides itself: docs/architecture.md draws it.
std::map<std::string, std::set<std::string>> layerRules() {
    std::map<std::string, std::set<std::string>> sees{
        {"platform/store", {}},
        {"platform/assets", {}},
        {"platform", {"platform/store"}},
        {"platform/box2d", {"platform", "platform/store"}},
        {"platform/local", {"platform", "platform/store"}},
        {"platform/sdl", {"platform", "platform/store", "platform/assets", "platform/local"}},
        {"platform/web", {}},
    };
    // Game logic in tiers: a folder sees the face and the tiers below its own, not its peers.
    const std::vector<std::vector<std::string>> tiers{
        {"core"}, {"player", "camera", "menu"}, {"level", "hazards"}, {"enemies", "ending"}, {"bosses"}};
    std::set<std::string> below{"platform"};
    for (const auto& tier : tiers) {
        for (const auto& folder : tier) sees[folder] = below;
        below.insert(tier.begin(), tier.end());
    }
    // The kinds of content use one another freely; they are split by kind, not stacked.
    const std::vector<std::string> content{"content/map", "content/prefabs", "content/scenes", "content/art"};
    std::set<std::string> contentSees = below;
    contentSees.insert({"platform/local", "platform/assets"});
    contentSees.insert(content.begin(), content.end());
    for (const auto& folder : content) sees[folder] = contentSees;
    sees["runs"] = contentSees;
    std::set<std::string> everything;
    for (const auto& [folder, unused] : sees) everything.insert(folder);
    sees["app"] = everything;
    return sees;
}

// Libraries only some folders may see, by the first part of their include path.
const std::map<std::string, std::set<std::string>>& libraryRules() {
    static const std::map<std::string, std::set<std::string>> rules{
        // The assets find their installed folder from SDL's base path.
        {"SDL", {"platform/sdl", "platform/web", "platform/assets", "app"}},
        {"box2d", {"platform/box2d"}},
        // The store's folder sync asks the page to keep its files; the window and the device
        // ask it for the screen wake lock and the phone's vibration.
        {"emscripten", {"platform/web", "platform/store", "platform/sdl", "app"}},
    };
    return rules;
}

// Engine headers that are not part of its face, and the folders that may include them.
const std::map<std::string, std::set<std::string>>& internalHeaders() {
    static const std::map<std::string, std::set<std::string>> headers{
        {"platform/scene_passes.h", {"platform", "platform/box2d", "content/map"}},
    };
    return headers;
}

// The layer folder of a path under src/: its longest folder that is a layer, or "" for none.
std::string layerOf(const std::string& path, const std::map<std::string, std::set<std::string>>& rules) {
    std::string best;
    for (const auto& [folder, unused] : rules)
        if (path.rfind(folder + "/", 0) == 0 && path.find('/', folder.size() + 1) == std::string::npos &&
            folder.size() > best.size())
            best = folder;
    return best;
}

std::string libraryOf(const std::string& header) {
    for (const auto& [library, unused] : libraryRules())
        if (header.rfind(library, 0) == 0) return library;
    return "";
}

// What is wrong with the includes of `text`, the file at `path` under src/, one message a line
// naming the file and the line.
std::vector<std::string> includeProblems(const std::string& path, const std::string& text) {
    static const auto rules = layerRules();
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string> problems;
    const std::string layer = layerOf(path, rules);
    if (layer.empty()) return {"src/" + path + ": the folder is not a layer of the layering test"};
    const auto fail = [&](int line, const std::string& what) {
        problems.push_back("src/" + path + ":" + std::to_string(line) + ": " + what);
    };
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string header = m[2];
        if (m[1] == "<") {
            const std::string library = libraryOf(header);
            if (!library.empty() && !libraryRules().at(library).contains(layer))
                fail(number, layer + " may not see " + library + " (<" + header + ">)");
            continue;
        }
        const std::string target = layerOf(header, rules);
        if (target.empty()) {
            fail(number, "\"" + header + "\" is in no layer");
        } else if (target != layer && !rules.at(layer).contains(target)) {
            fail(number, layer + " may not include " + target + " (\"" + header + "\")");
        } else if (const auto internal = internalHeaders().find(header);
                   internal != internalHeaders().end() && !internal->second.contains(layer)) {
            fail(number, "\"" + header + "\" is the engine's own, not for " + layer);
        }
    }
    return problems;
}

struct IncludeCase {
    const char* path;
    const char* text;
    const char* problem;  // "" when the file is fine
};

class LayeringRules : public ::testing::TestWithParam<IncludeCase> {};

TEST_P(LayeringRules, NameTheFileLineAndRule) {
    const auto c = GetParam();
    const auto problems = includeProblems(c.path, c.text);
    if (std::string(c.problem).empty()) {
        EXPECT_TRUE(problems.empty()) << problems.front();
    } else {
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems.front(), c.problem);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Includes, LayeringRules,
    ::testing::Values(
        IncludeCase{"player/a.cpp", "#include \"player/a.h\"\n#include \"core/tags.h\"\n#include <vector>\n", ""},
        IncludeCase{"player/a.cpp", "#include <vector>\n\n#include \"content/prefabs/x.h\"\n",
                    "src/player/a.cpp:3: player may not include content/prefabs (\"content/prefabs/x.h\")"},
        IncludeCase{"player/a.cpp", "#include \"camera/fog.h\"\n",
                    "src/player/a.cpp:1: player may not include camera (\"camera/fog.h\")"},
        IncludeCase{"bosses/a.cpp", "#include \"camera/fog.h\"\n#include \"player/hacker_script.h\"\n", ""},
        IncludeCase{"core/a.h", "  #  include <SDL.h>\n", "src/core/a.h:1: core may not see SDL (<SDL.h>)"},
        IncludeCase{"platform/a.cpp", "#include <box2d/box2d.h>\n",
                    "src/platform/a.cpp:1: platform may not see box2d (<box2d/box2d.h>)"},
        IncludeCase{"platform/box2d/a.cpp", "#include <box2d/box2d.h>\n#include \"platform/scene_passes.h\"\n", ""},
        IncludeCase{"menu/a.cpp", "#include \"platform/sdl/window.h\"\n",
                    "src/menu/a.cpp:1: menu may not include platform/sdl (\"platform/sdl/window.h\")"},
        IncludeCase{"platform/a.cpp", "#include \"platform/sdl/window.h\"\n",
                    "src/platform/a.cpp:1: platform may not include platform/sdl (\"platform/sdl/window.h\")"},
        IncludeCase{"hazards/a.cpp", "#include \"platform/scene_passes.h\"\n",
                    "src/hazards/a.cpp:1: \"platform/scene_passes.h\" is the engine's own, not for hazards"},
        IncludeCase{"content/map/a.cpp", "#include \"platform/store/file_system.h\"\n",
                    "src/content/map/a.cpp:1: content/map may not include platform/store "
                    "(\"platform/store/file_system.h\")"},
        IncludeCase{"runs/a.cpp", "#include \"app/command_line.h\"\n",
                    "src/runs/a.cpp:1: runs may not include app (\"app/command_line.h\")"},
        IncludeCase{"content/art/a.h", "#include \"content/a.h\"\n",
                    "src/content/art/a.h:1: \"content/a.h\" is in no layer"},
        IncludeCase{"content/a.h", "", "src/content/a.h: the folder is not a layer of the layering test"},
        IncludeCase{"app/main.cpp",
                    "#include <SDL.h>\n#include \"runs/soak_run.h\"\n#include \"platform/sdl/window.h\"\n", ""}));

TEST(Layering, EveryFileUnderSrcIncludesOnlyWhatItsLayerMaySee) {
    const fs::path src = fs::path(SPARKRUN_SOURCE_DIR) / "src";
    std::vector<std::string> problems;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const auto found = includeProblems(fs::relative(entry.path(), src).generic_string(), text.str());
        problems.insert(problems.end(), found.begin(), found.end());
        ++files;
    }
    EXPECT_GT(files, 300);
    std::sort(problems.begin(), problems.end());
    std::string all;
    for (const auto& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
}

}  // namespace
}  // namespace sr
