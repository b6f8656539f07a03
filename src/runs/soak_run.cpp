/*
 * Drives one headless game frame by frame, opening the next stage from a round-robin list when the
 * current one's time is up or the game has asked to quit. Each pass notes the coming frame and
 * scene in atomics, lets the monkey act, steps the game and then looks for faults. A fault found
 * here leaves runSoak through fail; a crash goes through the handlers that LastWords installs,
 * which read only the atomics. The folder and the seed decide the stages and their lengths, so the
 * printed command can repeat the run.
 */
#include "runs/soak_run.h"

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "content/prefabs/game_prefabs.h"
#include "content/scenes/game_scenes.h"
#include "content/scenes/level_scenes.h"
#include "platform/game.h"
#include "platform/local/headless_device.h"
#include "platform/local/local_ads.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "runs/run_report.h"
#include "runs/soak_monkey.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace sr {

namespace {

constexpr float kFrameDelta = 1.0f / 62.0f;
// Seconds of game time; at 62 frames a second a stage lasts about 1240 to 5580 frames.
constexpr float kShortestStage = 20, kLongestStage = 90;
constexpr std::size_t kMostObjects = 50000;
constexpr std::uint64_t kCheckEvery = 62;

// One stretch of the soak: a scene index, and the file it is built from when that is not the
// scene's own (a sandbox).
struct Stage {
    int scene = 0;
    std::filesystem::path map;
    std::string name;
};

std::vector<Stage> stagesIn(const std::filesystem::path& folder) {
    std::vector<Stage> stages{{0, {}, "main menu"}};
    // A directory iterator gives files in no fixed order; the set sorts them by path, so the same
    // folder yields the same stages in the same order.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".tmj") files.insert(entry.path());
    for (const auto& file : files) {
        const int scene = sceneIndexForFile(file);
        // Only a file that is not the scene's own is kept as a path, which startStage hands to
        // gameScenes.
        const bool own = levelFile(folder, scene).filename() == file.filename();
        stages.push_back({scene, own ? std::filesystem::path{} : file, file.filename().string()});
    }
    return stages;
}

// --- Last words: what a crash prints before the process dies. ---
std::atomic<std::uint64_t> gFrame{0};
std::atomic<std::uint64_t> gSeed{0};
std::atomic<int> gScene{0};
std::atomic<bool> gSpoken{false};
// A signal handler can interrupt the main loop halfway through a store, and a lock held there
// would never be released.
static_assert(std::atomic<std::uint64_t>::is_always_lock_free);

void append(char*& at, const char* text) {
    while (*text) *at++ = *text++;
}
void append(char*& at, std::uint64_t n) {
    // The largest 64-bit number has 20 digits, so 24 are enough. Digits come out last first and
    // are copied back in reverse: 305 is stored as 5, 0, 3. The do-while makes 0 print as one
    // digit.
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n);
    while (count) *at++ = digits[--count];
}

// Only what is safe inside a signal handler.
void sayLastWords() {
    // A sanitizer's death callback can be followed by SIGABRT, which leads here again; only the
    // first call prints.
    if (gSpoken.exchange(true)) return;
    // The fixed words take 82 characters and the five numbers at most 20 each, 182 in all; append
    // relies on there being room.
    char text[256];
    char* at = text;
    const std::uint64_t frame = gFrame.load();
    append(at, "soak: died at frame ");
    append(at, frame);
    append(at, " (scene ");
    append(at, static_cast<std::uint64_t>(gScene.load()));
    append(at, ") of seed ");
    append(at, gSeed.load());
    append(at, "; to see it again: sparkrun --soak ");
    // Whole seconds rounded down, plus two, so that the repeat runs past the fault: frame 6200
    // gives 102 s, or some 6324 frames.
    append(at, frame / 62 + 2);
    append(at, " --seed ");
    append(at, gSeed.load());
    append(at, "\n");
    [[maybe_unused]] const auto written = write(STDERR_FILENO, text, static_cast<std::size_t>(at - text));
}

