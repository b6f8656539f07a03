/*
 * Plays short sprite effects once and builds two of them: an explosion that destroys itself and a
 * shock effect that is hidden for reuse. Both builders hand PlayOnce its frames and show a pose
 * before the first step, so the drawer does not start without a sprite.
 */
#include "content/prefabs/effect_prefabs.h"

#include "content/art/sprite_names.h"
#include "platform/audio.h"
#include "platform/game.h"
#include "platform/sprite.h"

namespace sr {

namespace {
constexpr int kEffectOrder = 3;
constexpr float kExplosionPeriod = 0.06f;
// Its frames take about half a second, its sound 0.9 s.
constexpr float kExplosionSoundTail = 0.4f;
constexpr float kZapPeriod = 0.05f;
}  // namespace

void PlayOnce::frame() {
    // The object outlives its frames by `linger` seconds; the flag keeps later calls from asking
    // for its destruction again.
    if (finished) return;
    auto* drawer = object().get<SpriteDrawer>();
    // An object without a drawer has nothing to play and counts as done at once.
    if (drawer && !frames.advanceOnce(*drawer, game().time().delta(), period)) return;
    if (!removeWhenDone) {
        // `finished` stays false on this path, so the effect can run again when it is next
        // activated.
        object().setActive(false);
        return;
    }
    finished = true;
    if (drawer) drawer->visible = false;
    scene().destroy(object(), linger);
}

Template explosionTemplate() {
    return {[](Scene& scene) -> Object& {
        Object& o = scene.create("boom");
        auto& drawer = o.add<SpriteDrawer>();
        drawer.sortingOrder = kEffectOrder;
        auto& sound = o.add<AudioSource>();
        sound.clip = {"explosion"};
        sound.playOnStart = true;
        auto& play = o.add<PlayOnce>();
        play.frames.sprites = sprite_names::frames("fx/explosion", 8);
        play.frames.showPose(drawer);
        play.period = kExplosionPeriod;
        // Eight frames of 0.06 s take 0.48 s; with 0.4 s of linger the object lasts 0.88 s.
        play.linger = kExplosionSoundTail;
        return o;
    }};
}

Object& buildShockEffect(Scene& scene, Object& parent) {
    Object& o = scene.create("shockEffect", &parent);
    auto& drawer = o.add<SpriteDrawer>();
    drawer.sortingOrder = kEffectOrder;
    auto& play = o.add<PlayOnce>();
    play.frames.sprites = sprite_names::frames("fx/zap", 4);
    play.frames.showPose(drawer);
    play.period = kZapPeriod;
    play.removeWhenDone = false;
    o.setActive(false);
    return o;
}

}  // namespace sr
