// The game as a player starts it: from start-up to the first menu frame (headless, and in a
// window with every asset loaded and the audio opened), the frame times of the typical level
// in a 1280x720 window under SDL's default renderer and under the software one, with the CPU
// and the draw calls a frame beside the bare program's CPU a frame, and the peak memory of
// both runs. The window is SDL's dummy one unless SDL_VIDEODRIVER says otherwise (an Xvfb
// display works too); SDL_AUDIODRIVER defaults to dummy.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "bench_runs.h"
#include "platform/assets/assets.h"
#include "platform/sdl/audio_mixer.h"
#include "platform/sdl/desktop_device.h"
#include "platform/sdl/window.h"
#include "runs/soak_monkey.h"

namespace sr::bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr float kDelta = 1.0f / 62;
const fs::path kSandbox = defaultLevelFolder() / "00-sandbox.tmj";
constexpr int kSandboxFrames = 60 * 62;

const bool kQuietWindow = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

fs::path freshPrefsFolder() {
    const fs::path folder = fs::temp_directory_path() / ("sparkrun-bench-prefs-" + std::to_string(getpid()));
    fs::remove_all(folder);
    return folder;
}

void BM_StartUpToFirstMenuFrameHeadless(benchmark::State& state) {
    const fs::path folder = freshPrefsFolder();
    for (auto _ : state) {
        Log log;
        log.setQuiet(true);
        PrefsStore prefs(folder, log);
        HeadlessDevice device(log);
        LocalAds ads;
        LevelScenes levels(defaultLevelFolder(), gamePrefabs());
        Game game(GameServices{prefs, log, device, ads}, 1);
        game.setSceneBuilder(gameScenes(levels));
        game.openScene(0);
        game.frame(kDelta);
        state.PauseTiming();
        fs::remove_all(folder);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstMenuFrameHeadless)->Unit(benchmark::kMillisecond);

// Everything a windowed game sets up, as the app does, up to its first frame on screen: the
// menu's, or the level's a playthrough starts in (from a fresh store, as it was recorded).
struct WindowedGame {
    Log log;
    PrefsStore prefs;
    LocalAds ads;
    LevelScenes levels{defaultLevelFolder(), gamePrefabs()};
    AssetLibrary assets;
    Window window;
    std::optional<DesktopDevice> device;
    AudioMixer mixer;
    std::optional<Game> game;

    WindowedGame(const fs::path& prefsFolder, int firstScene) : prefs(prefsFolder, log) {
        log.setQuiet(true);
        assets = AssetLibrary::load(SPARKRUN_ASSETS_DIR);
        if (!window.open(WindowConfig{}, log)) throw std::runtime_error("no window: " + log.lastError());
        window.showAdsOf(ads);
        device.emplace(window, log);
        mixer.open(log);
        game.emplace(GameServices{prefs, log, *device, ads}, 1);
        game->setSceneBuilder(gameScenes(levels));
        game->openScene(firstScene);
    }
    void frame() {
        window.pollEvents(*game);
        game->frame(kDelta);
        mixer.sync(game->scene(), assets);
        window.draw(*game, assets);
    }
};

void BM_StartUpToFirstMenuFrameWindowed(benchmark::State& state) {
    const fs::path folder = freshPrefsFolder();
    for (auto _ : state) {
        try {
            WindowedGame g(folder, 0);
            g.frame();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        state.PauseTiming();
        fs::remove_all(folder);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstMenuFrameWindowed)->Unit(benchmark::kMillisecond)->Iterations(3);

int firstSceneOfTheTypicalLevel() {
    const auto file = typicalReplay();
    return file ? Replay::load(*file).level : sceneIndexForFile(kSandbox);
}

// The process's processor time in seconds, its threads (a software GL's too) summed.
double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct FrameTimes {
    std::vector<double> wall, cpu;  // seconds a frame
    long calls = 0, pieces = 0;     // what the painters sent to the renderer, all frames
    DrawCounts last;
};

// The typical level played in the window, every frame timed whole: events, the game's frame,
// the audio and the drawing, in wall time and in the process's processor time.
FrameTimes playTypicalLevelInAWindow(WindowedGame& g, std::string& label) {
    FrameTimes times;
    auto timedFrame = [&](const std::function<void()>& beforeFrame) {
        const auto start = Clock::now();
        const double cpuStart = processSeconds();
        g.window.pollEvents(*g.game);
        beforeFrame();
        g.game->frame(kDelta);
        g.mixer.sync(g.game->scene(), g.assets);
        g.window.draw(*g.game, g.assets);
        times.wall.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        times.cpu.push_back(processSeconds() - cpuStart);
        times.calls += g.window.lastDrawCounts().calls;
        times.pieces += g.window.lastDrawCounts().pieces;
        times.last = g.window.lastDrawCounts();
    };
    if (const auto file = typicalReplay()) {
        label = "playthrough " + file->filename().string();
        ReplayPlayer player(Replay::load(*file));
        for (std::uint64_t frames = 0; !player.finished(frames); ++frames) {
            std::optional<std::string> problem;
            timedFrame([&] { problem = player.beforeFrame(*g.game); });
            if (!problem) problem = player.afterFrame(*g.game, reportOf(*g.game).probe);
            if (problem) throw std::runtime_error(*problem);
        }
    } else {
        label = "sandbox with the monkey";
        g.game->setSceneBuilder(gameScenes(g.levels, kSandbox));
        g.game->openScene(sceneIndexForFile(kSandbox));
        SoakMonkey monkey(1);
        for (int i = 0; i < kSandboxFrames; ++i) timedFrame([&] { monkey.beforeFrame(*g.game, kDelta); });
    }
    return times;
}

double percentile(std::vector<double> sorted, double p) {
    std::sort(sorted.begin(), sorted.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[i];
}

// While it lives, a benchmark's Arg 0 draws with the renderer SDL picks (or SDL_RENDER_DRIVER
// names) and Arg 1 with SDL's software renderer.
class RendererChoice {
public:
    explicit RendererChoice(const benchmark::State& state) : software_(state.range(0) == 1) {
        if (const char* asked = std::getenv("SDL_RENDER_DRIVER")) before_ = asked;
        if (software_) setenv("SDL_RENDER_DRIVER", "software", 1);
    }
    ~RendererChoice() {
        if (before_)
            setenv("SDL_RENDER_DRIVER", before_->c_str(), 1);
        else
            unsetenv("SDL_RENDER_DRIVER");
    }
    RendererChoice(const RendererChoice&) = delete;
    RendererChoice& operator=(const RendererChoice&) = delete;
    std::string name() const { return software_ ? "software" : before_ ? *before_ : "SDL's default"; }

private:
    bool software_;
    std::optional<std::string> before_;
};

void BM_WindowedFrameTimes(benchmark::State& state) {
    const RendererChoice renderer(state);
    const fs::path folder = freshPrefsFolder();
    FrameTimes times;
    std::string label;
    for (auto _ : state) {
        try {
            WindowedGame g(folder, firstSceneOfTheTypicalLevel());
            times = playTypicalLevelInAWindow(g, label);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
    }
    fs::remove_all(folder);
    if (times.wall.empty()) return;
    double sum = 0, cpu = 0;
    for (double t : times.wall) sum += t;
    for (double t : times.cpu) cpu += t;
    state.counters["frames"] = static_cast<double>(times.wall.size());
    state.counters["p50_ms"] = 1e3 * percentile(times.wall, 0.50);
    state.counters["p99_ms"] = 1e3 * percentile(times.wall, 0.99);
    state.counters["max_ms"] = 1e3 * percentile(times.wall, 1.0);
    state.counters["mean_ms"] = 1e3 * sum / static_cast<double>(times.wall.size());
    state.counters["cpu_mean_ms"] = 1e3 * cpu / static_cast<double>(times.cpu.size());
    state.counters["cpu_p99_ms"] = 1e3 * percentile(times.cpu, 0.99);
    state.counters["draw_calls"] = static_cast<double>(times.calls) / static_cast<double>(times.wall.size());
    state.counters["pieces"] = static_cast<double>(times.pieces) / static_cast<double>(times.wall.size());
    state.counters["texture_kpx"] = static_cast<double>(times.last.texturePixels) / 1e3;
    state.counters["unpacked_kpx"] = static_cast<double>(times.last.unpackedPixels) / 1e3;
    const char* video = std::getenv("SDL_VIDEODRIVER");
    state.SetLabel(label + ", 1280x720, video " + (video ? video : "?") + ", renderer " + renderer.name());
}
BENCHMARK(BM_WindowedFrameTimes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// The peak resident memory of a running process, in KiB: the high-water mark of its own
// memory since its exec. (The rusage of a child counts the parent's memory too, as it was
// when the child was forked; so does this mark until the child has called exec.)
long highWaterKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// A process run to its end with its output dropped: its wall time and peak resident memory,
// read every millisecond from its exec on.
struct ProcessRun {
    double seconds = 0;
    double cpuSeconds = 0;  // its threads' user and system time
    long peakKiB = 0;
    bool ok = false;
};

ProcessRun runProcess(const char* binary, const std::vector<std::string>& args) {
    std::vector<char*> argv{const_cast<char*>(binary)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ProcessRun run;
    // The child's end of this pipe closes at its exec: until then its memory is a copy of ours.
    int execed[2];
    if (pipe2(execed, O_CLOEXEC) != 0) return run;
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(127);
        execv(binary, argv.data());
        _exit(127);
    }
    close(execed[1]);
    if (child < 0) {
        close(execed[0]);
        return run;
    }
    char byte;
    while (read(execed[0], &byte, 1) < 0 && errno == EINTR) {
    }
    close(execed[0]);
    int status = 0;
    rusage usage{};
    for (;;) {
        const pid_t done = wait4(child, &status, WNOHANG, &usage);
        if (done == child) break;
        if (done < 0) return run;
        run.peakKiB = std::max(run.peakKiB, highWaterKiB(child));
        usleep(1000);
    }
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

ProcessRun runTheGame(const std::vector<std::string>& args) { return runProcess(SPARKRUN_BINARY, args); }

// From exec to the end of the first menu frame in a window, and out again.
void BM_ProcessStartUpToFirstMenuFrame(benchmark::State& state) {
    const fs::path folder = freshPrefsFolder();
    long peak = 0;
    for (auto _ : state) {
        const ProcessRun run = runTheGame({"--frames", "1", "--prefs", folder.string()});
        if (!run.ok) {
            state.SkipWithError("the game did not run");
            return;
        }
        state.SetIterationTime(run.seconds);
        peak = run.peakKiB;
        fs::remove_all(folder);
    }
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024;
}
BENCHMARK(BM_ProcessStartUpToFirstMenuFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The yardstick for the one above: SDL alone opens the same window and renderer, presents once
// and quits (tools/bare_window).
void BM_BareWindowProcessStartUpToFirstFrame(benchmark::State& state) {
    long peak = 0;
    for (auto _ : state) {
        const ProcessRun run = runProcess(SPARKRUN_BARE_WINDOW_BINARY, {});
        if (!run.ok) {
            state.SkipWithError("the bare window program did not run");
            return;
        }
        state.SetIterationTime(run.seconds);
        peak = run.peakKiB;
    }
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024;
}
BENCHMARK(BM_BareWindowProcessStartUpToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The yardstick for WindowedFrameTimes' CPU a frame: the bare program copying its 1280x720
// target to the window and presenting, kBareFrames times, less its run of one frame; the
// renderer chosen as for WindowedFrameTimes.
constexpr int kBareFrames = 1200;

void BM_BareWindowFrameCpu(benchmark::State& state) {
    const RendererChoice renderer(state);
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const ProcessRun once = runProcess(SPARKRUN_BARE_WINDOW_BINARY, {"1"});
        const ProcessRun many = runProcess(SPARKRUN_BARE_WINDOW_BINARY, {std::to_string(kBareFrames)});
        if (!once.ok || !many.ok) {
            state.SkipWithError("the bare window program did not run");
            break;
        }
        cpu = (many.cpuSeconds - once.cpuSeconds) / (kBareFrames - 1);
        wall = (many.seconds - once.seconds) / (kBareFrames - 1);
    }
    state.counters["cpu_mean_ms"] = 1e3 * cpu;
    state.counters["mean_ms"] = 1e3 * wall;
    const char* video = std::getenv("SDL_VIDEODRIVER");
    state.SetLabel(std::string("1280x720, video ") + (video ? video : "?") + ", renderer " + renderer.name());
}
BENCHMARK(BM_BareWindowFrameCpu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// The game's peak memory over each playthrough headless, and over the typical one in a window.
void BM_PeakMemory(benchmark::State& state) {
    const fs::path folder = freshPrefsFolder();
    const bool windowed = state.range(0) == 1;
    long peak = 0;
    for (auto _ : state) {
        std::vector<fs::path> files = replayFiles();
        if (windowed) {
            files.clear();
            if (const auto typical = typicalReplay()) files.push_back(*typical);
        }
        for (const auto& file : files) {
            std::vector<std::string> args{"--replay", file.string(), "--prefs", folder.string()};
            if (!windowed) args.insert(args.begin(), "--headless");
            const ProcessRun run = runTheGame(args);
            fs::remove_all(folder);
            if (!run.ok) {
                state.SkipWithError(("the playthrough " + file.filename().string() + " failed").c_str());
                return;
            }
            peak = std::max(peak, run.peakKiB);
        }
        if (files.empty()) {  // no playthroughs yet: ten seconds of the main menu
            std::vector<std::string> args{"--frames", "620", "--prefs", folder.string()};
            if (!windowed) args.insert(args.begin(), "--headless");
            peak = runTheGame(args).peakKiB;
            fs::remove_all(folder);
        }
    }
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024;
    state.SetLabel(windowed ? "the typical playthrough in a window" : "every playthrough, headless");
}
BENCHMARK(BM_PeakMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace sr::bench
