/*
 * Makes the star keys and fills in the settings a first run lacks.
 */
#include "core/saved_keys.h"

#include "platform/prefs_store.h"

namespace sr {

std::string starKey(int sceneIndex) { return std::string(keys::yildizPrefix) + std::to_string(sceneIndex); }

void createMissingDefaults(PrefsStore& prefs) {
    struct Default {
        std::string_view key;
        std::int32_t value;
    };
    static constexpr Default defaults[] = {
        {keys::muzik, kMenuMusicOn},  {keys::ses, kSoundOn}, {keys::levelsayisi, 1},
        {keys::sarki, kLevelMusicOn}, {keys::altin, 15},
    };
    // Asks whether the key exists, not whether it reads 0, because a stored 0 is a real choice
    // such as sound off.
    for (const auto& d : defaults)
        if (!prefs.has(d.key)) prefs.set(d.key, d.value);
}

}  // namespace sr
