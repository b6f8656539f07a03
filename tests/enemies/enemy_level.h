#pragma once
#include <functional>
#include <vector>

#include "camera/camera_shake.h"
#include "content/prefabs/enemy_prefabs.h"
#include "content/prefabs/shock_prefab.h"
#include "enemies/hit_receivers.h"
#include "enemies/walking_enemy.h"
#include "player/hacker_level.h"

namespace sr::test {

// The hacker's test level (ground top at y = 0, the hacker at x = 0) with a camera shake on
// the camera and whatever `extra` adds. Steps are whole fixed steps of 0.02 s.
class EnemyLevel : public HackerLevel {
public:
    static constexpr float kStep = 0.02f;

    explicit EnemyLevel(std::function<void(Scene&, hacker_script&)> extra, int sceneIndex = 2,
                        Vec3 start = {0, kStandY, 0})
        : HackerLevel(
              sceneIndex,
              [extra](Scene& s) {
                  s.findWithTag(tags::MainCamera)->add<cameraShake>();
                  if (extra) extra(s, *s.findWithTag(tags::hacker)->get<hacker_script>());
              },
              start) {}

    void steps(int n = 1) { game.step(n, kStep); }

    // An enemy with its feet on the ground at x, wired to the level's hacker.
    static WalkingEnemy& walker(Scene& s, hacker_script& h, WalkerKind kind, float x, int can = 1, int yon = 1) {
        WalkingEnemy& e = buildWalker(s, kind, {x, 0, 0}, can, yon);
        connectWalker(e, &h);
        return e;
    }
    // A turn marker standing on the ground, tall enough for every enemy's head.
    static Object& turnMarker(Scene& s, float x) { return box(s, tags::don, {x, 2}, {0.5f, 4}, true); }

    // A shock that starts at `at` and flies in direction `dir` (1 right, -1 left).
    Object& shockAt(Vec2 at, int dir = 1) {
        prefs().set(keys::sokyonu, dir);
        return scene().spawn(shockTemplate(), {at.x, at.y, 0});
    }

    std::vector<Object*> named(std::string_view name) {
        std::vector<Object*> out;
        for (auto& o : scene().objects())
            if (o->name == name && !o->destroyPending()) out.push_back(o.get());
        return out;
    }
    float shakeLeft() { return cameraShake::instance ? cameraShake::instance->timeRemaining() : 0; }
};

}  // namespace sr::test
