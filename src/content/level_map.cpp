/*
 * Answers questions about a loaded level map: looking up properties and objects, computing an
 * object's bounding box and wording error messages. Lookups are linear searches that return
 * pointers into the map's own lists, so the map must outlive the results and its lists must not
 * change meanwhile.
 */
#include "content/level_map.h"

#include <algorithm>

namespace sr {

// Returns the first property of that name, or null if there is none.
const MapProperty* MapObject::property(std::string_view propertyName) const {
    for (const auto& p : properties)
        if (p.name == propertyName) return &p;
    return nullptr;
}

// Turns each corner about the object's position and takes the extremes. A 4 x 2 rectangle turned
// by a quarter gets a box 2 wide and 4 high; a point gives a box of zero size.
WorldBox MapObject::bounds() const {
    std::vector<Vec2> corners;
    switch (shape) {
        case MapShape::Point: return {position, position};
        case MapShape::Rectangle: {
            const Vec2 h = size * 0.5f;
            corners = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
            break;
        }
        case MapShape::Polygon: corners = outline; break;
    }
    // Starts from the first corner, since an empty box at the origin would stretch the result to
    // include it. This requires a polygon to have at least one corner.
    WorldBox box{position + rotated(corners[0], rotation), position + rotated(corners[0], rotation)};
    for (Vec2 c : corners) {
        const Vec2 w = position + rotated(c, rotation);
        box.min = {std::min(box.min.x, w.x), std::min(box.min.y, w.y)};
        box.max = {std::max(box.max.x, w.x), std::max(box.max.y, w.y)};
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

// Gives texts such as "object 7 (door): " between the map's file and the problem; the brackets are
// dropped when the object has no name.
std::string problemAt(const LevelMap& map, const MapObject& object, std::string_view what) {
    return map.file + ": " + describe(object) + ": " + std::string(what);
}

std::string problemAt(const LevelMap& map, std::string_view what) {
    return map.file + ": map properties: " + std::string(what);
}

const char* kindName(const MapValue& value) {
    // The numbers are positions in the variant's list of types, so reordering that list means
    // reordering these cases.
    switch (value.index()) {
        case 0: return "a string";
        case 1: return "an int";
        case 2: return "a float";
        case 3: return "a bool";
        default: return "an object reference";
    }
}

}  // namespace sr
