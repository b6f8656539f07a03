#pragma once
#include "platform/scene.h"

namespace sr {

// The engine's own handle on a scene's frame: the passes the game loop runs in order, the safe
// point, and contact delivery for the physics world. Outside the engine only the level builder
// (to clear away a half-built level) and the benchmarks (to time one pass) use it; game logic
// never includes this header.
class ScenePasses {
public:
    explicit ScenePasses(Scene& scene) : scene_(scene) {}

    void runSetups() { scene_.runSetups(); }
    void runFixedStep() { scene_.runFixedStep(); }
    void runFrame() { scene_.runFrame(); }
    void runDelayed() { scene_.runDelayed(); }
    void runTasks() { scene_.runTasks(); }
    void runAfterFrame() { scene_.runAfterFrame(); }
    void flush() { scene_.flush(); }
    void deliverContact(Object& receiver, const Contact& contact, ContactPhase phase) {
        scene_.deliverContact(receiver, contact, phase);
    }

private:
    Scene& scene_;
};

}  // namespace sr
