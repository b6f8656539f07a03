/*
 * Runs the built game on command lines it must refuse with the usage and exit code 2, and on one
 * short headless run that must end with its summary.
 */
#include <gtest/gtest.h>

#include "harness/run_game.h"

namespace sr {
namespace {

TEST(CommandLine, BadFlagsGiveUsageAndExitCodeTwo) {
    // Level 31 is one past the last scene, and several later rows pair flags that may not be
    // combined.
    for (const char* args :
         {"--bogus", "--frames", "--frames -3", "--frames ten", "--level 31", "--level x", "--seed -1", "--prefs",
          "--replay r --level 2", "--map m --level 2", "--route r --level 2", "--route r --replay q",
          "--route r --seed 3", "--headless --screenshot x.png", "--write-tiled-types"}) {
        const auto r = test::runGame(args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_NE(r.output.find("usage: sparkrun"), std::string::npos) << args;
    }
}

TEST(CommandLine, HeadlessRunPrintsOneSummaryLine) {
    const std::string prefs = ::testing::TempDir() + "cli-prefs";
    const auto r = test::runGame("--headless --frames 5 --prefs " + prefs);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("summary: scene 0 outcome running frames 5"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace sr
