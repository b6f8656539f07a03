/*
 * Keeps a scene's objects and carries them through the passes of a frame: created hooks, setups,
 * fixed steps, frame hooks, delayed work, tasks. Lists of raw pointers to behaviours, drawables
 * and UI rects sit beside the owning object list, so a pass need not search every object. Requests
 * to destroy or remove only set marks and fill queues; flush() later purges the raw lists and then
 * frees the owners. Behaviours pass through created, then setup, and get their per-frame hooks
 * only after both.
 */
#include "platform/scene.h"

#include <algorithm>
#include <unordered_set>

#include "platform/audio.h"
#include "platform/game.h"
#include "platform/graphics.h"
#include "platform/physics.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace sr {

namespace {

// Unique across scenes, so a new scene never passes for the old one.
std::uint64_t freshVersion() {
    // The first value handed out is 1, so it also differs from the 0 a scene's version fields
    // start with.
    static std::uint64_t versions = 0;
    return ++versions;
}

bool isUiPart(Component& c) {
    return dynamic_cast<UiRect*>(&c) || dynamic_cast<Image*>(&c) || dynamic_cast<TextLabel*>(&c) ||
           dynamic_cast<Button*>(&c);
}

}  // namespace

// Members are initialised in declaration order, so makePhysicsWorld() gets a scene whose object
// lists exist but whose step counters, declared after physics_, do not yet.
Scene::Scene(Game& game, int index) : game_(&game), index_(index), physics_(makePhysicsWorld(*this)) {}

// Tasks go first, while whatever their suspended bodies refer to still exists. The physics world
// goes before the objects, and the objects that own the components go last.
Scene::~Scene() {
    tasks_.clear();
    physics_.reset();
    behaviours_.clear();
    objects_.clear();
}

// Runs no hooks: behaviours added to the object wait for the next runCreatedHooks(). The returned
// reference survives growth of objects_, since the vector holds pointers.
Object& Scene::create(std::string name, Object* parent) {
    auto owned = std::unique_ptr<Object>(new Object(*this, nextId_++, std::move(name)));
    Object& o = *owned;
    objects_.push_back(std::move(owned));
    if (parent) o.setParent(parent, false);
    return o;
}

Object& Scene::spawn(const Template& t) {
    Object& o = t.build(*this);
    runCreatedHooks();
    return o;
}

// The position is set before the hooks run, so created() already sees the object in its place. The
// hook pass covers the whole scene, so behaviours still waiting elsewhere get theirs too.
Object& Scene::spawn(const Template& t, Vec3 position) {
    Object& o = t.build(*this);
    o.setPosition(position);
    runCreatedHooks();
    return o;
}

Object& Scene::spawn(const Template& t, Vec3 position, float rotationDegrees) {
    Object& o = t.build(*this);
    o.setPosition(position);
    o.setRotation(rotationDegrees);
    runCreatedHooks();
    return o;
}

// A zero or negative delay marks at once. Otherwise, at elapsed 10 with a delay of 0.5, the object
// is marked by the first runDelayed() that sees 10.5 or more, unless it has gone before.
void Scene::destroy(Object& object, float delaySeconds) {
    if (delaySeconds > 0) {
        delayedDestroys_.push_back({Ref<Object>(object), game_->time().elapsed() + delaySeconds});
        return;
    }
    markDestroyed(object);
}

// Queues the object ahead of its descendants. The early return keeps each object in the queue
// once, even when a child was destroyed before its parent.
void Scene::markDestroyed(Object& object) {
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    ++liveness_;
    destroyQueue_.push_back(&object);
    for (Object* c : object.children_) markDestroyed(*c);
}

void Scene::removeComponent(Component& component) {
    if (component.removalPending_) return;
    component.removalPending_ = true;
    ++liveness_;
    // It goes with its object, which may be freed in this very round of the safe point.
    if (!component.object().destroyPending_) removeQueue_.push_back(&component);
}

