/*
 * Turns the registered prefab types into the JSON that Tiled reads as object types, and writes it
 * to a file. Each type gets its group's colour and one entry per declared property, with numbered
 * lists spelled out. The types come sorted from the registry, so the same registrations give the
 * same order.
 */
#include "content/map/tiled_object_types.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <variant>

#include "content/prefabs/game_prefabs.h"
#include "content/scenes/level_scenes.h"

namespace sr {

namespace {

// Tiled's "#AARRGGBB".
const char* colourOf(PrefabGroup group) {
    switch (group) {
        case PrefabGroup::Terrain: return "#ff8b5a2b";  // earth brown
        case PrefabGroup::Hazard: return "#ffe0342c";   // red
        case PrefabGroup::Enemy: return "#ffa43fd1";    // purple
        case PrefabGroup::Mover: return "#ff2f8fe0";    // blue
        case PrefabGroup::Flow: return "#ff26b34a";     // green
        case PrefabGroup::Scenery: return "#ffe8c41c";  // yellow
    }
    // Reached only by a value outside the enum; a new group needs its own case above.
    return "#ffa0a0a4";
}

nlohmann::json tiledProperty(const std::string& name, const MapValue& value) {
    nlohmann::json p{{"name", name}};
    std::visit(
        [&p](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The types are compared exactly, so a bool is not taken for an int. What falls
            // through to the last branch is an object reference, written as its id.
            if constexpr (std::is_same_v<T, std::string>)
                p["type"] = "string", p["value"] = v;
            else if constexpr (std::is_same_v<T, int>)
                p["type"] = "int", p["value"] = v;
            else if constexpr (std::is_same_v<T, double>)
                p["type"] = "float", p["value"] = v;
            else if constexpr (std::is_same_v<T, bool>)
                p["type"] = "bool", p["value"] = v;
            else
                p["type"] = "object", p["value"] = v.id;
        },
        value);
    return p;
}

}  // namespace

std::string tiledObjectTypes(const PrefabRegistry& registry) {
    // Made an array explicitly, because a default json value would print as null when there are no
    // types.
    nlohmann::json types = nlohmann::json::array();
    for (const std::string& type : registry.types()) {
        // The name comes from this same registry, so find cannot return null.
        const PrefabRegistry::Prefab& prefab = *registry.find(type);
        nlohmann::json properties = nlohmann::json::array();
        for (const DeclaredProperty& declared : prefab.properties) {
            // A plain property keeps its name; one listed 2 times becomes name1 and name2, the
            // numbering PropertyReader::references expects.
            if (declared.listed == 0) properties.push_back(tiledProperty(declared.name, declared.value));
            for (int n = 1; n <= declared.listed; ++n)
                properties.push_back(tiledProperty(declared.name + std::to_string(n), declared.value));
        }
        types.push_back({{"name", type}, {"color", colourOf(prefab.group)}, {"properties", properties}});
    }
    return types.dump(4) + "\n";
}

std::filesystem::path tiledObjectTypesFile() { return defaultLevelFolder() / "objecttypes.json"; }

int writeTiledObjectTypes(const std::filesystem::path& file, std::ostream& out) {
    std::ofstream f(file, std::ios::binary);
    if (f) f << tiledObjectTypes(gamePrefabs());
    // Flushing brings out write errors still hidden in the buffer. A file that could not be opened
    // ends here too, as its stream is already in a failed state.
    if (!f.flush()) {
        out << "write-tiled-types: cannot write " << file.string() << "\n";
        return 1;
    }
    out << "write-tiled-types: wrote " << file.string() << "\n";
    return 0;
}

}  // namespace sr
