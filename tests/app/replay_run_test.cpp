/*
 * Plays replay files through the built game, headless and in a window, and expects exit code 0
 * when their check lines hold, and 1 with the frame named when one has been altered. A malformed
 * file must be refused with its line number.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "harness/run_game.h"

namespace sr {
namespace {

const std::string kSandbox = std::string(SPARKRUN_SOURCE_DIR) + "/assets/levels/00-sandbox.tmj";

std::string read(const std::string& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the sandbox headless in a fresh store; extra arguments follow.
test::GameRun sandbox(const std::string& name, const std::string& args) {
    // The name gives each run a store of its own, so that one run's saved state does not reach the
    // next.
    return test::runGame("--headless --map " + kSandbox + " --prefs " + ::testing::TempDir() + name + " " + args);
}

TEST(ReplayRun, ARecordedRunPlaysBackAndAChangedCheckIsReportedWithItsFrame) {
    const std::string dir = ::testing::TempDir();
    const std::string presses = dir + "presses.replay", recorded = dir + "recorded.replay",
                      tampered = dir + "tampered.replay";
    // Written by hand with an unknown hash and no check lines, so playing it warns that the level
    // has changed. The recording made from that run is what the second run plays, and it must
    // bring no warning.
    std::ofstream(presses) << "sparkrun-replay 1\nlevel 1\nlevel-hash unknown\nseed 1\ndelta 0.0161290318\n"
                              "10 right press\n70 jump press\n74 jump release\n150 right release\n200 end\n";

    const auto record = sandbox("rec", "--replay " + presses + " --record " + recorded);
    ASSERT_EQ(record.exitCode, 0) << record.output;
    EXPECT_NE(record.output.find("warning: the level file has changed"), std::string::npos) << record.output;
    const std::string text = read(recorded);
    EXPECT_NE(text.find("10 right press"), std::string::npos) << text;
    // Frame 124 is two seconds at 62 frames a second; the presses have no event there, so this
    // line comes from the recorder.
    EXPECT_NE(text.find("124 check"), std::string::npos) << text;

    const auto again = sandbox("again", "--replay " + recorded);
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(again.output.find("warning"), std::string::npos) << again.output;
    EXPECT_NE(again.output.find("summary: scene 1 outcome running frames 200"), std::string::npos) << again.output;

    std::string changed = text;
    const auto at = changed.find("124 check ");
    // A 9 is put in front of the first checked value, so that 1.5, say, would become 91.5 and
    // playback must diverge right there.
    changed.replace(at, std::string("124 check ").size(), "124 check 9");
    std::ofstream(tampered) << changed;
    const auto diverged = sandbox("tampered", "--replay " + tampered);
    EXPECT_EQ(diverged.exitCode, 1) << diverged.output;
    EXPECT_NE(diverged.output.find("diverged at frame 124"), std::string::npos) << diverged.output;
}

// The window's frame loop steps a replay by its own delta and stops at a divergence with
// exit code 1, as the headless run does.
TEST(ReplayRun, ARecordedRunKeepsToItsChecksInAWindow) {
    const std::string dir = ::testing::TempDir();
    // The dummy drivers let the window's code run on a machine with no display or sound.
    const std::string window = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software ";
    const std::string replay = std::string(SPARKRUN_SOURCE_DIR) + "/assets/replays/01.replay";
    // Level 1 opens with a tip only in a fresh store, as the replay was recorded.
    std::filesystem::remove_all(dir + "window-played");
    std::filesystem::remove_all(dir + "window-tampered");
    // 130 frames are enough to pass the check at frame 124, the one altered below.
    const auto played = test::runGame("--replay " + replay + " --frames 130 --prefs " + dir + "window-played", window);
    EXPECT_EQ(played.exitCode, 0) << played.output;

    std::string changed = read(replay);
    const auto at = changed.find("124 check ");
    // Without the line, replace would throw at npos.
    ASSERT_NE(at, std::string::npos);
    changed.replace(at, std::string("124 check ").size(), "124 check 9");
    const std::string tampered = dir + "window-tampered.replay";
    std::ofstream(tampered) << changed;
    const auto diverged =
        test::runGame("--replay " + tampered + " --frames 130 --prefs " + dir + "window-tampered", window);
    EXPECT_EQ(diverged.exitCode, 1) << diverged.output;
    EXPECT_NE(diverged.output.find("diverged at frame 124"), std::string::npos) << diverged.output;
}

TEST(ReplayRun, ABrokenReplayFileIsRefusedWithItsLine) {
    const std::string bad = ::testing::TempDir() + "bad.replay";
    // The second line has no number, hence the :2 in the message.
    std::ofstream(bad) << "sparkrun-replay 1\nlevel x\n";
    const auto r = test::runGame("--headless --replay " + bad);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("bad.replay:2: expected 'level N'"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace sr
