/*
 * Answers questions about a level map already in memory: lookups by property name, id or type, an
 * object's corners and box in the world, and the wording of messages. The lookups scan in file
 * order and return pointers into the map's own vectors, so these last only while the vectors are
 * unchanged.
 */
#include "content/map/level_map.h"

#include <algorithm>

namespace sr {

const MapProperty* MapObject::property(std::string_view propertyName) const {
    for (const auto& p : properties)
        if (p.name == propertyName) return &p;
    return nullptr;
}

std::vector<Vec2> MapObject::worldOutline() const {
    std::vector<Vec2> corners;
    if (shape == MapShape::Rectangle) {
        const Vec2 h = size * 0.5f;
        // Counterclockwise from the lower left: a size of 4 by 2 gives (-2,-1), (2,-1), (2,1),
        // (-2,1).
        corners = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    } else if (shape == MapShape::Polygon) {
        corners = outline;
    }
    // Rotation comes before the shift; the other way round, the object would swing about the
    // world's origin.
    for (Vec2& c : corners) c = position + rotated(c, rotation);
    return corners;
}

WorldBox MapObject::bounds() const {
    const std::vector<Vec2> corners = worldOutline();
    // A point has no corners and gets a box of zero size at its position.
    if (corners.empty()) return {position, position};
    WorldBox box{corners[0], corners[0]};
    for (Vec2 c : corners) {
        box.min = {std::min(box.min.x, c.x), std::min(box.min.y, c.y)};
        box.max = {std::max(box.max.x, c.x), std::max(box.max.y, c.y)};
    }
    return box;
}

const MapObject* LevelMap::object(MapRef ref) const {
    for (const auto& o : objects)
        if (o.id == ref.id) return &o;
    return nullptr;
}

std::vector<const MapObject*> LevelMap::objectsOfType(std::string_view type) const {
    std::vector<const MapObject*> out;
    for (const auto& o : objects)
        if (o.type == type) out.push_back(&o);
    return out;
}

std::string describe(const MapObject& object) {
    std::string s = "object " + std::to_string(object.id);
    if (!object.name.empty()) s += " (" + object.name + ")";
    return s;
}

std::string problemAt(const LevelMap& map, const MapObject& object, std::string_view what) {
    return map.file + ": " + describe(object) + ": " + std::string(what);
}

std::string problemAt(const LevelMap& map, std::string_view what) {
    return map.file + ": map properties: " + std::string(what);
}

const char* kindName(const MapValue& value) {
    // The numbers follow the order of types in MapValue, so reordering the variant means changing
    // these cases too.
    switch (value.index()) {
        case 0: return "a string";
        case 1: return "an int";
        case 2: return "a float";
        case 3: return "a bool";
        default: return "an object reference";
    }
}

}  // namespace sr
