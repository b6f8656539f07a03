/*
 * Turns the argument list into a CommandLine in two stages. One pass matches each argument against
 * the known options and takes the next argument as its value where one is needed; then
 * combinations that contradict each other are refused, whatever order they were given in. The
 * first problem ends the parse with no result and its text in `error`. Optional numbers stay empty
 * and paths stay empty strings unless given, so the later checks can tell an absent option from
 * one given its default.
 */
#include "app/command_line.h"

#include <charconv>
#include <type_traits>

namespace sr {

namespace {

// Digits only for whole numbers: no sign, so that "-0" is not a count or an index.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    if constexpr (std::is_integral_v<T>)
        if (!text.empty() && text[0] == '-') return false;
    // from_chars skips no spaces and takes no plus sign. The end check refuses leftovers: "12x"
    // reads 12 but stops at the x. Empty text and a number too large for T come back as an error
    // code. `out` may already hold the 12 of "12x", so use it only after a true result.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

// The options and ranges are written out by hand here, so a change in parseCommandLine needs the
// same change in this text.
const char* usageText() {
    return "usage: sparkrun [options]\n"
           "  --level N           start at scene N (0 the main menu, 1 to 30 the levels)\n"
           "  --headless          no window and no audio device; fixed frame delta of 1/62 s\n"
           "  --fixed-delta       in a window too, step time by the fixed frame delta of 1/62 s\n"
           "  --frames N          stop after N frames\n"
           "  --seed N            seed of the random generator (default 1)\n"
           "  --map FILE          play a level file (NN.tmj and *-sceneNN.tmj play as scene NN, any other as scene 1)\n"
           "  --prefs DIR         keep the preferences store in DIR instead of the player's own\n"
           "  --record FILE       write the button presses and releases to FILE\n"
           "  --replay FILE       play back a recorded FILE, checking it as it goes\n"
           "  --route FILE        play the route script FILE (record it with --record)\n"
           "  --trace FILE        write where the hacker and the route's objects are after every frame\n"
           "  --screenshot FILE   save the last frame as PNG (the run goes as fast as it can)\n"
           "  --log FILE          also write the diagnostic log to FILE\n"
           "  --mix FILE          play headless and write the sound mix to FILE (WAV, through the game's mixer)\n"
           "  --check-levels [FILES]  check the given level files (default: all) and exit\n"
           "  --write-tiled-types FILE  write Tiled's object types (every prefab and its properties) to FILE and exit\n"
           "  --soak SECONDS      play every level headless with random input for SECONDS of game time\n"
           "  --help              this text\n";
}

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Bound before value() moves `i`, so the messages below still name the option and not its
        // value.
        const std::string& a = args[i];
        // Moves `i` onto the value, so the loop's own step goes on to the next option. The value
        // is taken whatever it looks like, so a path may begin with dashes. On null the reason is
        // already in `error`.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--fixed-delta") {
            cl.fixedDelta = true;
        } else if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--frames") {
            const std::string* v = value("a frame count");
            long long n = 0;
            if (!v) return std::nullopt;
            // 0 is a valid count: the run is over before its first frame.
            if (!parseNumber(*v, n) || n < 0) {
                error = "--frames expects a count of frames of 0 or more, not '" + *v + "'";
                return std::nullopt;
            }
            cl.frames = n;
        } else if (a == "--level") {
            const std::string* v = value("a scene index");
            if (!v) return std::nullopt;
            int level = -1;
            if (!parseNumber(*v, level) || level < 0 || level > 30) {
                error = "--level expects a scene index from 0 to 30, not '" + *v + "'";
                return std::nullopt;
            }
            cl.level = level;
        } else if (a == "--seed") {
            const std::string* v = value("a number");
            if (!v) return std::nullopt;
            // The full unsigned 64-bit range is accepted: 18446744073709551615 passes, one more
            // overflows and is refused.
            std::uint64_t seed = 0;
            if (!parseNumber(*v, seed)) {
                error = "--seed expects a whole number of 0 or more, not '" + *v + "'";
                return std::nullopt;
            }
            cl.seed = seed;
        } else if (a == "--prefs" || a == "--map" || a == "--record" || a == "--replay" || a == "--route" ||
                   a == "--trace" || a == "--screenshot" || a == "--log" || a == "--mix") {
            const std::string* v = value(a == "--prefs" ? "a folder" : "a file");
            if (!v) return std::nullopt;
            // An empty path is how CommandLine says "not given", so accepting one would silently
            // drop the option.
            if (v->empty()) {
                error = a + " expects a non-empty path";
                return std::nullopt;
            }
            // The last arm takes whatever is left, here --screenshot. A new option added to the
            // condition above but not to this chain would land in screenshotFile. A repeated
            // option overwrites the earlier path.
            std::string& target = a == "--prefs"    ? cl.prefsDir
                                  : a == "--map"    ? cl.mapFile
                                  : a == "--record" ? cl.recordFile
                                  : a == "--replay" ? cl.replayFile
                                  : a == "--route"  ? cl.routeFile
                                  : a == "--trace"  ? cl.traceFile
                                  : a == "--log"    ? cl.logFile
                                  : a == "--mix"    ? cl.mixFile
                                                    : cl.screenshotFile;
            target = *v;
        } else if (a == "--soak") {
            const std::string* v = value("a number of seconds");
            if (!v) return std::nullopt;
            double seconds = 0;
            // Written as !(seconds > 0) so that "nan", which from_chars can read, is refused too.
            // "-5" gets through parseNumber, as its sign check covers whole numbers only, and
            // fails here. The upper bound stops "inf".
            if (!parseNumber(*v, seconds) || !(seconds > 0) || seconds > 1e7) {
                error = "--soak expects seconds of game time above 0, not '" + *v + "'";
                return std::nullopt;
            }
            cl.soakSeconds = seconds;
        } else if (a == "--write-tiled-types") {
            const std::string* v = value("a file");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = a + " expects a non-empty path";
                return std::nullopt;
            }
            cl.tiledTypesFile = *v;
        } else if (a == "--check-levels") {
            // Takes arguments up to the next one that begins with two dashes: "--check-levels
            // a.tmj b.tmj --log x" collects two files and leaves --log to the outer loop. With
            // none the list stays empty.
            cl.checkLevels = true;
            while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) cl.checkFiles.push_back(args[++i]);
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // Must come before the screenshot check, so that --mix with --screenshot is refused like
    // --headless with --screenshot.
    if (!cl.mixFile.empty()) cl.headless = true;
    if (cl.headless && !cl.screenshotFile.empty()) {
        error = "--screenshot needs a window (SDL_VIDEODRIVER=dummy gives one that is never shown)";
        return std::nullopt;
    }
    // Tests whether --level was given, not its value, so --level 0 is refused here as well.
    if (!cl.mapFile.empty() && cl.level) {
        error = "--map takes its scene from the file's name; drop --level";
        return std::nullopt;
    }
    // --map stays allowed beside a replay; RunDriver then checks that the file plays as the
    // recorded scene.
    if (!cl.replayFile.empty() && (cl.level || cl.seed)) {
        error = "--replay takes its level and seed from the replay file; drop --level and --seed";
        return std::nullopt;
    }
    if (!cl.routeFile.empty() && (!cl.replayFile.empty() || cl.level || cl.seed)) {
        error = "--route takes its level and seed from the route file; drop --replay, --level and --seed";
        return std::nullopt;
    }
    if (cl.soakSeconds &&
        (cl.level || cl.frames || !cl.mapFile.empty() || !cl.recordFile.empty() || !cl.replayFile.empty() ||
         !cl.screenshotFile.empty() || !cl.prefsDir.empty() || !cl.routeFile.empty() || !cl.mixFile.empty())) {
        error = "--soak plays every level from a fresh store in memory; it takes only --seed and --log";
        return std::nullopt;
    }
    return cl;
}

}  // namespace sr
