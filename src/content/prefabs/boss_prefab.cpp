#include "content/prefabs/boss_prefab.h"

#include <string>

#include "bosses/arena_trigger.h"
#include "bosses/boss_hit_receiver.h"
#include "bosses/boss_intros.h"
#include "bosses/bullet.h"
#include "bosses/fire_spring.h"
#include "bosses/goblin_boss.h"
#include "bosses/soldier_boss.h"
#include "content/art/ending_art.h"
#include "content/prefabs/effect_prefabs.h"
#include "content/prefabs/ui_pieces.h"
#include "core/tags.h"
#include "ending/sonlevelozel.h"
#include "ending/teknolojikalet_scripti.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/physics.h"
#include "platform/sprite.h"
#include "player/hacker_idle.h"
#include "player/hacker_script.h"

namespace sr {

namespace {

constexpr BossKindInfo kKinds[] = {
    {BossKind::Goblin, "goblin", "goblin", Season::Spring, tags::kutuk, "logs", bossAnimScript::kStopLine, 0.25f,
     0.125f, "GOBLIN", "A GOBLIN GUARDS THE DEVICE!", "JUMP ON ITS HEAD OR SHOCK IT. DO NOT RUN INTO IT."},
    {BossKind::Soldier, "soldier", "soldier", Season::Autumn, tags::diken, "spikes", soldierAnim::kStopLine, 0.2f, 0.1f,
     "SOLDIER", "A SOLDIER GUARDS THE DEVICE!", "JUMP OVER ITS BULLETS, ONTO ITS HEAD."},
    {BossKind::Knight, "knight", "knight", Season::Winter, tags::tas, "stones", sovalyeAnim::kStopLine, 0.125f, 0.0625f,
     "KNIGHT", "THE KNIGHT GUARDS THE LAST DEVICE!", "JUMP ON ITS HEAD OR SHOCK IT. DO NOT RUN INTO IT."},
};

// The frames are 64 pixels square; at the boss's scale of 1.3 these pixels keep the shared
// density. Sizes below are in the boss's local space, so 1.3 times larger in the world.
constexpr float kBossUnitsPerPixel = 0.048f;
constexpr float kCentreAboveFeet = 2;
// The head, where a stomp lands, and below it the hit receiver, which kills at a touch.
// About 3.2 units above the feet, the head stays within the hacker's jump of about 3.85.
constexpr Vec2 kHeadSize{1.6f, 0.45f}, kHeadOffset{0, 0.7f};
constexpr Vec2 kReceiverSize{1.5f, 1.7f}, kReceiverOffset{0, -0.6f};
constexpr Vec3 kMuzzle{-1.25f, 0.15f, 0};  // in front: the boss faces smaller x at a positive scale
constexpr int kBossOrder = 2;

constexpr Vec2 kBulletPixels{12, 6};
constexpr int kBulletOrder = 3;
constexpr float kBulletMass = 0.1f;

constexpr Vec2 kBottom{0.5f, 1};
constexpr int kHudOrder = 10;
constexpr int kIntroOrder = 25;
constexpr float kArt = 3;          // canvas pixels per art pixel of the bar
constexpr float kWorldArt = 2.5f;  // canvas pixels per art pixel at the world's density

// The bar sits in the row of the touch buttons, between the arrows and the shock button, below
// the arena floor: the hacker never jumps there. The skull is the bar's left end, the flames
// stand outside both ends: nothing covers the skull, and the skull covers only the frame's
// edge, so the last sliver of health still shows. Offsets from the bottom centre.
constexpr Vec2 kBarSize{104 * kArt, 14 * kArt};
constexpr Vec2 kBarAt{20, -100};
constexpr float kSkullSize = 16 * kArt;
constexpr Vec2 kSkullAt{kBarAt.x - kBarSize.x / 2 - kSkullSize / 2 + 2 * kArt, kBarAt.y};
constexpr Vec2 kFlameSize{16 * kArt, 24 * kArt};
constexpr float kFlameY = kBarAt.y + kBarSize.y / 2 - kFlameSize.y / 2;  // standing on the bar's bottom line
constexpr Vec2 kFlamesAt[] = {{kSkullAt.x - kSkullSize / 2 - kFlameSize.x / 2, kFlameY},
                              {kBarAt.x + kBarSize.x / 2 + kFlameSize.x / 2, kFlameY}};

// The intro's dialog box lies over the bottom of the screen, the touch buttons included (they
// do nothing until the fight starts), so that the boss and the hacker stay in view above it.
constexpr Vec2 kDialogSize{496 * kWorldArt, 80 * kWorldArt};
constexpr Vec2 kDialogAt{0, -kDialogSize.y / 2 - 10};
constexpr Vec2 kNameSize{104 * kWorldArt, 20 * kWorldArt};
constexpr Vec2 kNameAt{-kDialogSize.x / 2 + 40 + kNameSize.x / 2, kDialogAt.y - kDialogSize.y / 2};

template <class Combat, class Intro, class Receiver>
void addBehaviours(Object& o, BossParts& parts, Object& receiverObject) {
    auto& combat = o.add<Combat>();
    combat.setEnabled(false);
    auto& intro = o.add<Intro>();
    intro.bossScript = &combat;
    auto& receiver = receiverObject.add<Receiver>();
    receiver.boss = &combat;
    parts.combat = combat;
    parts.intro = intro;
    parts.receiver = receiver;
}

void buildDisplay(Scene& scene, BossParts& parts) {
    Object& root = ui::piece(scene, "bossImage", nullptr, {kBottom, kBarAt, kBarSize, kHudOrder});
    ui::picture(scene, "frame", &root, {kBottom, kBarAt, kBarSize, kHudOrder}, ending_art::kBarFrame);
    parts.bar = ui::picture(scene, "canImage", &root, {kBottom, kBarAt, kBarSize, kHudOrder + 1}, ending_art::kBarFill);
    ui::picture(scene, "skull", &root, {kBottom, kSkullAt, {kSkullSize, kSkullSize}, kHudOrder + 2},
                ending_art::kBarSkull);
    for (Vec2 at : kFlamesAt) {
        Image& flame =
            ui::picture(scene, "flame", &root, {kBottom, at, kFlameSize, kHudOrder + 2}, ending_art::flame().front());
        flame.object().add<fireSpring>().anim.sprites = ending_art::flame();
    }
    root.setActive(false);
    parts.display = root;
}

// `yazi` is the dialog box: it holds the plate with the boss's name and the first line, so that
// the intro shows and hides the whole box with its texts.
void buildIntroTexts(Scene& scene, BossParts& parts, const BossKindInfo& info) {
    Image& box =
        ui::picture(scene, "yazi", nullptr, {kBottom, kDialogAt, kDialogSize, kIntroOrder}, ending_art::kDialog);
    Object& dialog = box.object();
    ui::swallowTaps(box);
    Image& plate =
        ui::picture(scene, "name", &dialog, {kBottom, kNameAt, kNameSize, kIntroOrder + 1}, ending_art::kDialogName);
    ui::levelLabel(scene, "nameText", &plate.object(), {kBottom, kNameAt, kNameSize, kIntroOrder + 2},
                   std::string(info.name), 32);
    auto text = [&](const char* name, Object* parent, std::string_view line, float y) {
        return Ref<Object>(ui::levelLabel(scene, name, parent,
                                          {kBottom, {0, kDialogAt.y + y}, {kDialogSize.x - 60, 50}, kIntroOrder + 1},
                                          std::string(line), 36)
                               .object());
    };
    text("line1", &dialog, info.intro1, -55);
    parts.yazi = dialog;
    parts.yazi2 = text("yazi2", nullptr, info.intro2, -5);
    dialog.setActive(false);
    parts.yazi2->setActive(false);
    Button& next =
        ui::button(scene, "continue", nullptr, {kBottom, {0, kDialogAt.y + 55}, ui::artSize(128, 40), kIntroOrder + 1},
                   ending_art::kWideButton, "CONTINUE");
    ui::bind(next, *parts.intro, "tapToConti");
    next.object().setActive(false);
    parts.tabButton = next.object();
}

}  // namespace

const BossKindInfo& bossKind(BossKind kind) { return kKinds[static_cast<int>(kind)]; }

const BossKindInfo* bossKindOfType(std::string_view type) {
    for (const BossKindInfo& k : kKinds)
        if (k.type == type) return &k;
    return nullptr;
}

BossParts buildBoss(Scene& scene, BossKind kind, Vec3 feet, float bodyDamage, float shockDamage) {
    const BossKindInfo& info = bossKind(kind);
    const std::string art(info.art);
    BossParts parts;

    Object& o = scene.create(std::string(info.type));
    parts.root = o;
    o.tag = std::string(tags::goblin);
    o.setPosition(feet + Vec3(0, kCentreAboveFeet, 0));
    o.setLocalScale({BossCombat::kScale, BossCombat::kScale, BossCombat::kScale});
    auto& drawer = o.add<SpriteDrawer>();
    drawer.sprite = ending_art::boss(art, "walk", 6).front();
    drawer.sortingOrder = kBossOrder;
    drawer.unitsPerPixel = kBossUnitsPerPixel;
    // Moved by its position, so a kinematic body.
    o.add<Body>(BodyType::Kinematic);
    auto& head = o.add<BoxCollider>(kHeadSize);
    head.setOffset(kHeadOffset);
    auto& sound = o.add<AudioSource>();
    auto& effect = o.add<AnimationController>();

    Object& receiverObject = scene.create("dummy", &o);
    receiverObject.add<Body>(BodyType::Kinematic);
    auto& receiverCollider = receiverObject.add<BoxCollider>(kReceiverSize);
    receiverCollider.setOffset(kReceiverOffset);
    auto& shockSound = receiverObject.add<AudioSource>();
    shockSound.clip = {ending_art::kShockHit};

    if (kind == BossKind::Soldier) {
        addBehaviours<soldierBoss, soldierAnim, soldierDummy>(o, parts, receiverObject);
        auto& soldier = *o.get<soldierBoss>();
        soldier.atesanim.sprites = ending_art::boss(art, "shoot", 5);
        soldier.mermi = bulletTemplate();
        Object& muzzle = scene.create("atesEdilmeYeri", &o);
        muzzle.setLocalPosition(kMuzzle);
        soldier.atesEdilmeYeri = muzzle;
        sound.clip = {ending_art::kBossShot};
    } else if (kind == BossKind::Goblin) {
        addBehaviours<goblinBoss, bossAnimScript, dummyBoss>(o, parts, receiverObject);
    } else {
        addBehaviours<goblinBoss, sovalyeAnim, dummyBoss>(o, parts, receiverObject);
    }

    BossCombat& combat = *parts.combat;
    combat.gorunum = drawer;
    combat.beklemeanim.sprites = ending_art::boss(art, "idle", 4);
    combat.hurtanim.sprites = ending_art::boss(art, "hurt", 3);
    combat.yurumeanim.sprites = ending_art::boss(art, "walk", 6);
    combat.saldirianim.sprites = ending_art::boss(art, "attack", 6);
    combat.olumanim.sprites = ending_art::boss(art, "death", 6);
    combat.boom = explosionTemplate();
    combat.col = head;
    combat.colDum = receiverCollider;
    combat.bitisMuzigi = {ending_art::kVictory};
    // The knight's health is counted in the knight's field, the others' in the goblin's.
    (kind == BossKind::Knight ? combat.damageKnight : combat.damageGoblin) = bodyDamage;

    BossIntro& intro = *parts.intro;
    intro.yurumeanim.sprites = combat.yurumeanim.sprites;
    intro.saldirianim.sprites = combat.saldirianim.sprites;
    intro.beklemeanim.sprites = combat.beklemeanim.sprites;

    BossHitReceiver& receiver = *parts.receiver;
    (kind == BossKind::Knight ? receiver.damageKnight : receiver.damageGoblin) = shockDamage;
    receiver.effect = effect;
    receiver.shockSound = shockSound;

    buildDisplay(scene, parts);
    combat.canImage = parts.bar;
    intro.image = parts.display;
    buildIntroTexts(scene, parts, info);
    intro.yazi = parts.yazi;
    intro.yazi2 = parts.yazi2;
    intro.tabButton = parts.tabButton;

    o.setActive(false);
    return parts;
}

void connectBoss(const BossParts& boss, hacker_script& hacker, Object& goal) {
    BossCombat& combat = *boss.combat;
    combat.target = hacker.object();
    combat.hacker = hacker;
    combat.tekno = goal;
    combat.teknoScript = goal.get<teknolojikalet_scripti>();
    combat.tenoSonScript = goal.get<sonlevelozel>();

    BossIntro& intro = *boss.intro;
    intro.teknolojikAlet = goal;
    intro.col = goal.get<BoxCollider>();
    intro.hackerIdleScript = hacker.object().get<hackerIdle>();
    intro.hackerScrpit = hacker;

    boss.receiver->hacker = hacker;
}

ArenaTrigger& buildArenaTrigger(Scene& scene, BossKind kind, Vec2 centre, Vec2 size) {
    Object& o = scene.create("arena");
    o.setPosition(centre);
    o.add<Body>(BodyType::Static);
    o.add<BoxCollider>(size).setTrigger(true);
    switch (kind) {
        case BossKind::Goblin: return o.add<bossTrigger>();
        case BossKind::Soldier: return o.add<soldierTrigger>();
        case BossKind::Knight: break;
    }
    return o.add<sovalyeTrigger>();
}

Template bulletTemplate() {
    return {[](Scene& scene) -> Object& {
        Object& o = scene.create("mermi");
        o.tag = std::string(tags::mermi);
        o.setLocalScale({bullet::kScale, bullet::kScale, 0});
        auto& drawer = o.add<SpriteDrawer>();
        drawer.sprite = ending_art::bullet().front();
        drawer.sortingOrder = kBulletOrder;
        drawer.unitsPerPixel = ending_art::kUnitsPerPixel / bullet::kScale;
        auto& body = o.add<Body>(BodyType::Dynamic);
        body.setGravityScale(0);
        body.setMass(kBulletMass);
        o.add<BoxCollider>(kBulletPixels * drawer.unitsPerPixel);
        o.add<bullet>().kareler = ending_art::bullet();
        return o;
    }};
}

}  // namespace sr
