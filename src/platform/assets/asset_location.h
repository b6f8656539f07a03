#pragma once
#include <filesystem>

namespace sr {

// Where the game's assets are: the installed folder beside the executable's own (SDL's base
// path, e.g. /usr/bin/../share/sparkrun) when there is one, else the folder this build was
// configured with (the source tree's assets/, or the web page's packed /assets).
std::filesystem::path assetsFolder();

// The rule behind assetsFolder(): `executableFolder` joined with `installedRelative` when it
// holds the levels, else `fallback`.
std::filesystem::path assetsFolderFor(const std::filesystem::path& executableFolder,
                                      const std::filesystem::path& installedRelative,
                                      const std::filesystem::path& fallback);

}  // namespace sr
