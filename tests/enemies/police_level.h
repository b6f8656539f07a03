#pragma once
#include <functional>

#include "camera/camera_shake.h"
#include "content/prefabs/level_flow_panels.h"
#include "content/prefabs/police_prefabs.h"
#include "enemies/polis_script.h"
#include "level/stopwatch.h"
#include "player/hacker_level.h"

namespace sr::test {

// What a police level builds around the hacker's; a base of PoliceLevel, so that it exists
// before the level's scene is built.
struct PoliceParts {
    PoliceChase chase;
    Ref<SeasonStopwatch> stopwatch;
    Ref<AudioSource> musicSource;
};

// The hacker's test level (ground top at y = 0 from x = -60 to 140) with the season's
// stopwatch, the level music, a camera shake and a police chase whose chaser has its feet at
// `chaserFeet`, switched off until callPolice() or a caller brings it in. `extra` adds the
// course. Steps are whole fixed steps of 0.02 s.
class PoliceLevel : public PoliceParts, public HackerLevel {
public:
    static constexpr float kStep = 0.02f;

    PoliceLevel(int sceneIndex, Vec3 chaserFeet, Vec3 hackerStart = {0, kStandY, 0},
                std::function<void(Scene&, PoliceParts&)> extra = {})
        : HackerLevel(
              sceneIndex,
              [this, chaserFeet, extra](Scene& s) {
                  s.findWithTag(tags::MainCamera)->add<cameraShake>();
                  stopwatch = &buildSeasonStopwatch(s);
                  chase = buildPoliceChase(s, chaserFeet);
                  if (extra) extra(s, *this);
              },
              hackerStart) {
        AudioSource& source = music->add<AudioSource>();
        source.clip = {"music_spring"};
        musicSource = source;
        stopwatch->hacker = &hacker();
        ChaseLinks links;
        links.hacker = &hacker();
        links.display = &display;
        links.stopwatch = stopwatch.get();
        links.music = &source;
        connectPoliceChase(chase, links);
    }

    polis_script& chaser() { return *chase.chaser; }
    Object& chaserObject() { return chase.chaser->object(); }
    void callPolice() {
        chaserObject().setActive(true);
        chase.fog1->setActive(true);
        chase.fog2->setActive(true);
    }
    void steps(int n = 1) { game.step(n, kStep); }
    void runRight() { button(display.controls.right).press(); }
};

}  // namespace sr::test
