/*
 * Reads and writes a line-based recording of button events and state checks, and plays it back
 * against a running game. parse() builds the two lists in frame order and write() merges them back
 * into text. ReplayPlayer walks each list with a cursor that only moves forward: beforeFrame()
 * presses or releases the buttons due in the coming frame, and afterFrame() compares the state it
 * is given with the recorded one, so they belong on either side of each frame. Both return a
 * message at the first mismatch and nothing otherwise.
 */
#include "platform/replay.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/checked_files.h"
#include "platform/game.h"
#include "platform/ui.h"

namespace sr {

namespace {

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The whole word must be consumed, so "12x" fails. An unsigned target also refuses "-1", which
// keeps frame numbers and the like from wrapping.
template <class T>
bool number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool decimal(const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    // strtof also accepts "inf" and "nan" and turns an overflow into infinity; isfinite refuses
    // all three.
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out);
}

std::string format(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

}  // namespace

// Returns the first match in scene order, or null. Objects waiting to be destroyed are skipped, as
// they are still in the list and could hold the same name.
Button* findButton(Scene& scene, const std::string& name) {
    for (auto& o : scene.objects()) {
        if (o->destroyPending() || !o->activeInHierarchy()) continue;
        for (Button* b : o->getAll<Button>())
            if (b->name == name) return b;
    }
    return nullptr;
}

std::string fnv1aHex(const std::string& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    // Unsigned, so bytes from 0x80 up are not sign-extended before the xor.
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

Replay Replay::parse(const std::string& text, const std::string& fileName) {
    Replay r;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    // Holds lineNo by reference and so names the line being read. It always throws, and the code
    // after each call relies on that.
    auto fail = [&](const std::string& what) {
        throw std::runtime_error(fileName + ":" + std::to_string(lineNo) + ": " + what);
    };
    bool header = false, level = false, hash = false, seed = false, delta = false;
    std::uint64_t lastFrame = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto w = words(line);
        // Blank lines and comments are allowed even before the header. The empty test must come
        // first, as w[0] does not exist on a blank line.
        if (w.empty() || w[0][0] == '#') continue;
        if (!header) {
            int version = 0;
            if (w.size() != 2 || w[0] != "sparkrun-replay" || !number(w[1], version))
                fail("expected the header 'sparkrun-replay " + std::to_string(kFormatVersion) + "'");
            if (version != kFormatVersion)
                fail("replay format " + w[1] + " is not supported (expected " + std::to_string(kFormatVersion) + ")");
            header = true;
            continue;
        }
        if (w[0] == "level") {
            // The value is stored before its range is checked; that is harmless because a failure
            // throws and `r` is discarded.
            if (w.size() != 2 || !number(w[1], r.level) || r.level < 0 || r.level > 30)
                fail("expected 'level N' with a scene index from 0 to 30");
            level = true;
        } else if (w[0] == "level-hash") {
            if (w.size() != 2) fail("expected 'level-hash HEX'");
            r.levelHash = w[1];
            hash = true;
        } else if (w[0] == "seed") {
            if (w.size() != 2 || !number(w[1], r.seed)) fail("expected 'seed N' with a whole number");
            seed = true;
        } else if (w[0] == "delta") {
            if (w.size() != 2 || !decimal(w[1], r.frameDelta) || r.frameDelta <= 0)
                fail("expected 'delta SECONDS' above 0");
            delta = true;
        } else {
            std::uint64_t frame = 0;
            if (!number(w[0], frame)) fail("expected a frame number, 'level-hash', 'seed' or 'delta'");
            // Equal frames are allowed, so a press and a release can share one. Order matters
            // because the player stops at the first entry beyond the current frame.
            if (frame < lastFrame) fail("frame numbers must not go backwards");
            lastFrame = frame;
            if (w.size() == 2 && w[1] == "end") {
                r.endFrame = frame;
            } else if (w.size() == 3 && (w[2] == "press" || w[2] == "release")) {
                // The word count tells the forms apart: "12 check press" has three words and is an
                // event for a button named check. Names cannot contain spaces, since the line is
                // split on them.
                r.events.push_back({frame, w[1], w[2] == "press"});
            } else if (w.size() == 6 && w[1] == "check") {
                Check c{frame, {}};
                if (!decimal(w[2], c.probe.x) || !decimal(w[3], c.probe.y) || !number(w[4], c.probe.gold) ||
                    !number(w[5], c.probe.kills))
                    fail("expected 'FRAME check X Y GOLD KILLS'");
                r.checks.push_back(c);
            } else {
                fail("expected 'FRAME BUTTON press|release', 'FRAME check X Y GOLD KILLS' or 'FRAME end'");
            }
        }
    }
    if (!header) fail("the file is empty; expected the header 'sparkrun-replay 1'");
    // These lines may stand in any order after the first header line, so their presence can be
    // judged only at the end.
    if (!level || !hash || !seed || !delta) fail("the header needs 'level', 'level-hash', 'seed' and 'delta' lines");
    return r;
}

Replay Replay::load(const std::filesystem::path& file) {
    // A recording of a whole playthrough takes a few KB; anything this large is not a replay.
    constexpr std::size_t kMaxBytes = 16 << 20;
    return parse(readInputFile(file, kMaxBytes, "a replay file"), file.string());
}

std::string Replay::write() const {
    std::ostringstream out;
    char delta[32];
    // Nine significant digits bring back the exact float: 1/60 is written as 0.0166666675, where
    // format() would give 0.017.
    std::snprintf(delta, sizeof delta, "%.9g", frameDelta);
    out << "sparkrun-replay " << kFormatVersion << "\nlevel " << level << "\nlevel-hash " << levelHash << "\nseed "
        << seed << "\ndelta " << delta << "\n";
    std::size_t e = 0, c = 0;
    while (e < events.size() || c < checks.size()) {
        // On a tie the event goes first, matching playback, where buttons act before the frame and
        // checks follow it. The merged order is right only if each list is sorted by frame.
        if (c >= checks.size() || (e < events.size() && events[e].frame <= checks[c].frame)) {
            out << events[e].frame << ' ' << events[e].button << (events[e].press ? " press\n" : " release\n");
            ++e;
        } else {
            const auto& p = checks[c].probe;
            out << checks[c].frame << " check " << format(p.x) << ' ' << format(p.y) << ' ' << p.gold << ' ' << p.kills
                << '\n';
            ++c;
        }
    }
    if (endFrame) out << *endFrame << " end\n";
    return out.str();
}

void Replay::save(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << write();
    // Covers a failed open too, since writing to an unopened stream sets its error state.
    if (!out) throw std::runtime_error(file.string() + ": cannot be written");
}

std::optional<std::string> ReplayPlayer::beforeFrame(Game& game) {
    // The number of the frame about to run. Before the first frame the count is 0, so events
    // marked 0 and 1 are both applied.
    const std::uint64_t frame = game.frameCount() + 1;
    while (nextEvent_ < replay_.events.size() && replay_.events[nextEvent_].frame <= frame) {
        const auto& e = replay_.events[nextEvent_++];
        // Looked up for each event, as an earlier press may have changed which buttons are active.
        Button* b = findButton(game.scene(), e.button);
        if (!b) return "diverged at frame " + std::to_string(frame) + ": no button '" + e.button + "' on screen";
        if (e.press)
            b->press();
        else
            b->release();
    }
    return std::nullopt;
}

std::optional<std::string> ReplayPlayer::afterFrame(Game& game, const ReplayProbe& probe) {
    const std::uint64_t frame = game.frameCount();
    while (nextCheck_ < replay_.checks.size() && replay_.checks[nextCheck_].frame <= frame) {
        const auto& c = replay_.checks[nextCheck_++];
        const auto& want = c.probe;
        // Positions get a tolerance because the text keeps only three decimals; gold and kills are
        // whole numbers and must match exactly.
        if (std::fabs(want.x - probe.x) > kReplayPositionTolerance ||
            std::fabs(want.y - probe.y) > kReplayPositionTolerance || want.gold != probe.gold ||
            want.kills != probe.kills)
            return "diverged at frame " + std::to_string(c.frame) + ": expected x " + format(want.x) + " y " +
                   format(want.y) + " gold " + std::to_string(want.gold) + " kills " + std::to_string(want.kills) +
                   ", got x " + format(probe.x) + " y " + format(probe.y) + " gold " + std::to_string(probe.gold) +
                   " kills " + std::to_string(probe.kills);
    }
    return std::nullopt;
}

// Without an end frame the replay is over once both lists are used up. With the last check at 90
// and the end at 120, it is unfinished after 100 frames and finished after 120.
bool ReplayPlayer::finished(std::uint64_t framesRun) const {
    if (nextEvent_ < replay_.events.size() || nextCheck_ < replay_.checks.size()) return false;
    return !replay_.endFrame || framesRun >= *replay_.endFrame;
}

}  // namespace sr
