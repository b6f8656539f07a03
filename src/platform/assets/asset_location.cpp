/*
 * Chooses the assets folder at the first call and keeps it in a static for later ones.
 */
#include "platform/assets/asset_location.h"

#include <SDL.h>

namespace sr {

std::filesystem::path assetsFolderFor(const std::filesystem::path& executableFolder,
                                      const std::filesystem::path& installedRelative,
                                      const std::filesystem::path& fallback) {
    if (executableFolder.empty()) return fallback;
    // Resolves ".." by text alone: /usr/bin/ with ../share/sparkrun becomes /usr/share/sparkrun.
    const std::filesystem::path installed = (executableFolder / installedRelative).lexically_normal();
    std::error_code error;
    return std::filesystem::is_directory(installed / "levels", error) ? installed : fallback;
}

std::filesystem::path assetsFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path executableFolder;
        // SDL's string must be released with SDL_free. On null the folder stays empty, which
        // selects the fallback.
        if (char* base = SDL_GetBasePath()) {
            executableFolder = base;
            SDL_free(base);
        }
        return assetsFolderFor(executableFolder, SPARKRUN_INSTALLED_ASSETS_DIR, SPARKRUN_ASSETS_DIR);
    }();
    return folder;
}

}  // namespace sr
