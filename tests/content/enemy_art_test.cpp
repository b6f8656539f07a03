/*
 * Builds the enemy sandbox level in a test game, gathers the names of the sprites and sounds its
 * objects hold, and looks each one up in the shipped assets. The names come from two places: what
 * the drawers, images, buttons and audio sources show or play at load, and the animation lists and
 * clips that the behaviours keep for later. Sets drop repeated names, so each is looked up once.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/prefabs/effect_prefabs.h"
#include "content/prefabs/game_prefabs.h"
#include "content/prefabs/hazard_prefabs.h"
#include "content/scenes/level_scenes.h"
#include "enemies/falling_enemies.h"
#include "enemies/kupadam.h"
#include "enemies/polis_script.h"
#include "enemies/robo_script.h"
#include "harness/test_game.h"
#include "hazards/su_script.h"
#include "platform/assets/assets.h"
#include "platform/ui.h"

namespace sr {
namespace {

// Every sprite and sound that the enemies, hazards and the police chase of the enemy sandbox
// name, those their behaviours switch to included, is in the shipped assets: a wrong name
// would draw or play nothing.
TEST(EnemyArt, EverySpriteAndSoundTheSandboxNamesExists) {
    const AssetLibrary assets = AssetLibrary::load(SPARKRUN_ASSETS_DIR);
    LevelScenes levels(defaultLevelFolder(), gamePrefabs());
    test::TestGame t(1, [&](Scene& s) {
        levels.buildFrom(defaultLevelFolder() / "00-enemies.tmj", s);
        // These two are spawned on top of the level's own objects, so that the art of their
        // templates is gathered as well.
        s.spawn(explosionTemplate());
        s.spawn(fallingSpike());
    });
    ASSERT_FALSE(levels.takeFailure());
    std::set<std::string> sprites, sounds;
    auto add = [&](const Sprite& s) {
        // An empty sprite draws nothing on purpose and has no name to look up.
        if (!s.empty()) sprites.insert(s.name);
    };
    auto all = [&](const FrameAnimation& a) {
        for (const Sprite& s : a.sprites) add(s);
    };
    for (auto& o : t.scene().objects()) {
        // Separate ifs and not an else chain, because one object can carry several of these
        // components at once.
        if (auto* d = o->get<SpriteDrawer>()) add(d->sprite);
        if (auto* i = o->get<Image>()) add(i->sprite);
        if (auto* b = o->get<Button>()) add(b->image);
        for (AudioSource* a : o->getAll<AudioSource>())
            if (!a->clip.empty()) sounds.insert(a->clip.name);
        if (auto* p = o->get<PlayOnce>()) all(p->frames);
        if (auto* r = o->get<robo_script>()) {
            for (const FrameAnimation* a : {&r->yurumeanimlist, &r->saldirianimlist, &r->olmeanimlist}) all(*a);
            sounds.insert(r->olumsesi.name);
        }
        if (auto* k = o->get<kupadam>()) {
            for (const FrameAnimation* a : {&k->yurumeanim, &k->saldirianim, &k->olmeanim}) all(*a);
            sounds.insert(k->saldirises.name);
        }
        if (auto* e = o->get<toprakadam_s>()) all(e->anim);
        if (auto* e = o->get<etyiyen_script>()) all(e->anim);
        if (auto* e = o->get<yesilcanavar_script>()) {
            all(e->yurumeanim);
            all(e->olmeanim);
        }
        if (auto* p = o->get<polis_script>())
            for (const FrameAnimation* a : {&p->kosanimlist, &p->ziplaanimlist, &p->saldiranimlist, &p->duranimlist})
                all(*a);
        if (auto* w = o->get<su_script>()) all(w->animkareleri);
    }
    // Guards against an empty pass: if the gathering broke, the loops below would have nothing to
    // check and would succeed. The two named sounds at the end do the same for the set of sounds.
    EXPECT_GT(sprites.size(), 80u);
    for (const std::string& n : sprites) EXPECT_NE(assets.sprite(n), nullptr) << n;
    for (const std::string& n : sounds) EXPECT_NE(assets.sound(n), nullptr) << n;
    EXPECT_TRUE(sounds.contains("birlesik"));
    EXPECT_TRUE(sounds.contains("siren"));
}

}  // namespace
}  // namespace sr
