/*
 * Runs the built game once for each row of a table of bad command lines and files, and compares
 * its exit code and output with what the row expects. The suite's set-up writes the fixtures into
 * one temporary folder before the first row runs. A row names that folder as @, which the test
 * replaces in both the arguments and the expected message before it starts the game under a
 * deadline.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/level_fixture.h"
#include "content/map_text.h"
#include "harness/run_game.h"
#include "platform/temp_folder.h"

namespace sr {
namespace {

// Every run gets a deadline: a hang shows up as the kill's exit code, not as a stuck suite.
test::GameRun runWithDeadline(const std::string& args) { return test::runGame(args, "timeout -s KILL 60 "); }

// A ground polygon of `n` points on a circle.
std::string hugePolygon(int n) {
    // With 100001 points on a radius of 1000, neighbours lie about 0.06 apart, so the six decimals
    // of to_string keep them distinct.
    std::string out = R"({"id":3,"type":"yer","x":100,"y":100,"polygon":[)";
    for (int i = 0; i < n; ++i) {
        const double a = 6.283185307179586 * i / n;
        out += (i ? "," : "") + std::string(R"({"x":)") + std::to_string(1000 * std::cos(a)) + R"(,"y":)" +
               std::to_string(1000 * std::sin(a)) + "}";
    }
    return out + "]}";
}

// One row of the table. The name also ends the test's name, so it must be unique and made of
// letters, digits and underscores, as googletest requires.
struct BadInput {
    const char* name;
    std::string args;  // "@" stands for the fixture folder
    int exitCode;
    std::string message;  // "@" stands for the fixture folder
};

// Googletest finds this by argument-dependent lookup and shows the row's name in failures, where
// it would otherwise dump the struct's bytes.
void PrintTo(const BadInput& bad, std::ostream* out) { *out << bad.name; }

// The search goes on behind the inserted path, so an @ within the folder's own name is left alone
// and cannot keep the loop going. With the folder /tmp/f, '@/a @/b' first becomes '/tmp/f/a @/b',
// and the search resumes at index 6.
std::string expand(std::string text, const std::string& folder) {
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + folder.size()))
        text.replace(at, 1, folder);
    return text;
}

class BadInputs : public ::testing::TestWithParam<BadInput> {
protected:
    static void SetUpTestSuite() {
        fixtures_ = new test::TempFolder;
        const test::TempFolder& f = *fixtures_;
        f.write("deep.tmj", test::nestedGroups(20000));
        f.write("huge-polygon.tmj", test::mapText(hugePolygon(100001)));
        f.write("empty.replay", "");
        // Object 5 names its own id in nokta1, which is what the MapTheCheckerRefuses row expects
        // to see reported.
        f.write("own-waypoint.tmj",
                test::mapText(
                    std::string(test::LevelFile::kGroundAndHacker) + "," + test::goalObject() +
                    R"(,{"id":5,"type":"cilgintestere","x":160,"y":96,"point":true,"properties":[)"
                    R"({"name":"nokta1","type":"object","value":5},{"name":"nokta2","type":"object","value":902}]})"));
        f.write("afile", "not a folder\n");
        ::mkfifo((f.path() / "pipe").c_str(), 0644);
        // resize_file needs an existing file, so an empty one is made first; 5 << 20 is 5 MiB,
        // above the limit of 4 MiB.
        std::ofstream(f.path() / "huge.tmj").close();
        std::filesystem::resize_file(f.path() / "huge.tmj", 5 << 20);  // sparse: nothing written
        // Here the preferences folder itself is a real folder, and it is the file inside it that
        // is a pipe.
        std::filesystem::create_directories(f.path() / "pipe-store");
        ::mkfifo((f.path() / "pipe-store" / "prefs.txt").c_str(), 0644);
    }
    static void TearDownTestSuite() {
        delete fixtures_;
        fixtures_ = nullptr;
    }
    // Static because googletest builds a new BadInputs for each row while the fixtures are made
    // once. Rows that use @/store therefore share one preferences folder.
    static test::TempFolder* fixtures_;
};

test::TempFolder* BadInputs::fixtures_ = nullptr;

// Each bad input gets its message and exit code (2 with the usage for a malformed command
// line, 1 for a file that cannot be read or written, 0 where the game starts anyway), and
// never a signal or a hang.
TEST_P(BadInputs, GetTheirMessageAndExitCode) {
    const std::string folder = fixtures_->path().string();
    const BadInput& bad = GetParam();
    const auto r = runWithDeadline(expand(bad.args, folder));
    EXPECT_EQ(r.exitCode, bad.exitCode) << r.output;
    EXPECT_NE(r.output.find(expand(bad.message, folder)), std::string::npos) << r.output;
    // Checked both ways: the usage must come with exit code 2 and must not come with any other.
    EXPECT_EQ(r.output.find("usage: sparkrun") != std::string::npos, bad.exitCode == 2) << r.output;
}

// The space at the end lets a row append its next flag directly.
const std::string kRun = "--headless --frames 2 --prefs @/store ";
const std::string kNotAFile =
    ": expected a level file, found something that is not a regular file (a folder, a pipe or a device)";

// /dev/zero never ends and a pipe with nobody at the other end blocks a plain open, so a careless
// read or write would hang where these rows expect a prompt refusal. The -0 rows are there because
// a number parser would take it as 0, which is in range for a level. ScreenshotInAMissingFolder
// leaves out --headless, since the two flags together are a usage error. StoreFileIsAPipe expects
// 0: the preferences file is reported and the game still runs.
INSTANTIATE_TEST_SUITE_P(
    Table, BadInputs,
    ::testing::Values(
        BadInput{"LevelMinusZero", "--headless --level -0", 2, "--level expects a scene index from 0 to 30, not '-0'"},
        BadInput{"FramesMinusZero", "--headless --frames -0", 2, "--frames expects a count of frames"},
        BadInput{"DeepGroupsMap", kRun + "--map @/deep.tmj", 1,
                 "@/deep.tmj: layer 'g': expected group layers nested at most 16 deep"},
        BadInput{"DeepGroupsChecked", "--check-levels @/deep.tmj", 1, "expected group layers nested at most 16 deep"},
        BadInput{"HugePolygonChecked", "--check-levels @/huge-polygon.tmj", 1,
                 "object 3: expected a polygon of at most 256 points, found 100001"},
        BadInput{
            "MapTheCheckerRefuses", kRun + "--map @/own-waypoint.tmj", 1,
            "@/own-waypoint.tmj: object 5: property 'nokta1' refers to the object itself; expected another object"},
        BadInput{"MapFromDevZero", kRun + "--map /dev/zero", 1, "/dev/zero" + kNotAFile},
        BadInput{"MapFromAPipe", kRun + "--map @/pipe", 1, "@/pipe" + kNotAFile},
        BadInput{"CheckedFromDevZero", "--check-levels /dev/zero", 1, "/dev/zero" + kNotAFile},
        BadInput{"HugeMap", kRun + "--map @/huge.tmj", 1,
                 "@/huge.tmj: expected a level file of at most 4 MiB, found a larger one"},
        BadInput{"ReplayFromDevZero", "--headless --replay /dev/zero --prefs @/store", 1,
                 "/dev/zero: expected a replay file, found something that is not a regular file"},
        BadInput{"RouteFromDevZero", "--headless --route /dev/zero --prefs @/store", 1,
                 "/dev/zero: expected a route file, found something that is not a regular file"},
        BadInput{"MissingReplay", "--headless --replay @/none.replay --prefs @/store", 1,
                 "@/none.replay: cannot read the file: No such file or directory"},
        BadInput{"EmptyReplay", "--headless --replay @/empty.replay --prefs @/store", 1,
                 "@/empty.replay:0: the file is empty"},
        BadInput{"MissingRoute", "--headless --route @/none.route --prefs @/store", 1,
                 "@/none.route: cannot read the file: No such file or directory"},
        BadInput{"RecordInAMissingFolder", kRun + "--record @/none/x.replay", 1,
                 "@/none/x.replay: cannot be written: No such file or directory"},
        BadInput{"RecordOntoAFolder", kRun + "--record @", 1, "@: cannot be written: Is a directory"},
        BadInput{"RecordUnderProc", kRun + "--record /proc/sparkrun/x.replay", 1,
                 "/proc/sparkrun/x.replay: cannot be written"},
        BadInput{"RecordIntoAPipeNobodyReads", kRun + "--record @/pipe", 1, "@/pipe: cannot be written"},
        BadInput{"TraceInAMissingFolder", kRun + "--trace @/none/t.txt", 1, "@/none/t.txt: cannot be written"},
        BadInput{"LogInAMissingFolder", kRun + "--log @/none/l.txt", 1, "@/none/l.txt: cannot be written"},
        BadInput{"ScreenshotInAMissingFolder", "--frames 2 --prefs @/store --screenshot @/none/s.png", 1,
                 "@/none/s.png: cannot be written"},
        BadInput{"TiledTypesInAMissingFolder", "--write-tiled-types @/none/types.json", 1,
                 "@/none/types.json: cannot be written: No such file or directory"},
        BadInput{"TiledTypesIntoAPipeNobodyReads", "--write-tiled-types @/pipe", 1, "@/pipe: cannot be written"},
        BadInput{"PrefsIsAFile", "--headless --frames 2 --prefs @/afile", 1,
                 "@/afile: expected a folder for the preferences, found a file"},
        BadInput{"PrefsIsDevNull", "--headless --frames 2 --prefs /dev/null", 1,
                 "/dev/null: expected a folder for the preferences, found a file"},
        BadInput{"PrefsUnderProc", "--headless --frames 2 --prefs /proc/sparkrun", 1,
                 "/proc/sparkrun: cannot create the folder for the preferences"},
        BadInput{"StoreFileIsAPipe", "--headless --frames 2 --prefs @/pipe-store", 0,
                 "@/pipe-store/prefs.txt: expected a preferences file, found something that is not a regular file"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace sr
