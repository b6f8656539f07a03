#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math.h"

namespace sr {

// Tiled pixels per world unit: one 32 px cell of the map's grid is one world unit.
inline constexpr float kPixelsPerUnit = 32;

// An object-reference property: the id of another object of the same map, 0 for none.
struct MapRef {
    int id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const MapRef&) const = default;
};

// A custom property's value, by its Tiled type: string, int, float, bool or object.
using MapValue = std::variant<std::string, int, double, bool, MapRef>;

struct MapProperty {
    std::string name;
    MapValue value;
};

enum class MapShape { Point, Rectangle, Polygon };

// An axis-aligned box in world units.
struct WorldBox {
    Vec2 min, max;
};

// One object of a level file, converted to world units with y up.
struct MapObject {
    int id = 0;
    std::string name;
    std::string type;  // a terrain tag or a prefab name
    MapShape shape = MapShape::Point;
    // The point itself, a rectangle's centre, or a polygon's origin.
    Vec2 position;
    // Width and height of a rectangle.
    Vec2 size;
    // Degrees, counterclockwise.
    float rotation = 0;
    // A polygon's corners around `position`, before rotation, counterclockwise.
    std::vector<Vec2> outline;
    std::vector<MapProperty> properties;

    const MapProperty* property(std::string_view propertyName) const;
    // The corners of a rectangle or polygon in world units, rotation included; none for a point.
    std::vector<Vec2> worldOutline() const;
    // The world box around the object, rotation included.
    WorldBox bounds() const;
};

// A whole level file: its objects in file order (layer by layer) and the map's own properties.
struct LevelMap {
    std::string file;  // as given to the reader; every message starts with it
    Vec2 size;         // world units
    std::vector<MapProperty> properties;
    std::vector<MapObject> objects;

    const MapObject* object(MapRef ref) const;
    std::vector<const MapObject*> objectsOfType(std::string_view type) const;
};

// "object 12 (saw)", or "object 12" when it has no name.
std::string describe(const MapObject& object);
// "file: object 12 (saw): what".
std::string problemAt(const LevelMap& map, const MapObject& object, std::string_view what);
// "file: map properties: what".
std::string problemAt(const LevelMap& map, std::string_view what);
// "a string", "an int", "a float", "a bool", "an object reference".
const char* kindName(const MapValue& value);

}  // namespace sr
