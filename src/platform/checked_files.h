#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace sr {

// The whole of an input file (a level, a replay, a route) of at most `limit` bytes. Throws
// std::runtime_error "file: ..." when it cannot be read, is larger, or is not a regular file
// (a folder, a pipe, a device such as /dev/zero), which is refused without waiting on it.
// `kind` names what the file should be in that message: "a level file".
std::string readInputFile(const std::filesystem::path& file, std::size_t limit, std::string_view kind);

// Why `file` cannot be written ("file: cannot be written: No such file or directory"), or
// empty when it can. An existing file is left as it is, and no new file is left behind.
std::string outputProblem(const std::filesystem::path& file);

}  // namespace sr
