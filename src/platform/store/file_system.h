#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace sr {

// The few file calls the preferences store makes, behind an interface so that tests can
// fail any call or simulate a crash between two of them. Every call returns an empty
// error code on success.
class FileSystem {
public:
    using Path = std::filesystem::path;
    using Handle = int;

    virtual ~FileSystem() = default;

    // Reads a whole regular file; a file longer than `limit` bytes fails with file_too_large,
    // anything else (a folder, a pipe, a device) with invalid_argument, without waiting on it.
    virtual std::error_code read(const Path& file, std::size_t limit, std::string& contents) = 0;
    virtual bool exists(const Path& path) = 0;
    // Creates the folder and its parents when missing.
    virtual std::error_code makeFolder(const Path& folder) = 0;

    // Creates a file for writing, emptying it when it exists.
    virtual std::error_code create(const Path& file, Handle& handle) = 0;
    virtual std::error_code write(Handle handle, std::string_view bytes) = 0;
    // Returns once the file's data is on permanent storage.
    virtual std::error_code sync(Handle handle) = 0;
    virtual std::error_code close(Handle handle) = 0;

    // Replaces `to` atomically when it exists.
    virtual std::error_code rename(const Path& from, const Path& to) = 0;
    // Gives `file` the second name `alias`, replacing `alias` atomically when it exists: a hard
    // link, or a synced copy where the file system has no hard links. `file` stays as it is.
    virtual std::error_code linkAs(const Path& file, const Path& alias) = 0;
    // Returns once the folder's entries (created and renamed files) are on permanent storage.
    virtual std::error_code syncFolder(const Path& folder) = 0;
};

// The operating system's files.
FileSystem& realFileSystem();

}  // namespace sr
