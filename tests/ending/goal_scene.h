#pragma once
#include <functional>

#include "content/prefabs/goal_device_prefab.h"
#include "ending/sonlevelozel.h"
#include "ending/teknolojikalet_scripti.h"
#include "level/stopwatch.h"
#include "player/hacker_level.h"

namespace sr::test {

// A level with the hacker standing at x = 0 and a goal device standing on the ground at
// `deviceX`: the final device when `final` is set, otherwise the goal device. The level
// holds a stopwatch of each season, so that a test sees which one the device stops, and a
// boss display. Extra scenery goes in through `extra`.
class GoalScene {
public:
    static constexpr float kDeviceY = 1.25f;

    explicit GoalScene(int sceneIndex, bool final = false, float deviceX = 8, std::function<void(Scene&)> extra = {})
        : final_(final),
          deviceX_(deviceX),
          extra_(std::move(extra)),
          level(sceneIndex, [this](Scene& s) { build(s); }) {}

    Scene& scene() { return level.scene(); }
    PrefsStore& prefs() { return level.prefs(); }
    hacker_script& hacker() { return level.hacker(); }
    TestGame& game() { return level.game; }
    GoalDevice& device() { return *device_; }
    teknolojikalet_scripti& goal() { return *dynamic_cast<teknolojikalet_scripti*>(device_.get()); }
    sonlevelozel& finalDevice() { return *dynamic_cast<sonlevelozel*>(device_.get()); }
    SpriteDrawer& picture() { return *device_->object().get<SpriteDrawer>(); }
    AudioSource& sound() { return *device_->object().get<AudioSource>(); }
    BoxCollider& collider() { return *device_->object().get<BoxCollider>(); }

    // One fixed step per frame, so that a test can follow the completion step by step.
    static constexpr float kStep = 0.02f;
    void fixedSteps(int n) { level.game.step(n, kStep); }
    void runRight() { level.button(level.display.controls.right).press(); }

    Ref<stopWatch> spring;
    Ref<stopWatchAutumn> autumn;
    Ref<stopWatchWinter> winter;
    Ref<Object> bossDisplay;

private:
    template <class Watch>
    Ref<Watch> stopwatch(Scene& s, const char* name) {
        Object& o = s.create(name);
        o.add<TextLabel>();
        auto& w = o.add<Watch>();
        w.hacker = level.hacker();
        return w;
    }

    void build(Scene& s) {
        spring = stopwatch<stopWatch>(s, "spring");
        autumn = stopwatch<stopWatchAutumn>(s, "autumn");
        winter = stopwatch<stopWatchWinter>(s, "winter");
        bossDisplay = s.create("bossImage");
        const Vec3 at{deviceX_, kDeviceY, 0};
        const LevelDisplay& d = level.display;
        if (final_) {
            sonlevelozel& f = buildFinalDevice(s, at);
            f.yildiz1 = d.starIndicators[0];
            f.yildiz2 = d.starIndicators[1];
            f.yildiz3 = d.starIndicators[2];
            f.sw3 = winter;
            f.stopWatchObject = winter->object();
            f.bossCanObject = bossDisplay;
            device_ = f;
        } else {
            teknolojikalet_scripti& g = buildGoalDevice(s, at);
            g.yildizsil1 = d.starIndicators[0];
            g.yildizsil2 = d.starIndicators[1];
            g.yildizsil3 = d.starIndicators[2];
            g.bossImage = bossDisplay;
            g.sw1 = spring;
            g.sw2 = autumn;
            g.sw3 = winter;
            device_ = g;
        }
        GoalDevice& g = *device_;
        g.keepControls(d.controls);
        g.hacker = level.hacker().object().get<Body>();
        if (extra_) extra_(s);
    }

    bool final_;
    float deviceX_;
    std::function<void(Scene&)> extra_;
    Ref<GoalDevice> device_;

public:
    HackerLevel level;
};

}  // namespace sr::test
