#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/store/file_system.h"

namespace sr::test {

// Files in memory for the preferences store's tests, with what a real disk would keep after
// a power cut: file data reaches the disk at sync, created, linked and renamed names at syncFolder.
// Any call can be made to fail, and the "process" can die after a chosen number of calls.
class MemoryFileSystem final : public FileSystem {
public:
    enum class Call { Create, Write, Sync, Close, Rename, Link, SyncFolder };
    // What the disk holds: file name to contents.
    using Disk = std::map<std::string, std::string>;
    // How a crash treats file data written but not synced.
    enum class Unsynced { Old, Lost, ZeroFilled, HalfWritten, Kept };

    MemoryFileSystem() = default;
    explicit MemoryFileSystem(const Disk& disk);

    // After `after` more calls of this kind pass, the next `times` fail with `error` and
    // change nothing (a failing write stores half of its bytes first, as a filling disk does).
    void fail(Call call, std::errc error, int times = 1, int after = 0);
    // After `calls` more calls that change files the process is gone: every later call
    // fails with an I/O error and changes nothing.
    void dieAfter(int calls) { callsLeft_ = calls; }
    int changingCalls() const { return changingCalls_; }

    // Every state the disk can be in after a power cut now: each subset of the folder
    // changes not yet synced, with each treatment of unsynced data.
    std::vector<Disk> crashStates() const;
    // The files as the running system sees them.
    Disk files() const;
    void put(const std::string& name, const std::string& contents);

    std::error_code read(const Path& file, std::size_t limit, std::string& contents) override;
    bool exists(const Path& path) override;
    std::error_code makeFolder(const Path& folder) override;
    std::error_code create(const Path& file, Handle& handle) override;
    std::error_code write(Handle handle, std::string_view bytes) override;
    std::error_code sync(Handle handle) override;
    std::error_code close(Handle handle) override;
    std::error_code rename(const Path& from, const Path& to) override;
    std::error_code linkAs(const Path& file, const Path& alias) override;
    std::error_code syncFolder(const Path& folder) override;

private:
    struct Node {
        std::string data;
        std::string synced;  // what the disk holds of it
        bool dirty = false;
    };
    struct FolderChange {
        std::string from;  // empty for a created file
        std::string to;
        int node = 0;
    };
    using Names = std::map<std::string, int>;

    // Counts a changing call; false (with the error to return) when it must fail.
    bool allow(Call call, std::error_code& error);
    int newNode(const std::string& contents);
    static std::string onDisk(const Node& node, Unsynced treatment);

    std::vector<Node> nodes_;
    Names names_;
    Names syncedNames_;
    std::vector<FolderChange> unsyncedChanges_;
    std::map<Handle, int> open_;
    Handle nextHandle_ = 1;
    struct Failure {
        std::errc error{};
        int times = 0;
        int after = 0;
    };
    std::map<Call, Failure> failures_;
    int callsLeft_ = -1;
    int changingCalls_ = 0;
};

}  // namespace sr::test
