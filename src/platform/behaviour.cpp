/*
 * Decides from the enabled flag, pending removals and the hierarchy whether a behaviour runs or
 * hears contacts, and turns names registered with expose() into calls, at once or through the
 * scene after a delay.
 */
#include "platform/behaviour.h"

#include "platform/game.h"
#include "platform/scene.h"

namespace sr {

bool Behaviour::isLive() const {
    const Object& o = object();
    return enabled_ && !removalPending() && !o.destroyPending() && o.activeInHierarchy();
}

bool Behaviour::hearsContacts() const {
    if (isLive()) return true;
    const Object& o = object();
    return contactsWhileDisabled_ && setupDone_ && !removalPending() && !o.destroyPending() && o.activeInHierarchy();
}

void Behaviour::callLater(const std::string& name, float seconds) { scene().callLater(*this, name, seconds); }

void Behaviour::callByName(const std::string& name) {
    auto it = methods_.find(name);
    if (it == methods_.end()) {
        game().log().error("no method '" + name + "' on object '" + object().name + "'");
        return;
    }
    // Call a copy, so that a method that exposes its own name again does not replace the function
    // while it runs.
    auto method = it->second;
    method();
}

Game& Behaviour::game() const { return scene().game(); }

}  // namespace sr
