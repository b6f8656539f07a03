#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/map_text.h"
#include "harness/run_game.h"

namespace sr {
namespace {

// A route recorded into a replay: the replay plays back to the same completion and stops at
// its end line; a route that cannot go on exits with 1 and names its line.
TEST(RouteRun, ARouteRecordsAReplayThatPlaysBackToTheSameEnd) {
    const std::string dir = ::testing::TempDir();
    const std::string map = dir + "route-level.tmj", route = dir + "walk.route", replay = dir + "walk.replay";
    std::ofstream(map) << test::mapText(R"({"id":1,"type":"yer","x":0,"y":288,"width":320,"height":32},)"
                                        R"({"id":2,"type":"hacker","x":32,"y":288,"point":true},)" +
                                        test::goalObject());
    // The device takes its map object's name, its type when unnamed; naming it puts it in the trace.
    std::ofstream(route) << "level 1\nwhen goal.x > 0: press right\nwhen completed: release right\nafter 1: end\n";

    const std::string trace = dir + "walk.trace";
    const auto recorded = test::runGame("--headless --map " + map + " --prefs " + dir + "route-rec --route " + route +
                                        " --record " + replay + " --trace " + trace);
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    const auto summary = recorded.output.find("summary: scene 1 outcome completed frames ");
    ASSERT_NE(summary, std::string::npos) << recorded.output;
    const std::string frames =
        recorded.output.substr(summary + 42, recorded.output.find(' ', summary + 42) - summary - 42);
    std::ifstream traced(trace);
    std::string first, line, last;
    std::getline(traced, first);
    for (int lines = 1; std::getline(traced, line); ++lines) last = line;
    EXPECT_EQ(first.rfind("1 x 1.00 y 2.50 vx 0.00 vy 0.00 gold 0 kills 0 landed | goal 9.00 2.25", 0), 0u) << first;
    EXPECT_EQ(last.rfind(frames + " x ", 0), 0u) << last << "\nrecorded " << frames << " frames";

    const auto again = test::runGame("--headless --map " + map + " --prefs " + dir + "route-again --replay " + replay);
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("summary: scene 1 outcome completed frames " + frames + " "), std::string::npos)
        << again.output << "\nrecorded " << frames << " frames";

    std::ofstream(route) << "level 1\npress left\nwhen x >= 5: release left\n";
    const auto stuck = test::runGame("--headless --map " + map + " --prefs " + dir + "route-stuck --route " + route);
    EXPECT_EQ(stuck.exitCode, 1) << stuck.output;
    EXPECT_NE(stuck.output.find("walk.route:3 (when x >= 5: release left): the hacker died"), std::string::npos)
        << stuck.output;
}

}  // namespace
}  // namespace sr
