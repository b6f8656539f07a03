#pragma once
#include "core/saved_keys.h"
#include "platform/audio.h"
#include "platform/prefs_store.h"

namespace sr {

inline bool soundOn(const PrefsStore& prefs) { return prefs.get(keys::ses) == kSoundOn; }

// For sources that obey the sound switch at set-up: silent when "ses" is 0, otherwise the
// volume the scene gave them stays. Any other value counts as on here.
inline void muteWhenSoundOff(AudioSource& source, const PrefsStore& prefs) {
    if (prefs.get(keys::ses) == 0) source.volume = 0;
}

}  // namespace sr