Object* Scene::findWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (o->tag == tag && !o->destroyPending_ && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<AudioSource*> Scene::activeAudioSources() const {
    std::vector<AudioSource*> out;
    for (auto& o : objects_) {
        if (o->destroyPending_ || !o->activeInHierarchy()) continue;
        for (auto* a : o->getAll<AudioSource>()) out.push_back(a);
    }
    return out;
}

// The frame number keeps runTasks() from resuming the task in the frame that started it: started
// in frame 7, it is first resumed in frame 8.
void Scene::startTask(Behaviour& owner, Task task) {
    if (task.done()) return;
    tasks_.push_back({Ref<Behaviour>(owner), std::move(task), game_->frameCount()});
}

// Even with zero seconds the call waits for the next runDelayed(), unlike destroy(), which acts at
// once.
void Scene::callLater(Behaviour& owner, std::string method, float seconds) {
    delayedCalls_.push_back({Ref<Behaviour>(owner), std::move(method), game_->time().elapsed() + seconds});
}

void Scene::drawablesChanged() { drawablesVersion_ = freshVersion(); }

void Scene::registerComponent(Component& c) {
    if (auto* b = dynamic_cast<Behaviour*>(&c)) behaviours_.push_back(b);
    if (dynamic_cast<SpriteDrawer*>(&c) || dynamic_cast<LineDrawer*>(&c) || dynamic_cast<MeshRenderer*>(&c) ||
        dynamic_cast<ParticleSystem*>(&c) || dynamic_cast<AnimationController*>(&c)) {
        drawables_.push_back(&c);
        drawablesChanged();
    }
    if (isUiPart(c)) {
        if (dynamic_cast<UiRect*>(&c)) uiRects_.push_back(&c);
        // Every UI part raises the version, though only UiRects are listed.
        uiVersion_ = freshVersion();
    }
    if (auto* a = dynamic_cast<AudioSource*>(&c)) startingSounds_.push_back(Ref<AudioSource>(a));
    // Added to an object on its way out (an end handler during the safe point): the physics
    // world would keep it past its object.
    if (!c.object().destroyPending_) physics_->componentAdded(c);
}

void Scene::activated(Object& object) {
    (void)object;
    // Scans all behaviours rather than this object's own, so those on children that became active
    // with it are reached too.
    runCreatedHooks();
}

void Scene::runCreatedHooks() {
    // Indexed, with the size read anew each time, because created() may spawn objects and append
    // to behaviours_. Those newcomers get their hook in this same loop or in the nested call.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b->createdDone_ || b->removalPending_ || b->object().destroyPending_ || !b->object().activeInHierarchy())
            continue;
        // Set before the call, so a nested pass started from inside created() does not run the
        // hook twice.
        b->createdDone_ = true;
        b->created();
    }
}

template <class Hook>
void Scene::eachLive(Hook hook) {
    // The count is taken up front: if there are 5 behaviours and one adds a sixth, the sixth waits
    // for the next pass.
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->setupDone_ && b->isLive()) hook(*b);
    }
}

void Scene::runSetups() {
    runCreatedHooks();
    std::erase_if(startingSounds_, [](const Ref<AudioSource>& a) {
        if (!a) return true;
        // A source on an inactive object stays listed, so it can start once the object is active.
        if (a->removalPending() || a->object().destroyPending() || !a->object().activeInHierarchy()) return false;
        if (a->playOnStart) a->play();
        return true;
    });
    // Unlike eachLive(), this reaches behaviours added by an earlier setup(), provided their
    // created hook has run.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b->setupDone_ || !b->createdDone_ || !b->isLive()) continue;
        b->setupDone_ = true;
        b->setup();
    }
}

void Scene::runFixedStep() {
    using Part = FrameTimings::Part;
    FrameTimings& timings = game_->timings();
    // Stays non-zero until after flush(), so contact handlers and the safe point still count as
    // part of the step.
    steppingNow_ = ++fixedSteps_;
    {
        const FrameTimings::Measure m(timings, Part::Setups);
        runSetups();
    }
    {
        const FrameTimings::Measure m(timings, Part::FixedHooks);
        eachLive([](Behaviour& b) { b.fixedStep(); });
    }
    physics_->step(game_->time().fixedDelta());  // splits its own time
    {
        const FrameTimings::Measure m(timings, Part::ContactDispatch);
        physics_->dispatchContacts();
    }
    const FrameTimings::Measure m(timings, Part::SafePoints);
    flush();
    steppingNow_ = 0;
    // Must follow flush(), which takes freed objects out of this list; the poses are then read
    // from survivors only.
    for (Object* o : movedInStep_) {
        Object::StepPoses& p = o->stepPoses_;
        p.to = o->position().xy();
        p.rotationTo = o->rotation();
        p.step = fixedSteps_;
        p.version = o->transformVersion_;
    }
    movedInStep_.clear();
}

void Scene::runFrame() {
    runSetups();
    eachLive([](Behaviour& b) { b.frame(); });
}

void Scene::runDelayed() {
    const double now = game_->time().elapsed();
    // Destructions are marked before the calls run, so a call due at the same moment is skipped if
    // its owner is among them.
    for (auto& d : delayedDestroys_)
        if (d.due <= now && d.object) markDestroyed(*d.object);
    std::erase_if(delayedDestroys_, [now](const DelayedDestroy& d) { return d.due <= now || !d.object; });

    // Take the due calls out first: a call may ask for more delayed calls.
    std::vector<DelayedCall> running;
    std::erase_if(delayedCalls_, [&](const DelayedCall& c) {
        if (c.due > now) return false;
        running.push_back(c);
        return true;
    });
    for (auto& c : running) {
        Behaviour* b = c.owner.get();
        // An inactive object does not hold a call back; only removal or destruction cancels it.
        if (b && !b->removalPending_ && !b->object().destroyPending_) b->callByName(c.method);
    }
}

