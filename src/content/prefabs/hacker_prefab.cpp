/*
 * Assembles the hacker in two steps: the first buildHacker creates the object with its body,
 * sounds and scripts from a placement alone, and connectDisplay then fills in the screen parts and
 * attaches the button handlers. The second buildHacker runs both in that order, because
 * connectDisplay needs the hacker_script that the first step adds. Handlers travel as member
 * pointers into two binding helpers, which wrap them in callbacks for the buttons.
 */
#include "content/prefabs/hacker_prefab.h"

#include "content/art/hacker_sprites.h"
#include "content/prefabs/shock_prefab.h"
#include "content/prefabs/ui_pieces.h"
#include "core/tags.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/sprite.h"
#include "player/hacker_idle.h"
#include "player/hacker_script.h"
#include "player/landing_squash.h"

namespace sr {

namespace {

constexpr int kHackerSortingOrder = 1;

// The same callback goes on press and release and passes no argument, so the handler is not told
// which of the two happened. An empty reference or an object without a Button is skipped.
void bindMoveButton(const Ref<Object>& o, void (hacker_script::*handler)(), hacker_script& h) {
    if (!o) return;
    auto* b = o->get<Button>();
    if (!b) return;
    Ref<hacker_script> target(h);
    // Holds a Ref and tests it at each call, so a press after the hacker is gone does nothing.
    auto call = [target, handler] {
        if (auto* t = target.get()) (t->*handler)();
    };
    b->onPress.push_back(call);
    b->onRelease.push_back(call);
}

void bindPress(const Ref<Object>& o, void (hacker_script::*handler)(), hacker_script& h) {
    ui::onPress(o, [target = Ref<hacker_script>(h), handler] {
        if (auto* t = target.get()) (t->*handler)();
    });
}

}  // namespace

Object& buildHacker(Scene& scene, const HackerPlacement& placement) {
    Object& o = scene.create("hacker");
    o.tag = std::string(tags::hacker);
    o.setPosition(placement.position);

    auto& drawer = o.add<SpriteDrawer>();
    drawer.sprite = hacker_sprites::idle().front();
    drawer.sortingOrder = kHackerSortingOrder;
    auto& body = o.add<Body>(BodyType::Dynamic);
    // The mass divides the jump force: 3000 over 0.02 s on mass 4 gives 15 units a second at
    // take-off. Mass 8 would give 7.5, and a quarter of the height.
    body.setMass(kHackerMass);
    body.setGravityScale(kHackerGravityScale);
    // Without this, contacts could tip the capsule over.
    body.setFixedRotation(true);
    // Friction 0: with any friction the hacker would hang still on a wall, where the jump
    // rule (vertical velocity exactly 0) would let it climb.
    o.add<CapsuleCollider>(kHackerCapsule).setFriction(0);
    o.add<AudioSource>().clip = {"jump"};

    Object& bump = scene.create("patlama", &o);
    bump.add<AudioSource>().clip = {"bump"};

    auto& h = o.add<hacker_script>();
    h.beklemeanim.sprites = hacker_sprites::idle();
    h.ziplamaanim.sprites = hacker_sprites::rise();
    h.yurumeanim.sprites = hacker_sprites::walk();
    h.saldirianim.sprites = hacker_sprites::attack();
    h.dususanim.sprites = hacker_sprites::fall();
    h.olumanim.sprites = hacker_sprites::death();
    h.muzik = placement.muzik;
    h.elektro = shockTemplate();
    h.olumsesi = {"death"};
    h.yaprak = placement.yaprak;
    h.kelebek = placement.kelebek;
    h.dust = dustTemplate();
    h.patlama = bump.get<AudioSource>();
    h.canavarSayisi = placement.canavarSayisi;
    h.yildiz = hacker_sprites::kStarEarned;
    h.bossImage = placement.bossImage;

    auto& idle = o.add<hackerIdle>();
    idle.beklemeanim.sprites = hacker_sprites::idle();
    idle.setEnabled(false);
    o.add<LandingSquash>();
    return o;
}

// Call it once per hacker and display: the move callbacks are appended, so a second call would
// make one press run them twice.
void connectDisplay(hacker_script& h, const LevelDisplay& display) {
    h.altintext = display.goldLabel;
    h.olummenu = display.deathMenu;
    h.keepControls(display.controls);
    h.elektrotext = display.shockLabel;
    h.altinyok = display.noGoldMessage;
    h.levelyazisi = display.levelBanner;
    h.yildiz1 = display.starImages[0];
    h.yildiz2 = display.starImages[1];
    h.yildiz3 = display.starImages[2];
    h.yildizsil1 = display.starIndicators[0];
    h.yildizsil2 = display.starIndicators[1];
    h.yildizsil3 = display.starIndicators[2];
    if (display.controls.shock) h.saldirButton = display.controls.shock->get<Button>();

    bindMoveButton(display.controls.left, &hacker_script::hackerhareketsol, h);
    bindMoveButton(display.controls.right, &hacker_script::hackerhareketsag, h);
    bindPress(display.controls.jump, &hacker_script::ziplabtn, h);
    bindPress(display.controls.shock, &hacker_script::saldirbtn, h);
}

Object& buildHacker(Scene& scene, const HackerPlacement& placement, const LevelDisplay& display) {
    Object& o = buildHacker(scene, placement);
    connectDisplay(*o.get<hacker_script>(), display);
    return o;
}

}  // namespace sr
