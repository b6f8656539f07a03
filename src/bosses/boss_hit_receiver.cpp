#include "bosses/boss_hit_receiver.h"

#include "bosses/goblin_boss.h"
#include "bosses/soldier_boss.h"
#include "camera/shake_camera.h"
#include "core/tags.h"
#include "platform/game.h"
#include "player/hacker_script.h"

namespace sr {

BossHitReceiver::BossHitReceiver() {
    expose("hackerOldur", [this] { hackerOldur(); });
}

// It does not look at the boss's state: a shock during a hurt pass raises the flag again
// and costs health again.
void BossHitReceiver::contactBegin(const Contact& c) {
    if (c.trigger) return;
    BossCombat* boss = hedef();
    if (c.other.tag == tags::hacker) {
        // The finishing hit may come in the same step: a beaten boss attacks and kills nobody.
        if (boss && boss->canBoss <= 0) return;
        game().log().info("saldirmasi lazim");
        if (boss) boss->saldiriyor = true;
        callLater("hackerOldur", kKillDelay);
        return;
    }
    if (c.other.tag != tags::atilan) return;
    if (shockSound) shockSound->play();
    if (effect) effect->setTrigger("hurt");
    if (boss) {
        boss->atilanYedi = true;
        boss->canBoss -= damageKnight + damageGoblin;
        if (boss->canImage) boss->canImage->fillAmount = boss->canBoss;
    }
    shakeCamera(kShakeLength, kShakePower);
}

// A kill still pending when the boss dies is dropped: it would land during the completion.
void BossHitReceiver::hackerOldur() {
    const BossCombat* boss = hedef();
    if (boss && boss->canBoss <= 0) return;
    if (hacker) hacker->can = 0;
}

BossCombat* dummyBoss::hedef() const { return boss.get(); }

BossCombat* soldierDummy::hedef() const { return boss.get(); }

}  // namespace sr
