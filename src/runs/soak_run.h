#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>

namespace sr {

class Log;

struct SoakOptions {
    double seconds = 3600;  // of game time, at the headless frame delta
    std::uint64_t seed = 1;
    std::filesystem::path levelFolder;  // every .tmj in it is played: NN.tmj as scene NN, the rest as sandboxes
};

// Plays the main menu, every level file and every sandbox in turn, a stretch of 20 to 90
// seconds each, with a SoakMonkey at the controls, until `seconds` of game time have run.
// Stops at the first fault (a level file that does not build, an error in the log, a hacker
// whose position is not a number, objects piling up) and prints it with the seed and frame;
// a crash prints them too before the process dies. The same seed repeats the run exactly.
// Returns the process exit code: 0 when the whole run was clean, 1 at a fault.
int runSoak(const SoakOptions& options, Log& log, std::ostream& out);

}  // namespace sr
