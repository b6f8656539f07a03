#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sr {

class Button;
class Game;
class Scene;

// What a replay checks at intervals: where the hacker is and what it has.
struct ReplayProbe {
    float x = 0;
    float y = 0;
    int gold = 0;
    int kills = 0;
};

// A recorded run: the button presses and releases with the frame before which they happen,
// and check lines that playback compares. The text format is documented in docs/replays.md.
struct Replay {
    static constexpr int kFormatVersion = 1;

    struct Event {
        std::uint64_t frame;
        std::string button;
        bool press;
    };
    struct Check {
        std::uint64_t frame;
        ReplayProbe probe;
    };

    int level = 1;
    std::string levelHash;
    std::uint64_t seed = 1;
    // The run stops after this frame; without an end line, after the last event or check.
    std::optional<std::uint64_t> endFrame;
    float frameDelta = 1.0f / 62.0f;
    std::vector<Event> events;
    std::vector<Check> checks;

    // Throws std::runtime_error naming the file and line and what was expected.
    static Replay parse(const std::string& text, const std::string& fileName);
    static Replay load(const std::filesystem::path& file);
    std::string write() const;
    void save(const std::filesystem::path& file) const;
};

// Presses and releases the active scene's buttons by name as the replay says. Call
// beforeFrame() before each Game::frame(), and afterFrame() after it with the probe.
class ReplayPlayer {
public:
    explicit ReplayPlayer(Replay replay) : replay_(std::move(replay)) {}

    // Returns a divergence message when a named button is not on screen.
    std::optional<std::string> beforeFrame(Game& game);
    // Returns a divergence message when a check line disagrees with the probe.
    std::optional<std::string> afterFrame(Game& game, const ReplayProbe& probe);
    // True once every event and check is done and the end frame, if any, has run.
    bool finished(std::uint64_t framesRun) const;
    const Replay& replay() const { return replay_; }

private:
    Replay replay_;
    std::size_t nextEvent_ = 0;
    std::size_t nextCheck_ = 0;
};

// Probe values closer than this count as equal: check lines keep three decimals.
constexpr float kReplayPositionTolerance = 0.01f;

std::string fnv1aHex(const std::string& bytes);

// The first button of that name on an active object of the scene: one that is on screen.
Button* findButton(Scene& scene, const std::string& name);

}  // namespace sr
