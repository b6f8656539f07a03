/*
 * Makes the rules that a level's map is held to. Each factory returns a function that looks only
 * at the map, never at a built scene, and adds a breach to `problems` instead of throwing, so one
 * run can report many. The two rules about the view take their limits from camera_view.
 */
#include "content/map/level_rules.h"

#include <cmath>

#include "content/map/camera_view.h"
#include "content/map/map_shapes.h"
#include "content/prefabs/camera_rig.h"
#include "core/tags.h"

namespace sr::rules {

namespace {
// Ledges, bridges and roofs, which show their undersides on purpose, are no thicker.
constexpr float kMostFloating = 2;
}  // namespace

PrefabRegistry::LevelRule exactlyOne(std::string type) {
    // The type is captured by value because the rule runs after this function has returned.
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
            // Markers whose height range misses the object's are passed over; ranges that merely
            // touch still count.
            if (box.max.y < self.min.y || box.min.y > self.max.y) continue;
            // A marker must lie wholly to one side, though edges may meet. For an object from x 4
            // to 6, a point marker at 3 is on the left, while one at 5 counts for neither side.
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
        // Counts from 1 up to the first gap: with numbers 1, 2 and 4 set, the count is 2.
        int count = 0;
        while (object.property(prefix + std::to_string(count + 1))) ++count;
        if (count < minimum)
            problems.add(object, "expected at least " + std::to_string(minimum) + " references '" + prefix + "1', '" +
                                     prefix + "2', ...; found " + std::to_string(count));
    };
}

PrefabRegistry::ObjectRule topInView() {
    return [](const LevelMap& map, const MapObject& object, Problems& problems) {
        const float top = object.bounds().max.y;
        // A top above even the highest view belongs to a wall that nobody is meant to stand on.
        // This must come first, since standingProblem would call it too high.
        if (top > camera_view::highestTop()) return;
        const auto problem = camera_view::standingProblem(top, cameraOffsetY(map));
        if (!problem) return;
        const std::string wall = problem->tooHigh ? ", or above " + lengthText(camera_view::highestTop()) +
                                                        " for a wall that rises out of sight"
                                                  : "";
        problems.add(object, "its top at y " + lengthText(top) + " " + problem->text + wall);
    };
}

PrefabRegistry::ObjectRule fillBelowLowestView() {
    return [](const LevelMap& map, const MapObject& object, Problems& problems) {
        const WorldBox box = object.bounds();
        const float lowest = camera_view::lowestBottom();
        // Only rectangles more than two units thick that stop above the lowest view go on to the
        // search for support.
        if (object.shape != MapShape::Rectangle || box.max.y - box.min.y <= kMostFloating || box.min.y <= lowest)
            return;
        // About a third of a Tiled pixel (1/32 of a unit), which absorbs rounding but not a gap of
        // one whole pixel.
        constexpr float kTouching = 0.01f;
        for (const std::string_view fill : {tags::yer, tags::su})
            for (const MapObject* under : map.objectsOfType(fill)) {
                const WorldBox u = under->bounds();
                // A single object must carry the full width: a box from x 0 to 10 resting on one
                // from 0 to 5 and another from 5 to 10 is still reported.
                if (std::abs(u.max.y - box.min.y) <= kTouching && u.min.x <= box.min.x && box.max.x <= u.max.x) return;
            }
        problems.add(object, "its fill ends at y " + lengthText(box.min.y) +
                                 ", inside the lowest view, which reaches down to " + lengthText(lowest) +
                                 " with a shake; expected ground and water more than " + lengthText(kMostFloating) +
                                 " thick to reach down to " + lengthText(lowest) +
                                 " or lower, or to rest on ground or water, so that no empty band shows under them");
    };
}

float cameraOffsetY(const LevelMap& map) {
    for (const MapProperty& p : map.properties) {
        if (p.name != "cameraOffsetY") continue;
        // Tiled may store a whole number as an int, so both number types are accepted; a value of
        // another type is passed over.
        if (const double* d = std::get_if<double>(&p.value)) return static_cast<float>(*d);
        if (const int* i = std::get_if<int>(&p.value)) return static_cast<float>(*i);
    }
    // A map that sets no offset is judged with the camera's own default.
    return CameraTuning{}.offset.y;
}

}  // namespace sr::rules
