#pragma once
#include <cstdint>
#include <optional>

namespace sr {

class Game;
class LevelScenes;
class RunDriver;

// Runs the game without a window at a fixed frame delta and prints one summary line.
// Exit code 1 when a level file is broken or a replay diverged.
int runHeadless(RunDriver& driver, Game& game, LevelScenes& levels);

// The same run a frame at a time, for runs that pace it themselves (run_mix.h).
class HeadlessRun {
public:
    HeadlessRun(RunDriver& driver, Game& game, LevelScenes& levels);
    // Opens the first scene; false when its level file is broken.
    bool start();
    // Plays the next frame; false once the run is over.
    bool frame();
    // Ends the run, prints the summary line and gives the exit code.
    int finish();
    float delta() const { return delta_; }
    std::uint64_t framesRun() const { return run_; }

private:
    RunDriver& driver_;
    Game& game_;
    LevelScenes& levels_;
    float delta_;
    std::uint64_t run_ = 0;
    int code_ = 0;
    bool over_ = false;
    bool broken_ = false;
};

}  // namespace sr
