#include "content/map/level_rules.h"

namespace sr::rules {

PrefabRegistry::LevelRule exactlyOne(std::string type) {
    return [type](const LevelMap& map, Problems& problems) {
        const auto found = map.objectsOfType(type).size();
        if (found != 1) problems.add("expected exactly one \"" + type + "\", found " + std::to_string(found));
    };
}

PrefabRegistry::ObjectRule markersOnBothSides(std::string markerType) {
    return [markerType](const LevelMap& map, const MapObject& object, Problems& problems) {
        const WorldBox self = object.bounds();
        bool left = false, right = false;
        for (const MapObject* m : map.objectsOfType(markerType)) {
            const WorldBox box = m->bounds();
            if (box.max.y < self.min.y || box.min.y > self.max.y) continue;
            if (box.max.x <= self.min.x) left = true;
            if (box.min.x >= self.max.x) right = true;
        }
        if (!left || !right) {
            const std::string side = !left && !right ? "either side" : !left ? "its left" : "its right";
            problems.add(object, "expected a \"" + markerType + "\" marker on " + side + " at its height");
        }
    };
}

PrefabRegistry::ObjectRule atLeastReferences(std::string prefix, int minimum) {
    return [prefix, minimum](const LevelMap&, const MapObject& object, Problems& problems) {
        int count = 0;
        while (object.property(prefix + std::to_string(count + 1))) ++count;
        if (count < minimum)
            problems.add(object, "expected at least " + std::to_string(minimum) + " references '" + prefix + "1', '" +
                                     prefix + "2', ...; found " + std::to_string(count));
    };
}

}  // namespace sr::rules
