/*
 * Carries out the store's file calls with POSIX descriptors and turns errno into an error code.
 * The object keeps no state: create hands a descriptor to the caller, who passes it to write and
 * sync and gives it back through close. For a new file to last, its bytes need sync before close,
 * and its name needs syncFolder afterwards. linkAs is built from the other calls, falling back on
 * a synced copy when a hard link cannot be made.
 */
#include "platform/store/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace sr {

namespace {

// Call this straight after the failing call, since a later system call may overwrite errno.
std::error_code lastError() { return {errno, std::generic_category()}; }

std::error_code closeFd(int fd) {
    // The descriptor is gone even when close reports an error, so never retry it.
    return ::close(fd) == 0 ? std::error_code{} : lastError();
}

// When the full flush is refused on Apple systems, control falls through to plain fsync. A signal
// only restarts the loop.
std::error_code syncFd(int fd) {
#ifdef __APPLE__
    // Plain fsync on Apple systems stops at the drive's cache.
    if (::fcntl(fd, F_FULLFSYNC) == 0) return {};
#endif
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return lastError();
    }
    return {};
}

class PosixFileSystem final : public FileSystem {
public:
    // On failure `contents` may hold the chunks read so far, so use it only when the returned code
    // is empty.
    std::error_code read(const Path& file, std::size_t limit, std::string& contents) override {
        contents.clear();
        int fd;
        do {
            // Non-blocking, so that opening a pipe returns at once and is refused below.
            fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) return lastError();
        struct stat info {};
        // The open descriptor is examined, not the path, so the file that was checked is the one
        // that gets read.
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            return std::make_error_code(std::errc::invalid_argument);
        }
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR) continue;
                // Saved before the close below, which may change errno.
                const std::error_code error = lastError();
                ::close(fd);
                return error;
            }
            if (n == 0) break;
            // Tested before appending, so `contents` never grows past the limit. With a limit of
            // 5000, a first chunk of 4096 fits and a second of 905 fails, while one of 904 passes.
            if (contents.size() + static_cast<std::size_t>(n) > limit) {
                ::close(fd);
                return std::make_error_code(std::errc::file_too_large);
            }
            contents.append(buffer, static_cast<std::size_t>(n));
        }
        return closeFd(fd);
    }

    bool exists(const Path& path) override { return ::access(path.c_str(), F_OK) == 0; }

    std::error_code makeFolder(const Path& folder) override {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        return error;
    }

    std::error_code create(const Path& file, Handle& handle) override {
        do {
            handle = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        } while (handle < 0 && errno == EINTR);
        return handle < 0 ? lastError() : std::error_code{};
    }

    std::error_code write(Handle handle, std::string_view bytes) override {
        // The system may take fewer bytes than offered, so the written part is cut off and the
        // rest offered again. Empty input makes no system call.
        while (!bytes.empty()) {
            const ssize_t n = ::write(handle, bytes.data(), bytes.size());
            if (n < 0) {
                if (errno == EINTR) continue;
                return lastError();
            }
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return {};
    }

    std::error_code sync(Handle handle) override { return syncFd(handle); }
    std::error_code close(Handle handle) override { return closeFd(handle); }

    std::error_code rename(const Path& from, const Path& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code{} : lastError();
    }

    std::error_code linkAs(const Path& file, const Path& alias) override {
        // A link cannot be made over an existing name, so the new entry is built beside `alias`
        // and renamed over it. A staging file left by an interrupted run would block the link,
        // hence the unlink first.
        Path staging = alias;
        staging += ".new";
        ::unlink(staging.c_str());
        if (::link(file.c_str(), staging.c_str()) != 0) {
            if (!withoutHardLinks(errno)) return lastError();
            if (const std::error_code error = copy(file, staging)) return error;
        }
        return rename(staging, alias);
    }

    std::error_code syncFolder(const Path& folder) override {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return lastError();
        // The folder is closed whether or not this succeeds, and a sync error takes precedence
        // over a close error.
        std::error_code error = syncFd(fd);
        // Some file systems cannot sync a folder at all; their renames are as safe as they get.
        if (error == std::errc::invalid_argument || error == std::errc::not_supported) error.clear();
        const std::error_code closed = closeFd(fd);
#ifdef __EMSCRIPTEN__
        // A browser's files live in memory; the page copies them to its lasting storage
        // (platform/web/page.js), which can only start once this call has returned.
        EM_ASM(if (Module.persistFiles) Module.persistFiles(););
#endif
        return error ? error : closed;
    }

private:
    // The errors of a file system without hard links (FAT, a browser's files).
    static bool withoutHardLinks(int error) {
        // EMLINK means the file already has as many links as it may have; a copy serves there too.
        return error == EPERM || error == EMLINK || error == ENOTSUP || error == EOPNOTSUPP || error == EXDEV ||
               error == ENOSYS;
    }

    std::error_code copy(const Path& from, const Path& to) {
        std::string contents;
        if (const std::error_code error = read(from, std::numeric_limits<std::size_t>::max(), contents)) return error;
        Handle handle = -1;
        if (const std::error_code error = create(to, handle)) return error;
        std::error_code error = write(handle, contents);
        // The copy must be on storage before linkAs renames it, or a crash could leave `alias`
        // naming incomplete data. The descriptor is closed even after a failed write, and the
        // earliest error is returned.
        if (!error) error = sync(handle);
        const std::error_code closed = close(handle);
        return error ? error : closed;
    }
};

}  // namespace

FileSystem& realFileSystem() {
    // Built on the first call and shared by every caller until the program exits.
    static PosixFileSystem system;
    return system;
}

}  // namespace sr
