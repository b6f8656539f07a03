#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/map/declared_property.h"
#include "content/map/level_context.h"
#include "content/map/level_map.h"

namespace sr {

// The shapes a prefab accepts from the map.
enum class Shapes : unsigned {
    Point = 1,
    Rectangle = 2,
    Polygon = 4,
    PointOrRectangle = 3,
    RectangleOrPolygon = 6,
};

bool accepts(Shapes shapes, MapShape shape);

// What kind of thing a type is, for the level designer: Tiled shows each group in its colour.
enum class PrefabGroup { Terrain, Hazard, Enemy, Mover, Flow, Scenery };

// Where checker rules report. Each problem is one line that names the file, and the object
// when there is one.
class Problems {
public:
    explicit Problems(const LevelMap& map) : map_(map) {}
    void add(const MapObject& object, std::string_view what) { list_.push_back(problemAt(map_, object, what)); }
    // About the level as a whole.
    void add(std::string_view what) { list_.push_back(map_.file + ": " + std::string(what)); }
    const std::vector<std::string>& list() const { return list_; }

private:
    const LevelMap& map_;
    std::vector<std::string> list_;
};

// Map object types to the prefab functions that build them, the fixed parts that every level
// gets, and the checker's rules. Each subsystem registers its own in one function
// (registerTerrainPrefabs, ...), and gamePrefabs() calls them all.
class PrefabRegistry {
public:
    // Builds the object for ctx.placed() and returns its root, which references to the map
    // object resolve to.
    using Build = std::function<Object&(PrefabContext&)>;
    // Adds what every level holds whatever its file says (hacker display, camera rig, ...).
    using FixedPart = std::function<void(LevelContext&)>;
    // Checker rules: they look at the map without running it and report what makes it broken.
    using ObjectRule = std::function<void(const LevelMap&, const MapObject&, Problems&)>;
    using LevelRule = std::function<void(const LevelMap&, Problems&)>;

    struct Prefab {
        Build build;
        Shapes shapes;
        PrefabGroup group;
        // Every custom property that `build` reads, with its default.
        DeclaredProperties properties;
        std::vector<ObjectRule> rules;
    };

    // Registering a type twice is a programming error (std::logic_error).
    void add(const std::string& type, PrefabGroup group, Build build, Shapes shapes = Shapes::PointOrRectangle,
             DeclaredProperties properties = {});
    // A rule for every object of `type`, which must be registered already.
    void addRule(std::string_view type, ObjectRule rule);
    void addLevelRule(LevelRule rule);
    // Fixed parts are built in the order they were added, before the map's objects.
    void addFixedPart(FixedPart part);

    // What every rule finds wrong with the map, one line each; none for a sound level.
    std::vector<std::string> check(const LevelMap& map) const;

    const Prefab* find(std::string_view type) const;
    // Every registered type, sorted.
    std::vector<std::string> types() const;
    const std::vector<FixedPart>& fixedParts() const { return fixedParts_; }

private:
    std::map<std::string, Prefab, std::less<>> prefabs_;
    std::vector<FixedPart> fixedParts_;
    std::vector<LevelRule> levelRules_;
};

}  // namespace sr
