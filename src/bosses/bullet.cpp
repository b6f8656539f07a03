#include "bosses/bullet.h"

#include <sstream>

#include "core/saved_keys.h"
#include "platform/game.h"

namespace sr {

namespace {
std::string number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
}  // namespace

bullet::bullet() {
    expose("destroyBullet", [this] { destroyBullet(); });
}

// The soldier writes "bb" just before it makes the bullet; the bullet never changes its
// velocity afterwards (its body has no gravity).
void bullet::setup() {
    callLater("destroyBullet", kLife);
    fizik = object().get<Body>();
    gorunum = object().get<SpriteDrawer>();
    PrefsStore& prefs = game().prefs();
    const bool right = prefs.get(keys::bb) == 1;
    if (fizik) fizik->setVelocity({right ? kSpeed : -kSpeed, 0});
    object().setLocalScale({right ? kScale : -kScale, kScale, 0});
    game().log().info(number(fizik ? fizik->velocity().x : 0));
    game().log().info(std::to_string(prefs.get(keys::bb)));
}

// Flickers between the first two frames, whatever the length of the list.
void bullet::frame() {
    zamanlayici += game().time().delta();
    if (zamanlayici <= kFlicker) return;
    if (gorunum && static_cast<std::size_t>(i) < kareler.size()) gorunum->sprite = kareler[static_cast<std::size_t>(i)];
    i = i == 1 ? 0 : i + 1;
    zamanlayici = 0;
}

void bullet::contactBegin(const Contact& c) {
    if (!c.trigger) destroyBullet();
}

void bullet::destroyBullet() { scene().destroy(object()); }

}  // namespace sr
