#include "content/prefabs/shock_prefab.h"

#include "content/art/hacker_sprites.h"
#include "content/prefabs/dust_puff.h"
#include "core/tags.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/sprite.h"
#include "player/firlatilan_script.h"

namespace sr {

namespace {
constexpr Vec2 kShockSize{0.8f, 0.6f};
constexpr float kShockMass = 0.1f;
}  // namespace

Template shockTemplate() {
    return {[](Scene& scene) -> Object& {
        Object& o = scene.create("elektro");
        o.tag = std::string(tags::atilan);
        auto& drawer = o.add<SpriteDrawer>();
        drawer.sprite = hacker_sprites::shock().front();
        drawer.sortingOrder = 3;
        auto& body = o.add<Body>(BodyType::Dynamic);
        body.setMass(kShockMass);
        o.add<BoxCollider>(kShockSize);
        auto& sound = o.add<AudioSource>();
        sound.clip = {"shock"};
        sound.playOnStart = true;
        o.add<firlatilan_script>().animkareler.sprites = hacker_sprites::shock();
        return o;
    }};
}

Template dustTemplate() {
    return {[](Scene& scene) -> Object& {
        Object& o = scene.create("dust");
        auto& drawer = o.add<SpriteDrawer>();
        drawer.sprite = hacker_sprites::dust().front();
        drawer.sortingOrder = 2;
        o.add<DustPuff>().puff.sprites = hacker_sprites::dust();
        return o;
    }};
}

}  // namespace sr