void Scene::runTasks() {
    const std::size_t n = tasks_.size();
    const auto frame = game_->frameCount();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* owner = tasks_[i].owner.get();
        if (!owner || owner->removalPending_ || owner->object().destroyPending_) {
            // Only flagged here and erased after the loop, so the indices stay valid. An inactive
            // owner merely pauses its task.
            tasks_[i].dropped = true;
            continue;
        }
        // A task's first stretch ran when it was started; the next one waits for the next frame.
        if (tasks_[i].startedFrame == frame || !owner->object().activeInHierarchy()) continue;
        tasks_[i].task.resume();
    }
    std::erase_if(tasks_, [](const RunningTask& t) { return t.dropped || t.task.done(); });
}

void Scene::runAfterFrame() {
    eachLive([](Behaviour& b) { b.afterFrame(); });
}

void Scene::flush() {
    while (!destroyQueue_.empty() || !removeQueue_.empty()) {
        // Both queues are emptied into locals, so requests made by end handlers start a fresh
        // round and the loop runs until none remain.
        auto removed = std::move(removeQueue_);
        removeQueue_.clear();
        auto destroyed = std::move(destroyQueue_);
        destroyQueue_.clear();

        for (Component* c : removed)
            if (!c->object().destroyPending_) physics_->releaseComponent(*c);
        for (Object* o : destroyed) physics_->releaseObject(*o);
        // Removing bodies and colliders ends their contacts. Those events go out while both
        // sides still exist; what their handlers ask to remove waits for the next round.
        physics_->dispatchContacts();

        // Tests the marks, not this round's batch, so a behaviour marked by an end handler just
        // now also leaves the list, a round before it is freed.
        std::erase_if(behaviours_, [](Behaviour* b) { return b->removalPending_ || b->object().destroyPending_; });
        if (std::erase_if(drawables_, [](Component* c) { return c->removalPending_ || c->object().destroyPending_; }) >
            0)
            drawablesChanged();
        // Worked out before the components are freed below, since isUiPart() has to look at them.
        const bool uiPartRemoved =
            std::any_of(removed.begin(), removed.end(), [](Component* c) { return isUiPart(*c); });
        if (std::erase_if(uiRects_, [](Component* c) { return c->removalPending_ || c->object().destroyPending_; }) >
                0 ||
            uiPartRemoved)
            uiVersion_ = freshVersion();
        for (Component* c : removed) {
            Object& o = c->object();
            // An end handler may have marked the object since; the component then goes with it in
            // the next round.
            if (o.destroyPending_) continue;
            std::erase_if(o.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        const std::unordered_set<Object*> gone(destroyed.begin(), destroyed.end());
        if (!gone.empty()) ++liveness_;
        for (Object* o : destroyed) {
            // Only a surviving parent has to forget the child; one in the same batch is freed with
            // it.
            if (o->parent_ && !gone.contains(o->parent_)) std::erase(o->parent_->children_, o);
            // A child hung on it during this round goes in the next one, without its parent.
            for (Object* c : o->children_)
                if (!gone.contains(c)) c->parent_ = nullptr;
        }
        if (!movedInStep_.empty()) std::erase_if(movedInStep_, [&gone](Object* o) { return gone.contains(o); });
        std::erase_if(objects_, [&gone](const std::unique_ptr<Object>& o) { return gone.contains(o.get()); });
    }
}

// The other object may already be on its way out: a shock that destroys itself on its first
// contact must still reach every collider it touched in that step.
void Scene::deliverContact(Object& receiver, const Contact& contact, ContactPhase phase) {
    if (receiver.destroyPending_) return;
    // Handlers may add components to the receiver, so the behaviours are copied out before any of
    // them runs.
    std::vector<Behaviour*> targets;
    for (auto& c : receiver.components_)
        if (Behaviour* b = c->asBehaviour()) targets.push_back(b);
    for (Behaviour* b : targets) {
        if (!b->createdDone_ || !b->hearsContacts()) continue;
        // A contact can arrive before the setup pass has reached a behaviour, so setup runs here
        // first and the flag stops runSetups() from repeating it.
        if (!b->setupDone_) {
            b->setupDone_ = true;
            b->setup();
        }
        // Setup or an earlier handler may have destroyed the receiver; the remaining behaviours
        // then hear nothing.
        if (receiver.destroyPending_) return;
        switch (phase) {
            case ContactPhase::Begin: b->contactBegin(contact); break;
            case ContactPhase::Persist: b->contactPersist(contact); break;
            case ContactPhase::End: b->contactEnd(contact); break;
        }
    }
}

}  // namespace sr
