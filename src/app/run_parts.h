#pragma once
#include <optional>

#include "app/run_driver.h"
#include "content/scenes/level_scenes.h"
#include "platform/local/local_ads.h"
#include "platform/log.h"
#include "platform/prefs_store.h"

namespace sr {

// What a run works with from its start to its end, made in this order and destroyed in the
// reverse. Held on the heap: a browser page leaves main() for good by unwinding its stack
// while the page's frames go on using all of this (run_windowed.h).
struct RunParts {
    Log log;
    std::optional<RunDriver> driver;
    std::optional<PrefsStore> prefs;
    LocalAds ads;
    std::optional<LevelScenes> levels;
};

}  // namespace sr
