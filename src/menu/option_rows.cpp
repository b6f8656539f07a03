/*
 * Keeps the rows in step with the saved preferences: a press stores the new choice first and then
 * rewrites the caption from the store.
 */
#include "menu/option_rows.h"

#include <string>

#include "core/saved_keys.h"
#include "platform/game.h"

namespace sr {

ComfortSwitch::ComfortSwitch() {
    expose("next", [this] { next(); });
}

void ComfortSwitch::setup() { write(); }

void ComfortSwitch::next() {
    if (!option) return;
    PrefsStore& prefs = game().prefs();
    if (click && prefs.get(keys::ses) == kSoundOn) click->play();
    const int count = static_cast<int>(option->choices.size());
    // Wraps after the last choice: with 3 choices, index 2 gives (2 + 1) % 3 = 0. The list must
    // not be empty.
    prefs.set(option->key, (option->chosenIndex(prefs) + 1) % count);
    write();
}

void ComfortSwitch::write() {
    if (!option || !caption) return;
    const ComfortChoice& choice = option->choices[static_cast<std::size_t>(option->chosenIndex(game().prefs()))];
    caption->text = std::string(option->title) + " : " + choice.caption;
}

void SwitchPicture::frame() {
    if (picture) picture->sprite = game().prefs().get(key) == onValue ? on : off;
}

}  // namespace sr
