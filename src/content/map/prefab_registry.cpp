/*
 * Holds what each subsystem registers and runs the checker's rules over a map. The rules of an
 * object's type run first, in map order, then the level rules, all reporting into one Problems
 * list.
 */
#include "content/map/prefab_registry.h"

#include <stdexcept>

namespace sr {

bool accepts(Shapes shapes, MapShape shape) {
    // Each shape is one bit of the mask: PointOrRectangle is 3, which has bits 1 and 2 but not the
    // polygon's 4.
    const unsigned bit = shape == MapShape::Point ? 1u : shape == MapShape::Rectangle ? 2u : 4u;
    return (static_cast<unsigned>(shapes) & bit) != 0;
}

void PrefabRegistry::add(const std::string& type, PrefabGroup group, Build build, Shapes shapes,
                         DeclaredProperties properties) {
    // emplace leaves an existing entry alone, so a duplicate throws without replacing the first.
    if (!prefabs_.emplace(type, Prefab{std::move(build), shapes, group, std::move(properties), {}}).second)
        throw std::logic_error("prefab type \"" + type + "\" registered twice");
}

void PrefabRegistry::addRule(std::string_view type, ObjectRule rule) {
    auto it = prefabs_.find(type);
    if (it == prefabs_.end()) throw std::logic_error("rule for unregistered prefab type \"" + std::string(type) + "\"");
    it->second.rules.push_back(std::move(rule));
}

void PrefabRegistry::addLevelRule(LevelRule rule) { levelRules_.push_back(std::move(rule)); }

void PrefabRegistry::addFixedPart(FixedPart part) { fixedParts_.push_back(std::move(part)); }

std::vector<std::string> PrefabRegistry::check(const LevelMap& map) const {
    Problems problems(map);
    // Objects of unregistered types are passed over here; only level rules can report them.
    for (const auto& object : map.objects)
        if (const Prefab* prefab = find(object.type))
            for (const auto& rule : prefab->rules) rule(map, object, problems);
    for (const auto& rule : levelRules_) rule(map, problems);
    return problems.list();
}

const PrefabRegistry::Prefab* PrefabRegistry::find(std::string_view type) const {
    auto it = prefabs_.find(type);
    // Map nodes stay put, so the pointer survives later registrations.
    return it == prefabs_.end() ? nullptr : &it->second;
}

std::vector<std::string> PrefabRegistry::types() const {
    std::vector<std::string> out;
    for (const auto& [type, prefab] : prefabs_) out.push_back(type);
    return out;
}

}  // namespace sr
