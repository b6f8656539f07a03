/*
 * Fills the completion panel once, at setup, from the saved stars and gold and the stopwatch's
 * text as it stands then.
 */
#include "ending/completion_summary.h"

#include "core/gold.h"
#include "core/saved_keys.h"
#include "platform/game.h"
#include "platform/prefs_store.h"
#include "platform/scene.h"

namespace sr {

void CompletionSummary::setup() {
    const PrefsStore& prefs = game().prefs();
    const std::int32_t saved = prefs.get(starKey(scene().index()));
    // A saved value above kMaxStars shows as no stars, not as a full row.
    const std::int32_t filled = saved > kMaxStars ? 0 : saved;
    for (int i = 0; i < 3; ++i)
        if (stars[i]) stars[i]->sprite = i < filled ? earned : empty;
    if (gold) gold->text = goldLabel(prefs.get(keys::altin));
    if (time && stopwatch) time->text = stopwatch->text;
}

}  // namespace sr
