#pragma once
#include <string_view>

#include "core/season.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace sr {

class ArenaTrigger;
class BossCombat;
class BossHitReceiver;
class BossIntro;
class hacker_script;

enum class BossKind { Goblin, Soldier, Knight };

// What tells the three bosses apart in a level.
struct BossKindInfo {
    BossKind kind;
    std::string_view type;        // the map object's type
    std::string_view art;         // "boss/<art>/..."
    Season season;                // the stopwatch its arena trigger stops
    std::string_view barrierTag;  // what its arena's barrier is made of
    std::string_view barrierArt;  // "props/barrier/<barrierArt>"
    float stopLine;               // where its intro stops walking in
    float bodyDamage;             // health lost per body hit, by default
    float shockDamage;            // health lost per shock hit, by default
    std::string_view name;        // on the intro's dialog box
    std::string_view intro1, intro2;
};

const BossKindInfo& bossKind(BossKind kind);
// The kind whose map type is `type`, or nullptr.
const BossKindInfo* bossKindOfType(std::string_view type);

// A boss as a level holds it: the boss object (tag "goblin", hidden, facing left at scale 1.3)
// with its fight behaviour (disabled), its intro, its body collider, its sound and shock
// effect; the hit receiver on a child with its own body and collider; for the soldier the
// muzzle. Beside it, on the screen: the boss display with its bar and flames (hidden), the
// intro's dialog box with the boss's name and the first text (`yazi`), the second text and the
// continue button (hidden).
struct BossParts {
    Ref<Object> root;
    Ref<BossCombat> combat;
    Ref<BossIntro> intro;
    Ref<BossHitReceiver> receiver;
    Ref<Object> display;
    Ref<Image> bar;
    Ref<Object> yazi, yazi2, tabButton;
};

// `feet` is where the boss stands.
BossParts buildBoss(Scene& scene, BossKind kind, Vec3 feet, float bodyDamage, float shockDamage);

// Hands the boss the hacker and the level's goal device (a goal or the final device).
void connectBoss(const BossParts& boss, hacker_script& hacker, Object& goal);

// The trigger behaviour of the kind's arena on a static trigger box, centred at `centre`.
ArenaTrigger& buildArenaTrigger(Scene& scene, BossKind kind, Vec2 centre, Vec2 size);

// The soldier's bullet: tag "mermi", a dynamic body without gravity, a solid box.
Template bulletTemplate();

}  // namespace sr
