#pragma once
#include <filesystem>
#include <ostream>
#include <string>

#include "content/map/prefab_registry.h"

namespace sr {

// Tiled 1.8's object types file (JSON) for every registered type: its group's colour and the
// custom properties it reads with their defaults, so that picking a Type in Tiled shows them.
// The levels' Tiled project (assets/levels/sparkrun.tiled-project) points at it.
std::string tiledObjectTypes(const PrefabRegistry& registry);

// The committed one, beside the levels.
std::filesystem::path tiledObjectTypesFile();

// Writes the game's object types to `file`; 0 on success, 1 (saying why on `out`) otherwise.
int writeTiledObjectTypes(const std::filesystem::path& file, std::ostream& out);

}  // namespace sr
