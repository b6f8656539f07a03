/*
 * Bounds an option's saved index, so that chosen() can look up its choice directly.
 */
#include "core/comfort_options.h"

#include "platform/prefs_store.h"

namespace sr {

int ComfortOption::chosenIndex(const PrefsStore& prefs) const {
    const std::int32_t index = prefs.get(key);
    return index >= 0 && static_cast<std::size_t>(index) < choices.size() ? index : 0;
}

}  // namespace sr
