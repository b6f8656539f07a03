/*
 * Turns route text into checked steps and plays them against a game, frame by frame. Parsing cuts
 * the text into lines, conditions and actions and throws at the first one it cannot read, so the
 * runner can rely on known subjects and at least one step. The runner keeps its place in next_,
 * and beforeFrame() lets go of the last taps, fires the steps that are ready, then looks for
 * reasons to give up. Time is counted in frames times frameDelta_, not by a clock. The trace reads
 * the same scene through the same lookups.
 */
#include "runs/route_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "platform/checked_files.h"
#include "platform/game.h"
#include "platform/physics.h"
#include "platform/replay.h"
#include "platform/ui.h"
#include "player/hacker_script.h"
#include "runs/run_report.h"

namespace sr {

namespace {

// Strips '\r' too, so a route saved with Windows line ends reads the same. Blank text gives an
// empty string.
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Keeps empty pieces, so "press A,,end" gives three and the middle one is then refused as an
// action. Text without the separator comes back as one piece.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size())
        out.push_back(trim(text.substr(from, at - from)));
    out.push_back(trim(text.substr(from)));
    return out;
}

// The whole text must be a finite number: "3s", "inf" and "1e999" are refused. out is overwritten
// even on failure.
bool decimal(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out);
}

// from_chars takes no leading '+' or space and reports overflow as an error. A minus sign passes
// for a signed T, which is why the level's range is checked separately.
template <class T>
bool whole(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// The last dot divides name from axis, so "a.b.x" means object "a.b". The name may not be empty:
// ".x" is unknown.
bool subjectKnown(const std::string& s) {
    if (s == "x" || s == "y" || s == "gold" || s == "kills" || s == "time") return true;
    const auto dot = s.rfind('.');
    return dot != std::string::npos && dot > 0 && (s.substr(dot) == ".x" || s.substr(dot) == ".y");
}

hacker_script* findHacker(Scene& scene) {
    for (auto& o : scene.objects())
        if (!o->destroyPending())
            if (auto* h = o->get<hacker_script>()) return h;
    return nullptr;
}

// With several active objects of one name, the first in scene order is taken.
Object* findObject(Scene& scene, const std::string& name) {
    for (auto& o : scene.objects())
        if (!o->destroyPending() && o->activeInHierarchy() && o->name == name) return o.get();
    return nullptr;
}

std::string format(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace

Route Route::parse(const std::string& text, const std::string& fileName) {
    Route route;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    auto fail = [&](const std::string& what) {
        throw std::runtime_error(fileName + ":" + std::to_string(lineNo) + ": " + what);
    };

    // The fixed forms are tried before the comparison, which is told by its word count alone. A
    // name with a space in it would therefore split into two words and not match.
    auto clause = [&](const std::string& c) {
        Condition out;
        const auto w = words(c);
        if (w.size() == 2 && w[0] == "after") {
            out.kind = Condition::Kind::After;
            if (!decimal(w[1], out.value) || out.value < 0) fail("expected 'after SECONDS' with seconds of 0 or more");
        } else if (w.size() == 1 && w[0] == "landed") {
            out.kind = Condition::Kind::Landed;
        } else if (w.size() == 1 && w[0] == "completed") {
            out.kind = Condition::Kind::Completed;
        } else if (w.size() == 2 && w[0] == "button") {
            out.kind = Condition::Kind::Button;
            out.name = w[1];
        } else if (w.size() == 3 || (w.size() == 5 && w[1] == "-")) {
            // The operator is the word before the last in both forms: "x >= 12" has it at 1,
            // "robo.x - x < 4" at 3, with robo.x as subject, x as minus and 4 as value.
            const std::size_t op = w.size() - 2;
            out.subject = w[0];
            if (w.size() == 5) out.minus = w[2];
            for (const std::string* s : {&out.subject, &out.minus})
                if (!s->empty() && !subjectKnown(*s))
                    fail("unknown '" + *s + "': expected x, y, gold, kills, time or OBJECT.x, OBJECT.y");
            if (w[op] == ">=")
                out.op = Condition::Op::AtLeast;
            else if (w[op] == "<=")
                out.op = Condition::Op::AtMost;
            else if (w[op] == ">")
                out.op = Condition::Op::Above;
            else if (w[op] == "<")
                out.op = Condition::Op::Below;
            else
                fail("expected a comparison >=, <=, > or <, found '" + w[op] + "'");
            if (!decimal(w[op + 1], out.value))
                fail("expected a number after '" + w[op] + "', found '" + w[op + 1] + "'");
        } else {
            fail(
                "expected a condition: 'x >= N' (or y, gold, kills, time, OBJECT.x, OBJECT.y, or the difference of "
                "two, "
                "'robo.x - x'), 'landed', 'completed', 'button NAME' or 'after SECONDS', found '" +
                c + "'");
        }
        return out;
    };

    auto action = [&](const std::string& a) {
        const auto w = words(a);
        if (w.size() == 1 && w[0] == "end") return Action{Action::Kind::End, {}};
        if (w.size() == 2 && w[0] == "press") return Action{Action::Kind::Press, w[1]};
        if (w.size() == 2 && w[0] == "release") return Action{Action::Kind::Release, w[1]};
        if (w.size() == 2 && w[0] == "tap") return Action{Action::Kind::Tap, w[1]};
        fail("expected an action: 'press BUTTON', 'release BUTTON', 'tap BUTTON' or 'end', found '" + a + "'");
        // Not reached, as fail() throws; it gives the lambda a value to return on this path.
        return Action{};
    };

    bool level = false;
    while (std::getline(in, raw)) {
        ++lineNo;
        // Everything from '#' on is dropped, so a line with just a comment counts as empty but
        // still moves lineNo.
        const std::string line = trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        const auto w = words(line);
        if (w[0] == "level" || w[0] == "seed") {
            if (!route.steps.empty()) fail("'" + w[0] + "' belongs before the first step");
            if (w[0] == "level") {
                if (w.size() != 2 || !whole(w[1], route.level) || route.level < 0 || route.level > 30)
                    fail("expected 'level N' with a scene index from 0 to 30");
                level = true;
            } else if (w.size() != 2 || !whole(w[1], route.seed)) {
                fail("expected 'seed N' with a whole number");
            }
            continue;
        }
        Step step{lineNo, line, {}, {}};
        std::string actions = line;
        // The first colon ends the condition. For "when x >= 3 and landed: tap A, end" that leaves
        // two conditions and two actions.
        if (w[0] == "when" || w[0] == "after") {
            // Without a colon the step only waits for its condition.
            const auto colon = line.find(':');
            std::string condition = trim(line.substr(0, colon));
            // Takes off the word "when" but leaves "after" in place, because clause() expects that
            // word in front of the seconds.
            if (w[0] == "when") condition = trim(condition.substr(4));
            if (condition.empty()) fail("expected a condition after 'when'");
            for (const std::string& c : split(condition, " and ")) step.conditions.push_back(clause(c));
            actions = colon == std::string::npos ? "" : trim(line.substr(colon + 1));
            if (colon != std::string::npos && actions.empty()) fail("expected at least one action after ':'");
        }
        // A line that starts with neither word is all actions and has no conditions, so it fires
        // as soon as its turn comes.
        if (!actions.empty())
            for (const std::string& a : split(actions, ",")) step.actions.push_back(action(a));
        route.steps.push_back(std::move(step));
    }
    // The level has to be given in the text; the struct's default does not stand in for it.
    if (!level) throw std::runtime_error(fileName + ": expected a 'level N' line before the steps");
    if (route.steps.empty()) throw std::runtime_error(fileName + ": expected at least one step");
    return route;
}

Route Route::load(const std::filesystem::path& file) {
    // Routes are written by hand and take a few KB; anything this large is not a route.
    constexpr std::size_t kMaxBytes = 1 << 20;
    return parse(readInputFile(file, kMaxBytes, "a route file"), file.string());
}

// frameDelta is the seconds one frame stands for. holds() divides by it, so it must be above 0.
RouteRunner::RouteRunner(Route route, std::string fileName, float frameDelta)
    : route_(std::move(route)), fileName_(std::move(fileName)), frameDelta_(frameDelta) {}

bool RouteRunner::holds(const Route::Condition& c, Game& game) const {
    using Kind = Route::Condition::Kind;
    // The number of the frame about to run, counted as fire() counts lastFired_, so their
    // difference is the frames between two steps.
    const std::uint64_t frame = game.frameCount() + 1;
    switch (c.kind) {
        // The 1e-6 absorbs rounding: with a delta of 0.02f, 0.1 / delta comes to about 5.0000001,
        // which would round up to 6 frames instead of 5. "after 0" holds in the same call as the
        // step before.
        case Kind::After:
            // Whole frames, so that "after 0.1" is the same number of frames on every run.
            return static_cast<double>(frame - lastFired_) >= std::ceil(c.value / frameDelta_ - 1e-6);
        case Kind::Landed: {
            hacker_script* hacker = findHacker(game.scene());
            return hacker && hacker->canJump();
        }
        case Kind::Button: return findButton(game.scene(), c.name) != nullptr;
        case Kind::Completed: return reportOf(game).outcome == "completed";
        case Kind::Compare: break;
    }
    std::optional<double> v = value(c.subject, game);
    if (v && !c.minus.empty()) {
        const std::optional<double> other = value(c.minus, game);
        v = other ? std::optional<double>(*v - *other) : std::nullopt;
    }
    // A subject that cannot be read makes the condition false, not an error, so the step waits
    // until the hacker or object appears.
    if (!v) return false;
    switch (c.op) {
        case Route::Condition::Op::AtLeast: return *v >= c.value;
        case Route::Condition::Op::AtMost: return *v <= c.value;
        case Route::Condition::Op::Above: return *v > c.value;
        case Route::Condition::Op::Below: return *v < c.value;
    }
    return false;
}

std::optional<double> RouteRunner::value(const std::string& subject, Game& game) const {
    if (subject == "time") return static_cast<double>(game.frameCount()) * frameDelta_;
    if (subject == "gold" || subject == "kills" || subject == "x" || subject == "y") {
        hacker_script* hacker = findHacker(game.scene());
        if (!hacker) return std::nullopt;
        if (subject == "gold") return hacker->kayitlialtin;
        if (subject == "kills") return hacker->oldurulenSayisi;
        const Vec3 p = hacker->object().position();
        return subject == "x" ? p.x : p.y;
    }
    // subjectKnown() let the name through at parsing, so a dot is there and the axis is x or y.
    const auto dot = subject.rfind('.');
    Object* o = findObject(game.scene(), subject.substr(0, dot));
    if (!o) return std::nullopt;
    return subject.substr(dot + 1) == "x" ? o->position().x : o->position().y;
}

// Carries out the actions in their written order. "end" does not cut the step short: actions after
// it still run. A missing button stops the step midway, with the earlier presses already made.
std::optional<std::string> RouteRunner::fire(const Route::Step& step, Game& game) {
    for (const Route::Action& a : step.actions) {
        if (a.kind == Route::Action::Kind::End) {
            ended_ = true;
            continue;
        }
        Button* b = findButton(game.scene(), a.button);
        if (!b)
            return where(step) + ": no button '" + a.button + "' on screen at frame " +
                   std::to_string(game.frameCount() + 1);
        if (a.kind == Route::Action::Kind::Release) {
            b->release();
        } else {
            b->press();
            // Stays down for the coming frame; the next beforeFrame() lets it go.
            if (a.kind == Route::Action::Kind::Tap) tapped_.push_back(a.button);
        }
    }
    lastFired_ = game.frameCount() + 1;
    return std::nullopt;
}

std::optional<std::string> RouteRunner::beforeFrame(Game& game) {
    // tapped_ is emptied before new steps fire, so a tap made in this call is kept for the next
    // one. Releasing first also lets the next step tap the same button as a new press. A button
    // that has left the screen is skipped.
    for (const std::string& name : std::exchange(tapped_, {}))
        if (Button* b = findButton(game.scene(), name)) b->release();

    // Several steps can fire in one call. An "after" with more than 0 seconds stops the chain,
    // since lastFired_ was just set to this frame. next_ moves on once the whole step has
    // succeeded.
    while (!ended_ && next_ < route_.steps.size()) {
        const Route::Step& step = route_.steps[next_];
        bool ready = true;
        for (const auto& c : step.conditions) ready = ready && holds(c, game);
        if (!ready) break;
        if (auto problem = fire(step, game)) return problem;
        ++next_;
    }
    // Comes before the checks below, so a death after the route's end is no failure.
    if (finished()) return std::nullopt;

    // next_ may already be past the end while a last tap is still held; the message then names the
    // last step.
    const Route::Step& waiting = route_.steps[std::min(next_, route_.steps.size() - 1)];
    if (hacker_script* h = findHacker(game.scene())) {
        const Vec3 p = h->object().position();
        const std::string at =
            " at frame " + std::to_string(game.frameCount()) + " (x " + format(p.x) + " y " + format(p.y) + ")";
        if (h->caught()) return where(waiting) + ": the hacker was caught" + at;
        if (h->can <= 0) return where(waiting) + ": the hacker died" + at;
    }
    // Measures the whole run, not the wait of this one step: with a delta of 0.02 it gives up
    // after about 30000 frames.
    if (static_cast<float>(game.frameCount()) * frameDelta_ > kLongestRun)
        return where(waiting) + ": still waiting after " + std::to_string(static_cast<int>(kLongestRun)) + " s";
    return std::nullopt;
}

// Collects names in order of first mention, without repeats: "robo.x - x" and "robo.y" together
// give just "robo". Subjects without a dot name no object.
std::vector<std::string> RouteRunner::namedObjects() const {
    std::vector<std::string> names;
    for (const Route::Step& step : route_.steps)
        for (const Route::Condition& c : step.conditions)
            for (const std::string* s : {&c.subject, &c.minus}) {
                const auto dot = s->rfind('.');
                if (dot == std::string::npos) continue;
                const std::string name = s->substr(0, dot);
                if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
            }
    return names;
}

// Gives for example "120 x 3.50 y 1.00 vx 4.00 vy 0.00 gold 2 kills 0 landed | robo 9.00 1.00".
// Without a hacker that part is left out, and so is an object not found, so the number of columns
// can change between lines.
std::string traceLine(Game& game, const std::vector<std::string>& objects) {
    std::string line = std::to_string(game.frameCount());
    if (hacker_script* h = findHacker(game.scene())) {
        const Vec3 p = h->object().position();
        const Body* body = h->object().get<Body>();
        const Vec2 v = body ? body->velocity() : Vec2{};
        line += " x " + format(p.x) + " y " + format(p.y) + " vx " + format(v.x) + " vy " + format(v.y) + " gold " +
                std::to_string(h->kayitlialtin) + " kills " + std::to_string(static_cast<int>(h->oldurulenSayisi)) +
                (h->canJump() ? " landed" : " air") + (h->can <= 0 ? " dead" : "");
    }
    for (const std::string& name : objects)
        if (Object* o = findObject(game.scene(), name))
            line += " | " + name + " " + format(o->position().x) + " " + format(o->position().y);
    return line;
}

// A tap in the last step needs one more beforeFrame() to be released before this turns true.
bool RouteRunner::finished() const { return (ended_ || next_ >= route_.steps.size()) && tapped_.empty(); }

std::string RouteRunner::where(const Route::Step& step) const {
    return fileName_ + ":" + std::to_string(step.line) + " (" + step.text + ")";
}

}  // namespace sr
