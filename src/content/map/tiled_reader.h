#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "content/map/level_map.h"

namespace sr {

// Reads a level saved by Tiled in its JSON format (.tmj) and checks its structure: object
// layers (also inside group layers) of points, rectangles and polygons with custom properties,
// and references that name objects of the same map. Converts pixels (y down) to world units
// (y up): x / 32 and (map height - y) / 32, so the map's bottom-left corner is the origin.
// Throws LevelError naming the file and the object, or the line of a JSON syntax error.
LevelMap readLevelMap(const std::filesystem::path& file);
// The text of a level file as readLevelMap reads it: a regular file of a size no level
// reaches; throws LevelError otherwise.
std::string readLevelText(const std::filesystem::path& file);
// The same for text in memory; `file` names it in messages.
LevelMap parseLevelMap(std::string_view text, std::string file);

}  // namespace sr