extern "C" void onFatalSignal(int signal) {
    sayLastWords();
    // With the default action back, raising the signal again ends the process with that signal's
    // own status instead of coming back here.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The sanitizers report faults themselves and then abort; elsewhere the faults' own signals
// are caught too. Put back as they were when the run ends.
class LastWords {
public:
    LastWords() {
        gSpoken = false;
#ifdef __SANITIZE_ADDRESS__
        __sanitizer_set_death_callback(sayLastWords);
        const int signals[] = {SIGABRT};
#else
        const int signals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
#endif
        for (int s : signals) saved_.emplace(s, std::signal(s, onFatalSignal));
    }
    ~LastWords() {
#ifdef __SANITIZE_ADDRESS__
        __sanitizer_set_death_callback(nullptr);
#endif
        for (const auto& [s, handler] : saved_) std::signal(s, handler);
    }
    LastWords(const LastWords&) = delete;
    LastWords& operator=(const LastWords&) = delete;

private:
    std::map<int, void (*)(int)> saved_;
};

bool finite(const ReplayProbe& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

int runSoak(const SoakOptions& options, Log& log, std::ostream& out) {
    const std::vector<Stage> stages = stagesIn(options.levelFolder);
    log.setQuiet(true);
    PrefsStore prefs;
    HeadlessDevice device(log);
    LocalAds ads;
    LevelScenes levels(options.levelFolder, gamePrefabs());
    Game game(GameServices{prefs, log, device, ads}, options.seed);
    // Separate generators, so that the game's own draws do not shift the monkey's or the plan's.
    SoakMonkey monkey(options.seed ^ 0x6d6f6e6b6579ull);
    Random plan(options.seed ^ 0x706c616eull);
    gSeed = options.seed;
    const LastWords lastWords;

    // Rounded up: 0.1 s is 6.2 frames and runs 7.
    const auto totalFrames = static_cast<std::uint64_t>(std::ceil(options.seconds / kFrameDelta));
    std::size_t next = 0;
    // Zero makes the first pass of the loop start the main menu.
    std::uint64_t stageEnd = 0;
    int errorsSeen = 0;
    int lastScene = -1;
    std::set<int> scenesSeen;
    std::uint64_t sceneChanges = 0, stagesPlayed = 0, missingLevels = 0, stillFrames = 0;

    auto fail = [&](const std::string& what) {
        const std::uint64_t frame = game.frameCount();
        out << "soak: FAILED at frame " << frame << " (scene " << game.sceneIndex() << ") of seed " << options.seed
            << ": " << what << "\nsoak: to see it again: sparkrun --soak " << frame / 62 + 2 << " --seed "
            << options.seed << "\n";
        return 1;
    };
    auto startStage = [&](const Stage& stage) {
        // A stage can end with keys held or time standing still, and neither may leak into the
        // next. The builder is set before openScene, so that the scene is built from this stage's
        // file.
        monkey.letGoOfEverything(game);
        game.time().setTimeScale(1);
        game.setSceneBuilder(gameScenes(levels, stage.map));
        game.openScene(stage.scene);
        stageEnd =
            game.frameCount() + static_cast<std::uint64_t>(plan.range(kShortestStage, kLongestStage) / kFrameDelta);
        ++stagesPlayed;
        out << "soak: frame " << game.frameCount() << ": " << stage.name << std::endl;  // kept if the run dies
    };

    out << "soak: seed " << options.seed << ", " << options.seconds << " s of play over " << stages.size()
        << " stages\n";
    while (game.frameCount() < totalFrames) {
        if (game.frameCount() >= stageEnd || device.quitRequested) {
            device.quitRequested = false;
            startStage(stages[next]);
            next = (next + 1) % stages.size();
        }
        // The number of the frame about to run, so that a crash inside it names it rather than the
        // last finished one.
        gFrame = game.frameCount() + 1;
        gScene = game.sceneIndex();
        monkey.beforeFrame(game, kFrameDelta);
        game.frame(kFrameDelta);
        if (game.time().timeScale() == 0) ++stillFrames;

        // Taken before the error count is compared, so that a level with no file can be excused:
        // its errors are marked as seen, and stageEnd is set to now so that the next pass opens
        // another stage.
        if (auto failure = levels.takeFailure()) {
            // Levels still being made: the game moved on to a scene that has no file yet.
            if (game.sceneIndex() > 0 && !std::filesystem::exists(levelFile(options.levelFolder, game.sceneIndex()))) {
                ++missingLevels;
                errorsSeen = log.errorCount();
                stageEnd = game.frameCount();
                continue;
            }
            return fail("the level did not build: " + *failure);
        }
        if (log.errorCount() != errorsSeen) return fail("the log has an error: " + log.lastError());
        if (game.sceneIndex() != lastScene) {
            lastScene = game.sceneIndex();
            scenesSeen.insert(lastScene);
            ++sceneChanges;
        }
        if (game.frameCount() % kCheckEvery != 0) continue;
        if (!finite(reportOf(game).probe)) return fail("the hacker's position is not a number");
        if (game.scene().objectCount() > kMostObjects)
            return fail(std::to_string(game.scene().objectCount()) + " objects in the scene: something piles up");
    }

    const auto& c = monkey.counts();
    // The share of still frames is a whole number rounded down, 150 of 6200 giving 2%; max keeps a
    // run of no frames from dividing by zero.
    out << "soak: clean: " << game.frameCount() << " frames (" << static_cast<float>(game.frameCount()) * kFrameDelta
        << " s) of seed " << options.seed << ", " << stagesPlayed << " stages, " << sceneChanges
        << " scene changes over " << scenesSeen.size() << " scenes, " << c.keyPresses << " key presses, " << c.taps
        << " taps, " << c.focusLosses << " focus losses, "
        << 100 * stillFrames / std::max<std::uint64_t>(game.frameCount(), 1) << "% of frames with time standing still";
    if (missingLevels) out << ", " << missingLevels << " moves to levels without a file yet";
    out << "\n";
    return 0;
}

}  // namespace sr
