// Gold, stars, the reward flag, the goal contact and the leaves the hacker drops.
#include <algorithm>
#include <array>

#include "core/gold.h"
#include "core/saved_keys.h"
#include "platform/game.h"
#include "player/hacker_script.h"

namespace sr {

namespace {
constexpr int kCoinLevel = 1;
constexpr int kFirstCoinStar = 3;
constexpr int kSecondCoinStar = 8;
constexpr std::int32_t kRewardGold = 100;
constexpr float kLeafInterval = 3;
// Offsets from the hacker's x and absolute heights of the leaves of one drop.
constexpr std::array<Vec2, 8> kLeaves{{{-16, 10}, {-8, 9}, {0, 10}, {8, 8}, {16, 10}, {24, 7}, {30, 11}, {36, 9}}};
}  // namespace

void hacker_script::showGold() {
    if (altintext) altintext->text = goldLabel(kayitlialtin);
}

void hacker_script::awardStar(Ref<Image>& resim) {
    if (resim) resim->sprite = yildiz;
    ++yildizSayac;
}

void hacker_script::collectGold() {
    kayitlialtin = addGold(kayitlialtin, 1);
    showGold();
    if (scene().index() != kCoinLevel) return;
    ++Oaltinsayac;
    if (Oaltinsayac == kFirstCoinStar) awardStar(yildiz1);
    if (Oaltinsayac == kSecondCoinStar) awardStar(yildiz2);
    if (Oaltinsayac == Oaltin) awardStar(yildiz3);
}

// The reward is credited at the next level start, retries included; the running gold count
// does not change.
void hacker_script::creditReward() {
    if (!odulver) return;
    PrefsStore& prefs = game().prefs();
    if (prefs.has(keys::eklencekaltin)) prefs.set(keys::eklencekaltin, 0);
    eklencekaltin = addGold(eklencekaltin, kRewardGold);
    prefs.set(keys::eklencekaltin, eklencekaltin);
    game().log().info(std::to_string(prefs.get(keys::eklencekaltin)));
    odulver = false;
}

// The first kill earns the first star, more than half of the monsters the second, all of
// them the third. A kill count of 0 never earns the second.
void hacker_script::starRules() {
    if (oldurulenSayisi == 1 && yildizBool1) {
        awardStar(yildiz1);
        yildizBool1 = false;
    }
    if (oldurulenSayisi != 0 && canavarSayisi / oldurulenSayisi < 2 && !bikerearttir) {
        awardStar(yildiz2);
        bikerearttir = true;
    }
    if (oldurulenSayisi == canavarSayisi && yildizBool3) {
        awardStar(yildiz3);
        yildizBool3 = false;
    }
}

// Level 1 can count coin stars and kill stars together; the menu shows no star at all for a
// stored count above three, so the saved count is capped there.
void hacker_script::reachedGoal() {
    PrefsStore& prefs = game().prefs();
    prefs.set(keys::altin, kayitlialtin);
    prefs.set(starKey(scene().index()), std::min(yildizSayac, kMaxStars));
}

void hacker_script::dropLeaves(float dt) {
    yapraksayac += dt;
    if (yaprakat) {
        if (yaprak) {
            const float h = object().position().x;
            for (Vec2 leaf : kLeaves) scene().spawn(yaprak, {h + leaf.x, leaf.y, 0}, 0);
        }
        yaprakat = false;
    }
    if (yapraksayac > kLeafInterval) {
        yapraksayac = 0;
        yaprakat = true;
    }
}

}  // namespace sr
