#pragma once
#include <functional>

#include "bosses/boss_combat.h"
#include "bosses/boss_hit_receiver.h"
#include "bosses/boss_intro.h"
#include "camera/camera_shake.h"
#include "content/prefabs/boss_prefab.h"
#include "content/prefabs/goal_device_prefab.h"
#include "content/prefabs/level_flow_panels.h"
#include "ending/goal_device.h"
#include "ending/sonlevelozel.h"
#include "ending/teknolojikalet_scripti.h"
#include "level/stopwatch.h"
#include "player/hacker_level.h"

namespace sr::test {

// A boss fight on the flat ground of HackerLevel: the hacker at `hackerX`, the boss of
// `kind` standing at `bossX`, the level's goal device (the final device in level 30) far to
// the left, the season's stopwatch and a camera that shakes. The boss is shown and its fight
// enabled, as after its intro, unless `fighting` is clear, when it is left hidden for its
// arena trigger and intro.
class BossScene {
public:
    static constexpr float kStep = 0.02f;  // one fixed step per frame

    BossScene(int sceneIndex, BossKind kind, float bossX, float hackerX = 0, bool fighting = true,
              std::function<void(Scene&)> extra = {})
        : kind_(kind),
          bossX_(bossX),
          fighting_(fighting),
          extra_(std::move(extra)),
          level(sceneIndex, [this](Scene& s) { build(s); }, {hackerX, HackerLevel::kStandY, 0}) {}

    Scene& scene() { return level.scene(); }
    TestGame& game() { return level.game; }
    PrefsStore& prefs() { return level.prefs(); }
    hacker_script& hacker() { return level.hacker(); }
    BossCombat& boss() { return *parts.combat; }
    Object& bossObject() { return *parts.root; }
    BossIntro& intro() { return *parts.intro; }
    BossHitReceiver& receiver() { return *parts.receiver; }
    GoalDevice& goal() { return *goal_; }
    cameraShake& shake() { return *shake_; }
    float bossTint() { return bossObject().get<SpriteDrawer>()->tint.a; }

    void fixedSteps(int n) { level.game.step(n, kStep); }

    // Drops the hacker onto the boss's head from just above it, then takes it well away so
    // that it is not standing in the boss when the colliders come back. Returns whether the
    // body hit happened.
    bool stomp() {
        const float healthBefore = boss().canBoss;
        const Vec3 b = bossObject().position();
        place({b.x, b.y + 4.5f});
        const bool hit = level.game.stepUntil([&] { return boss().canBoss < healthBefore; }, 200, kStep);
        place({b.x - 14, HackerLevel::kStandY});
        return hit;
    }
    // Waits for the end of the blink.
    bool blinkOver() {
        return level.game.stepUntil([&] { return !boss().hurt; }, 400, kStep);
    }
    void place(Vec2 at) {
        level.hackerObject().setPosition({at.x, at.y, 0});
        level.body().setVelocity({0, 0});
    }

    BossParts parts;
    Ref<SeasonStopwatch> stopwatch;

private:
    void build(Scene& s) {
        shake_ = level.camera->add<cameraShake>();
        stopwatch = buildSeasonStopwatch(s);
        const Vec3 goalAt{-40, 1.25f, 0};
        if (s.index() == 30)
            goal_ = buildFinalDevice(s, goalAt);
        else
            goal_ = buildGoalDevice(s, goalAt);
        parts = buildBoss(s, kind_, {bossX_, 0, 0}, bossKind(kind_).bodyDamage, bossKind(kind_).shockDamage);
        connectBoss(parts, level.hacker(), goal_->object());
        if (fighting_) {
            parts.root->setActive(true);
            parts.intro->setEnabled(false);
            parts.combat->setEnabled(true);
        }
        if (extra_) extra_(s);
    }

    BossKind kind_;
    float bossX_;
    bool fighting_;
    std::function<void(Scene&)> extra_;
    Ref<GoalDevice> goal_;
    Ref<cameraShake> shake_;

public:
    HackerLevel level;
};

}  // namespace sr::test
