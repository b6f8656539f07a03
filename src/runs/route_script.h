#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sr {

class Game;

// A route: the steps of a playthrough, written by hand. Each step waits for its condition
// and then presses or releases on-screen buttons by name; steps run strictly in order. A run
// driven by a route is recorded into a replay, which is what gets checked. The text format is
// documented in docs/replays.md.
struct Route {
    struct Condition {
        enum class Kind {
            Compare,    // SUBJECT OP NUMBER
            Landed,     // the hacker may jump
            Button,     // a button of that name is on screen
            Completed,  // the level's goal has been reached
            After,      // seconds since the previous step
        };
        enum class Op { AtLeast, AtMost, Above, Below };
        Kind kind = Kind::Compare;
        // Compare: "x", "y", "gold", "kills", "time" or "OBJECT.x", "OBJECT.y"; with `minus`
        // set, the difference of the two ("robo.x - x").
        std::string subject;
        std::string minus;
        Op op = Op::AtLeast;
        double value = 0;
        std::string name;  // Button
    };
    struct Action {
        enum class Kind { Press, Release, Tap, End };
        Kind kind;
        std::string button;
    };
    struct Step {
        int line;
        std::string text;                   // the step as written, for messages
        std::vector<Condition> conditions;  // all must hold; none fires at once
        std::vector<Action> actions;
    };

    int level = 1;
    std::uint64_t seed = 1;
    std::vector<Step> steps;

    // Throws std::runtime_error naming the file and line and what was expected.
    static Route parse(const std::string& text, const std::string& fileName);
    static Route load(const std::filesystem::path& file);
};

// Plays a route against a running game. Call beforeFrame() before each Game::frame(); the
// presses it makes reach the game's button observer like any other, so a recording takes
// them down.
class RouteRunner {
public:
    // Longest run a route may take, in seconds of frames: a route that waits longer is stuck.
    static constexpr float kLongestRun = 600;

    RouteRunner(Route route, std::string fileName, float frameDelta);

    // Fires every step whose turn it is and whose condition holds. Returns a message when the
    // route cannot go on: the hacker died or was caught before the route's end, a button is not
    // on screen, or the route has waited too long.
    std::optional<std::string> beforeFrame(Game& game);
    // True once the last step has fired (an `end` step, or simply the last one) and every tap
    // has been let go.
    bool finished() const;

    const Route& route() const { return route_; }
    // The scene objects the route's conditions name ("lift1" of "lift1.y"), in order.
    std::vector<std::string> namedObjects() const;

private:
    bool holds(const Route::Condition& c, Game& game) const;
    // Nothing when the subject cannot be read (no hacker, no object of that name).
    std::optional<double> value(const std::string& subject, Game& game) const;
    std::optional<std::string> fire(const Route::Step& step, Game& game);
    std::string where(const Route::Step& step) const;

    Route route_;
    std::string fileName_;
    float frameDelta_;
    std::size_t next_ = 0;
    std::uint64_t lastFired_ = 0;  // frame before which the previous step fired
    bool ended_ = false;
    std::vector<std::string> tapped_;  // released before the next frame
};

// One line of a run's trace: the hacker's centre, velocity, gold, kills and whether it may
// jump, then the position of each named object that is in the scene.
std::string traceLine(Game& game, const std::vector<std::string>& objects);

}  // namespace sr
