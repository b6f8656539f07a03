#pragma once
#include <string>

#include "content/prefabs/hacker_prefab.h"
#include "content/prefabs/level_display.h"
#include "core/saved_keys.h"
#include "core/tags.h"
#include "harness/test_game.h"
#include "platform/physics.h"
#include "player/hacker_script.h"

namespace sr::test {

// A small level around the hacker: flat ground "yer" with its top at y = 0 from x = -60 to
// x = 140, a camera tagged "MainCamera" at x = 0, the level display and the hacker standing
// at `start`. Extra scenery goes in through `extra`, built after the hacker.
class HackerLevel {
public:
    static constexpr float kStandY = kHackerCapsule.y / 2;

    explicit HackerLevel(int sceneIndex = 2, std::function<void(Scene&)> extra = {}, Vec3 start = {0, kStandY, 0})
        : extra_(std::move(extra)), start_(start), game(sceneIndex, [this](Scene& s) { build(s); }) {}

    Scene& scene() { return game.scene(); }
    PrefsStore& prefs() { return game.prefs; }
    hacker_script& hacker() { return *hacker_; }
    Object& hackerObject() { return hacker_->object(); }
    Body& body() { return *hackerObject().get<Body>(); }
    Vec3 position() { return hackerObject().position(); }
    Button& button(const Ref<Object>& o) { return *o->get<Button>(); }

    // Rebuilds the level from scratch, as a retry does.
    void restart() { game.game.openScene(game.scene().index()); }

    // Steps until the hacker stands still on the ground.
    bool settle(int maxFrames = 300) {
        int still = 0;
        return game.stepUntil(
            [&] { return (hacker().canJump() && body().velocity().y == 0 ? ++still : still = 0) >= 3; }, maxFrames);
    }

    // A static box with its centre at `centre`.
    static Object& box(Scene& s, std::string_view tag, Vec2 centre, Vec2 size, bool trigger = false) {
        Object& o = s.create(std::string(tag));
        o.tag = std::string(tag);
        o.setPosition({centre.x, centre.y, 0});
        o.add<Body>(BodyType::Static);
        o.add<BoxCollider>(size).setTrigger(trigger);
        return o;
    }

    LevelDisplay display;
    Ref<Object> camera;
    Ref<Object> music;
    Ref<Object> butterfly;
    static constexpr float kMonsters = 4;

private:
    void build(Scene& s) {
        box(s, tags::yer, {40, -0.5f}, {200, 1});
        Object& cam = s.create("camera");
        cam.tag = std::string(tags::MainCamera);
        camera = cam;
        music = s.create("music");
        butterfly = s.create("kelebek");
        display = buildLevelDisplay(s, s.index());
        HackerPlacement placement;
        placement.position = start_;
        placement.canavarSayisi = kMonsters;
        placement.muzik = music;
        placement.kelebek = butterfly;
        hacker_ = buildHacker(s, placement, display).get<hacker_script>();
        if (extra_) extra_(s);
    }

    std::function<void(Scene&)> extra_;
    Vec3 start_;
    Ref<hacker_script> hacker_;

public:
    TestGame game;
};

}  // namespace sr::test
