#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/task.h"

namespace sr {

class AudioSource;
class Game;
class PhysicsWorld;

// A recipe for an object: a prefab function that builds it (with children, components and
// references) in the given scene at the template's own position and rotation.
struct Template {
    std::function<Object&(Scene&)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

enum class ContactPhase { Begin, Persist, End };

// One scene: its objects, their behaviours, delayed work and its physics world.
// Destruction and component removal only mark; they take effect at the next safe point,
// between passes, so nothing is freed while a pass or a physics callback is running.
class Scene {
public:
    Scene(Game& game, int index);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Game& game() const { return *game_; }
    int index() const { return index_; }
    PhysicsWorld& physics() const { return *physics_; }

    Object& create(std::string name, Object* parent = nullptr);
    // Builds the template and places it; created hooks of its active behaviours run before this returns.
    Object& spawn(const Template& t);
    Object& spawn(const Template& t, Vec3 position);
    Object& spawn(const Template& t, Vec3 position, float rotationDegrees);

    void destroy(Object& object, float delaySeconds = 0);
    void removeComponent(Component& component);

    // First active object with the tag, or nullptr.
    Object* findWithTag(std::string_view tag) const;
    // Audio sources on active objects, in creation order.
    std::vector<AudioSource*> activeAudioSources() const;
    // What the drawing reads: sprite drawers, line drawers, mesh renderers, particle systems and
    // animation controllers, in the order they were added; the version changes whenever one
    // comes or goes, so the drawing keeps its sorted list until then.
    const std::vector<Component*>& drawables() const { return drawables_; }
    std::uint64_t drawablesVersion() const { return drawablesVersion_; }
    // What the interface draws: the UiRects, in the order they were added; the version changes
    // whenever a UiRect, Image, TextLabel or Button comes or goes.
    const std::vector<Component*>& uiRects() const { return uiRects_; }
    std::uint64_t uiVersion() const { return uiVersion_; }
    // Raised whenever an object's activation, parent or destruction mark, or a component's
    // removal, changes: while it stands, whatever is live stays live (the physics sync skips).
    std::uint64_t livenessVersion() const { return liveness_; }
    // Every object, in creation order (the drawing and the checks walk this).
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
    std::size_t objectCount() const { return objects_.size(); }

    // Advances the task once per frame, after the frame hooks, until it ends or its owner is destroyed.
    void startTask(Behaviour& owner, Task task);
    void callLater(Behaviour& owner, std::string method, float seconds);

    // Runs created hooks of every behaviour that has not had one and whose object is active.
    // Level builders call it once the whole scene exists and its references are wired.
    void runCreatedHooks();

private:
    friend class Object;
    // What runs the frame and delivers contacts (platform/scene_passes.h); behaviours cannot.
    friend class ScenePasses;

    // The passes of one frame, run by Game in order.
    void runSetups();
    void runFixedStep();
    void runFrame();
    void runDelayed();
    void runTasks();
    void runAfterFrame();
    // The safe point: applies requested destructions and component removals.
    void flush();

    // Delivers a contact to the live behaviours of `receiver` (used by the physics world).
    void deliverContact(Object& receiver, const Contact& contact, ContactPhase phase);

    void registerComponent(Component& c);
    void markDestroyed(Object& object);
    void activated(Object& object);
    template <class Hook>
    void eachLive(Hook hook);

    // Due times are on the game's scaled clock, so many short frames do not round a call late.
    struct DelayedCall {
        Ref<Behaviour> owner;
        std::string method;
        double due;
    };
    struct DelayedDestroy {
        Ref<Object> object;
        double due;
    };
    struct RunningTask {
        Ref<Behaviour> owner;
        Task task;
        std::uint64_t startedFrame = 0;
        bool dropped = false;
    };

    Game* game_;
    int index_;
    unsigned long long nextId_ = 1;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Component*> drawables_;
    std::uint64_t liveness_ = 0;
    std::uint64_t drawablesVersion_ = 0;
    void drawablesChanged();
    std::vector<Component*> uiRects_;
    std::uint64_t uiVersion_ = 0;
    std::vector<Ref<AudioSource>> startingSounds_;
    std::vector<Object*> destroyQueue_;
    std::vector<Component*> removeQueue_;
    std::vector<DelayedCall> delayedCalls_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<RunningTask> tasks_;
    std::unique_ptr<PhysicsWorld> physics_;
    // Fixed steps run so far; while one runs, its number (0 between steps).
    std::uint64_t fixedSteps_ = 0;
    std::uint64_t steppingNow_ = 0;
    // Objects moved in the running step, whose end poses it takes.
    std::vector<Object*> movedInStep_;
};

}  // namespace sr
