#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "content/map/level_map.h"
#include "content/map/property_reader.h"
#include "platform/object.h"

namespace sr {

class LevelBuild;
class LevelLinks;
class Scene;

// What every part of a level build can do: reach the scene and the map, read the map's own
// properties, publish an object under a name, and ask to be wired once the whole level exists.
class LevelContext {
public:
    LevelContext(const LevelContext&) = delete;
    LevelContext& operator=(const LevelContext&) = delete;
    virtual ~LevelContext() = default;

    Scene& scene() const;
    const LevelMap& map() const;
    // The map's own properties ("canavarSayisi", a camera's "offset", ...).
    PropertyReader& mapProperties() const;
    // Makes `object` reachable by name from every wiring step ("hacker", "camera", ...).
    // Publishing a second object under one name is an error in the level.
    void publish(const std::string& name, Object& object);
    // Runs `step` once every fixed part and every map object of the level exists; steps run
    // in the order they were asked for. Read properties before, not inside a step.
    void wire(std::function<void(const LevelLinks&)> step);
    // Refuses the level with a message that names the file (and the object, for a prefab).
    [[noreturn]] virtual void fail(std::string_view what) const;

protected:
    explicit LevelContext(LevelBuild& build) : build_(build) {}
    virtual const MapObject* source() const { return nullptr; }
    LevelBuild& build_;
};

// What a prefab gets for one map object.
class PrefabContext : public LevelContext {
public:
    PrefabContext(LevelBuild& build, const MapObject& placed, const DeclaredProperties& declared);

    const MapObject& placed() const { return placed_; }
    PropertyReader& props() { return props_; }
    // A new object at the placed position and rotation, named after the map object (its type
    // when it has no name).
    Object& createRoot();
    // Gives an object built elsewhere (a code template) the placed position, rotation and name.
    Object& place(Object& root);
    [[noreturn]] void fail(std::string_view what) const override;

private:
    const MapObject* source() const override { return &placed_; }
    const MapObject& placed_;
    PropertyReader props_;
};

// Handed to wiring steps: what the level built, by reference or by published name.
class LevelLinks {
public:
    LevelLinks(const LevelBuild& build, const MapObject* source) : build_(build), source_(source) {}

    // The root object that the prefab of the referenced map object built.
    Object& object(MapRef ref) const;
    const MapObject& placed(MapRef ref) const;
    // A component on that root; otherwise an error saying what `expected` (for instance
    // "'target' to name a walking enemy") and what was found.
    template <class T>
    T& component(MapRef ref, std::string_view expected) const {
        if (T* c = object(ref).template get<T>()) return *c;
        failFound(ref, expected);
    }
    // A published object; an error when the level lacks it.
    Object& part(std::string_view name) const;
    Object* findPart(std::string_view name) const;
    // Refuses the level, naming the object whose wiring runs.
    [[noreturn]] void fail(std::string_view what) const;

private:
    [[noreturn]] void failFound(MapRef ref, std::string_view expected) const;
    const LevelBuild& build_;
    const MapObject* source_;
};

}  // namespace sr
