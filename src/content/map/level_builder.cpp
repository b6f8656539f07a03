/*
 * Turns a level map into scene objects, then runs the wiring steps that were queued on the way.
 * One LevelBuild, living for a single buildLevel call, holds the roots by map id, the published
 * parts by name and the queue. The contexts given to fixed parts and prefabs fill it, and
 * LevelLinks reads it once everything exists, so an object may refer to one that comes later in
 * the file. A LevelError on the way removes what was added and travels on to the caller.
 */
#include "content/map/level_builder.h"

#include <map>
#include <stdexcept>

#include "content/map/level_error.h"
#include "platform/scene_passes.h"

namespace sr {

// The state of one build, shared by every context and wiring step.
class LevelBuild {
public:
    // Keeps references to the map and the scene, so both must outlive the build.
    LevelBuild(const LevelMap& levelMap, Scene& target) : map(levelMap), scene(target), mapProperties(levelMap) {}

    struct Step {
        // Null when a fixed part asked for the step; a failure then names only the file.
        const MapObject* source;
        std::function<void(const LevelLinks&)> run;
    };

    const LevelMap& map;
    Scene& scene;
    PropertyReader mapProperties;
    std::map<int, Object*> roots;
    // The transparent comparison lets findPart search with a string_view without making a string
    // first.
    std::map<std::string, Object*, std::less<>> parts;
    std::vector<Step> steps;
};

Scene& LevelContext::scene() const { return build_.scene; }
const LevelMap& LevelContext::map() const { return build_.map; }
PropertyReader& LevelContext::mapProperties() const { return build_.mapProperties; }

void LevelContext::publish(const std::string& name, Object& object) {
    // `emplace` leaves the first object in place when the name is taken, and its false result is
    // what reveals the duplicate.
    if (!build_.parts.emplace(name, &object).second) fail("the level already has a '" + name + "'; expected only one");
}

void LevelContext::wire(std::function<void(const LevelLinks&)> step) {
    // The source is recorded now because the context is gone when the step runs. For the same
    // reason a step must not capture its context by reference: contexts are locals of the building
    // loop or of buildObject.
    build_.steps.push_back({source(), std::move(step)});
}

void LevelContext::fail(std::string_view what) const { throw LevelError(build_.map.file + ": " + std::string(what)); }

PrefabContext::PrefabContext(LevelBuild& build, const MapObject& placed, const DeclaredProperties& declared)
    : LevelContext(build), placed_(placed), props_(build.map, placed, declared) {}

Object& PrefabContext::createRoot() { return place(scene().create("")); }

Object& PrefabContext::place(Object& root) {
    root.name = placed_.name.empty() ? placed_.type : placed_.name;
    root.setPosition(Vec3(placed_.position));
    root.setRotation(placed_.rotation);
    return root;
}

void PrefabContext::fail(std::string_view what) const { throw LevelError(problemAt(map(), placed_, what)); }

Object& LevelLinks::object(MapRef ref) const {
    // A reference of 0, meaning none, normally has no entry here and fails like an unknown id, so
    // a step must test an optional reference before following it.
    auto it = build_.roots.find(ref.id);
    if (it == build_.roots.end())
        fail("expected a reference to an object of the map, found object " + std::to_string(ref.id));
    return *it->second;
}

const MapObject& LevelLinks::placed(MapRef ref) const {
    const MapObject* o = build_.map.object(ref);
    if (!o) fail("expected a reference to an object of the map, found object " + std::to_string(ref.id));
    return *o;
}

Object* LevelLinks::findPart(std::string_view name) const {
    auto it = build_.parts.find(name);
    return it == build_.parts.end() ? nullptr : it->second;
}

Object& LevelLinks::part(std::string_view name) const {
    if (Object* o = findPart(name)) return *o;
    fail("expected the level to have a '" + std::string(name) + "'");
}

void LevelLinks::fail(std::string_view what) const {
    throw LevelError(source_ ? problemAt(build_.map, *source_, what) : build_.map.file + ": " + std::string(what));
}

void LevelLinks::failFound(MapRef ref, std::string_view expected) const {
    const MapObject& target = placed(ref);
    fail("expected " + std::string(expected) + ", found " + describe(target) + " of type \"" + target.type + "\"");
}

namespace {

const char* shapeName(MapShape s) {
    switch (s) {
        case MapShape::Point: return "a point";
        case MapShape::Rectangle: return "a rectangle";
        case MapShape::Polygon: return "a polygon";
    }
    return "";
}

std::string shapeList(Shapes shapes) {
    std::string out;
    for (MapShape s : {MapShape::Point, MapShape::Rectangle, MapShape::Polygon}) {
        if (!accepts(shapes, s)) continue;
        if (!out.empty()) out += " or ";
        out += shapeName(s);
    }
    return out;
}

std::string nameList(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "'" : ", '") + n + "'";
    return out;
}

void buildObject(LevelBuild& build, const PrefabRegistry& registry, const MapObject& placed) {
    const PrefabRegistry::Prefab* prefab = registry.find(placed.type);
    if (!prefab)
        throw LevelError(problemAt(build.map, placed,
                                   "unknown type \"" + placed.type + "\": expected a terrain tag or a prefab name"));
    // Made before the shape is checked, so that a refusal can name the object through `ctx.fail`.
    PrefabContext ctx(build, placed, prefab->properties);
    if (!accepts(prefab->shapes, placed.shape))
        ctx.fail("a \"" + placed.type + "\" is drawn as " + shapeList(prefab->shapes) + ", found " +
                 shapeName(placed.shape));
    build.roots[placed.id] = &prefab->build(ctx);
    // Both checks must follow the build, since only then is it known what was read. A property
    // declared but never read is a mistake in the prefab's code, hence a logic_error, which the
    // LevelError handlers do not turn into a level problem; one set in the map but unused is the
    // level's mistake.
    if (auto unasked = ctx.props().unasked(); !unasked.empty())
        throw std::logic_error("prefab \"" + placed.type +
                               "\" declares properties it never reads: " + nameList(unasked));
    if (auto unused = ctx.props().unread(); !unused.empty())
        ctx.fail("properties not used by \"" + placed.type + "\": " + nameList(unused));
}

// Everything since `before` goes again, so that a level is built whole or not at all.
void removeFrom(Scene& scene, std::size_t before) {
    // Relies on new objects standing at the end of the list, and on `destroy` leaving the list in
    // place while the index advances; the flush comes after the walk for that reason.
    for (std::size_t i = before; i < scene.objects().size(); ++i) scene.destroy(*scene.objects()[i]);
    ScenePasses(scene).flush();
}

}  // namespace

