/*
 * Reads whole input files under a size cap and probes whether an output path can be written,
 * turning system error codes into messages that start with the file's name. Reading goes through
 * the shared file system object and throws on failure; the probe opens the path directly and
 * returns its message as text.
 */
#include "platform/checked_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "platform/store/file_system.h"

namespace sr {

namespace {

std::string sizeText(std::size_t bytes) {
    // Only whole multiples of 1048576 print as MiB: 2097152 gives "2 MiB", 1500000 gives "1500000
    // bytes".
    return bytes % (1 << 20) == 0 ? std::to_string(bytes >> 20) + " MiB" : std::to_string(bytes) + " bytes";
}

}  // namespace

std::string readInputFile(const std::filesystem::path& file, std::size_t limit, std::string_view kind) {
    std::string text;
    const std::error_code error = realFileSystem().read(file, limit, text);
    if (!error) return text;
    const std::string name = file.string();
    if (error == std::errc::file_too_large)
        throw std::runtime_error(name + ": expected " + std::string(kind) + " of at most " + sizeText(limit) +
                                 ", found a larger one");
    if (error == std::errc::invalid_argument)
        throw std::runtime_error(name + ": expected " + std::string(kind) +
                                 ", found something that is not a regular file (a folder, a pipe or a device)");
    throw std::runtime_error(name + ": cannot read the file: " + error.message());
}

std::string outputProblem(const std::filesystem::path& file) {
    // A pipe without a reader fails at once instead of waiting for one.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    const bool created = fd >= 0;
    // Something already has this name. Opening it without O_TRUNC leaves its content alone.
    if (!created && errno == EEXIST) fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return file.string() + ": cannot be written: " + std::error_code(errno, std::generic_category()).message();
    ::close(fd);
    // O_EXCL made sure that this call created the file, so removing it cannot delete someone
    // else's.
    if (created) ::unlink(file.c_str());
    return {};
}

}  // namespace sr
