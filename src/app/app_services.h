#pragma once
#include <filesystem>

#include "app/command_line.h"

namespace sr {

// The folder of the preferences store: --prefs DIR, else the platform's per-user folder.
std::filesystem::path prefsFolder(const CommandLine& cl);

}  // namespace sr
