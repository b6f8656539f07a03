/*
 * Falls back to sparkrun-prefs under the working directory when SDL has no per-user path, and
 * frees SDL's string once copied.
 */
#include "app/app_services.h"

#include <SDL.h>

namespace sr {

std::filesystem::path prefsFolder(const CommandLine& cl) {
    if (!cl.prefsDir.empty()) return cl.prefsDir;
    char* path = SDL_GetPrefPath("sparkrun", "sparkrun");
    if (!path) return std::filesystem::current_path() / "sparkrun-prefs";
    std::filesystem::path p(path);
    SDL_free(path);
    return p;
}

}  // namespace sr
