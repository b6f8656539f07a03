/*
 * Supplies the templates for the hacker's shock and for a puff of dust. Each template wraps a
 * function that creates a fresh object in the scene it is given, so the result can be used again
 * and again.
 */
#include "content/shock_prefab.h"

#include "content/hacker_sprites.h"
#include "core/tags.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/physics.h"
#include "platform/sprite.h"
#include "player/firlatilan_script.h"

namespace sr {

namespace {
constexpr Vec2 kShockSize{0.9f, 0.6f};
constexpr float kShockMass = 0.1f;
constexpr float kDustLifetime = 0.6f;
}  // namespace

Template shockTemplate() {
    return {[](Scene& scene) -> Object& {
        Object& o = scene.create("elektro");
        o.tag = std::string(tags::atilan);
        auto& drawer = o.add<SpriteDrawer>();
        // Shows the first frame at once, before the script has stepped through its own copy of the
        // list.
        drawer.sprite = hacker_sprites::shock().front();
        drawer.sortingOrder = 3;
        auto& body = o.add<Body>(BodyType::Dynamic);
        body.setMass(kShockMass);
        o.add<BoxCollider>(kShockSize);
        auto& sound = o.add<AudioSource>();
        sound.clip = {"shock/zap"};
        sound.playOnStart = true;
        o.add<firlatilan_script>().animkareler.sprites = hacker_sprites::shock();
        return o;
    }};
}

Template dustTemplate() {
    return {[](Scene& scene) -> Object& {
        Object& o = scene.create("dust");
        auto& puff = o.add<ParticleSystem>();
        puff.color = Color{0.8f, 0.75f, 0.65f, 0.8f};
        // No steady stream: the emit(10) below gives the whole puff in one burst.
        puff.rate = 0;
        puff.lifetime = 0.4f;
        puff.speed = 1.5f;
        puff.size = 0.2f;
        puff.emit(10);
        // The particles live 0.4 and the object 0.6, so the puff has faded out before its object
        // is removed.
        scene.destroy(o, kDustLifetime);
        return o;
    }};
}

}  // namespace sr