void buildLevel(const LevelMap& map, const PrefabRegistry& registry, Scene& scene) {
    const std::size_t before = scene.objectCount();
    try {
        LevelBuild build(map, scene);
        for (const auto& part : registry.fixedParts()) {
            // LevelContext's constructor is protected, so a fixed part gets this minimal subclass,
            // which keeps the null source.
            struct FixedContext : LevelContext {
                explicit FixedContext(LevelBuild& b) : LevelContext(b) {}
            } ctx(build);
            part(ctx);
        }
        for (const auto& placed : map.objects) buildObject(build, registry, placed);
        // Checked once every part and object has had its chance to read, but before wiring: a map
        // property that only a step reads would already be refused here.
        if (auto unused = build.mapProperties.unread(); !unused.empty())
            build.mapProperties.fail("properties not used by any part of the level: " + nameList(unused));
        for (const auto& step : build.steps) step.run(LevelLinks(build, step.source));
    } catch (const LevelError&) {
        removeFrom(scene, before);
        throw;
    }
}

std::vector<std::string> buildCheckedLevel(const LevelMap& map, const PrefabRegistry& registry, Scene& scene) {
    const std::size_t before = scene.objectCount();
    std::vector<std::string> problems;
    try {
        buildLevel(map, registry, scene);
    } catch (const LevelError& e) {
        problems.push_back(e.what());
    }
    // The rules need only the map, so they run even after a failed build and one call reports both
    // kinds of problem.
    const std::vector<std::string> broken = registry.check(map);
    problems.insert(problems.end(), broken.begin(), broken.end());
    // After a failed build buildLevel has already emptied the scene and this finds nothing to
    // remove; it matters when the build succeeded but a rule was broken.
    if (!problems.empty()) removeFrom(scene, before);
    return problems;
}

}  // namespace sr
