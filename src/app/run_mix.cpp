#include "app/run_mix.h"

#include <cstdio>

#include "app/run_headless.h"
#include "platform/assets/asset_location.h"
#include "platform/assets/assets.h"
#include "platform/assets/wav_writer.h"
#include "platform/audio.h"
#include "platform/game.h"
#include "platform/scene.h"
#include "platform/sdl/audio_mixer.h"

namespace sr {

namespace {

// After the run, long enough for the longest effect's release.
constexpr double kTailSeconds = 1.5;

}  // namespace

int runMix(RunDriver& driver, Game& game, LevelScenes& levels, Log& log, const std::string& wavFile) {
    AssetLibrary assets;
    try {
        assets = AssetLibrary::load(assetsFolder());
    } catch (const AssetError& e) {
        std::fprintf(stderr, "sparkrun: %s\n", e.what());
        return 1;
    }
    HeadlessRun run(driver, game, levels);
    if (!run.start()) return 1;
    AudioMixer mixer;
    // Each block the mixer has made moves the game on to the time the block ends, so a sound
    // starts in the block after the frame that started it, as it does on a sound card. Sounds
    // are synthesised as soon as they are asked for, where the game would go on while a
    // worker makes them, so the recording is the same on a slow machine and a fast one.
    const auto mix = mixer.record(
        log,
        [&](double seconds) {
            while (static_cast<double>(run.framesRun()) * run.delta() < seconds) {
                if (!run.frame()) return false;
                for (const AudioSource* s : game.scene().activeAudioSources())
                    if (!s->clip.empty()) assets.sound(s->clip.name);
                mixer.sync(game.scene(), assets);
            }
            return true;
        },
        kTailSeconds);
    const int code = run.finish();
    if (!mix) {
        std::fprintf(stderr, "sparkrun: no mix was recorded (see the log)\n");
        return 1;
    }
    if (!writeWav(wavFile, *mix, 2, AssetLibrary::kSampleRate)) {
        std::fprintf(stderr, "sparkrun: cannot write the mix to '%s'\n", wavFile.c_str());
        return 1;
    }
    return code;
}

}  // namespace sr
