/*
 * Provides templates for two short-lived objects: the electric shock that flies as a physical
 * body, and a puff of dust that is only drawn. Each template wraps a function that builds a new
 * object in the scene it is given, so nothing is created until the template is used. The shock's
 * glow and sparks sit on a child without a collider, which keeps them out of its collisions.
 */
#include "content/prefabs/shock_prefab.h"

#include "content/art/hacker_sprites.h"
#include "content/prefabs/dust_puff.h"
#include "content/prefabs/glow_effects.h"
#include "core/tags.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/physics.h"
#include "platform/sprite.h"
#include "player/firlatilan_script.h"

namespace sr {

namespace {
constexpr Vec2 kShockSize{0.8f, 0.6f};
constexpr float kShockMass = 0.1f;
constexpr int kShockOrder = 3;
constexpr int kGlowOrder = 2;  // behind the ball

// A flickering glow around the ball and a trail of sparks behind it: drawn only, on children
// without a body, so the shock flies and hits as before.
void addGlow(Scene& scene, Object& shock) {
    Object& glow = scene.create("glow", &shock);
    auto& picture = glow.add<SpriteDrawer>();
    picture.sprite = hacker_sprites::kShockGlow;
    picture.sortingOrder = kGlowOrder;
    auto& pulse = glow.add<GlowPulse>();
    // The glow swings between this and full strength, one cycle every 0.12 seconds, which reads as
    // a flicker.
    pulse.low = 0.6f;
    pulse.period = 0.12f;
    auto& trail = glow.add<ParticleSystem>();
    trail.sprite = hacker_sprites::kSpark;
    trail.color = {0.75f, 1, 1, 1};
    // With 90 sparks a second that live 0.35 seconds, about 31 are visible at once; each shrinks
    // to half its size.
    trail.rate = 90;
    trail.particleLife = 0.35f;
    trail.speed = 1.2f;
    trail.size = 0.375f;
    trail.endSize = 0.1875f;
    trail.sortingOrder = kGlowOrder;
}
}  // namespace

Template shockTemplate() {
    return {[](Scene& scene) -> Object& {
        Object& o = scene.create("elektro");
        o.tag = std::string(tags::atilan);
        auto& drawer = o.add<SpriteDrawer>();
        // The first frame fills the drawer before firlatilan_script, which gets the whole list,
        // starts to animate.
        drawer.sprite = hacker_sprites::shock().front();
        drawer.sortingOrder = kShockOrder;
        auto& body = o.add<Body>(BodyType::Dynamic);
        body.setMass(kShockMass);
        // A solid box and not a trigger, so the shock really collides with what it meets.
        o.add<BoxCollider>(kShockSize);
        auto& sound = o.add<AudioSource>();
        sound.clip = {"shock"};
        sound.playOnStart = true;
        o.add<firlatilan_script>().animkareler.sprites = hacker_sprites::shock();
        addGlow(scene, o);
        return o;
    }};
}

Template dustTemplate() {
    return {[](Scene& scene) -> Object& {
        Object& o = scene.create("dust");
        auto& drawer = o.add<SpriteDrawer>();
        drawer.sprite = hacker_sprites::dust().front();
        drawer.sortingOrder = 2;
        // There is no body or collider here, so dust cannot push or block anything.
        o.add<DustPuff>().puff.sprites = hacker_sprites::dust();
        return o;
    }};
}

}  // namespace sr
