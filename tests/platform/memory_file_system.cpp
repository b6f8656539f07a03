/*
 * Keeps file contents in numbered nodes and two tables of names: the live one that the running
 * process sees, and the one the disk would still have after a power cut. Creating, renaming or
 * linking a file changes the live table and queues a folder change, and syncFolder copies the
 * table over and empties the queue. Contents follow a separate path: write changes the live text
 * of a node and sync copies it to the synced text. crashStates combines the queue and the dirty
 * nodes into possible disks. The calls that change files ask allow first, which handles the
 * countdown and the planned failures.
 */
#include "platform/memory_file_system.h"

namespace sr::test {

MemoryFileSystem::MemoryFileSystem(const Disk& disk) {
    for (const auto& [name, contents] : disk) put(name, contents);
}

void MemoryFileSystem::put(const std::string& name, const std::string& contents) {
    // The node starts clean and its name enters both tables, so the file counts as already on disk
    // and queues no folder change. Putting an existing name makes a new node; an alias or open
    // handle keeps the old one.
    const int node = newNode(contents);
    names_[name] = node;
    syncedNames_[name] = node;
}

// Nodes are never removed, so an index held by a name, a handle or a queued change stays valid
// after the file is renamed or replaced.
int MemoryFileSystem::newNode(const std::string& contents) {
    nodes_.push_back(Node{contents, contents, false});
    return static_cast<int>(nodes_.size()) - 1;
}

void MemoryFileSystem::fail(Call call, std::errc error, int times, int after) {
    failures_[call] = {error, times, after};
}

// With times 1 and after 2, two calls of the kind pass, the third fails and the fourth passes
// again. A planned failure still counts as a changing call and uses up the countdown; a call after
// death is not counted.
bool MemoryFileSystem::allow(Call call, std::error_code& error) {
    if (callsLeft_ == 0) {
        error = std::make_error_code(std::errc::io_error);
        return false;
    }
    ++changingCalls_;
    // The starting value of -1 means no limit, so only a positive count goes down.
    if (callsLeft_ > 0) --callsLeft_;
    auto found = failures_.find(call);
    if (found == failures_.end() || found->second.times == 0) return true;
    Failure& failure = found->second;
    if (failure.after > 0) {
        --failure.after;
        return true;
    }
    --failure.times;
    error = std::make_error_code(failure.error);
    return false;
}

MemoryFileSystem::Disk MemoryFileSystem::files() const {
    Disk disk;
    for (const auto& [name, node] : names_) disk[name] = nodes_[node].data;
    return disk;
}

std::string MemoryFileSystem::onDisk(const Node& node, Unsynced treatment) {
    // A clean node gives the same text under every treatment. For a dirty one with synced "old"
    // and data "newer!", HalfWritten gives "new" and ZeroFilled gives six zero bytes.
    if (!node.dirty) return node.synced;
    switch (treatment) {
        case Unsynced::Old: return node.synced;
        case Unsynced::Lost: return {};
        case Unsynced::ZeroFilled: return std::string(node.data.size(), '\0');
        case Unsynced::HalfWritten: return node.data.substr(0, node.data.size() / 2);
        case Unsynced::Kept: return node.data;
    }
    return node.synced;
}

std::vector<MemoryFileSystem::Disk> MemoryFileSystem::crashStates() const {
    std::vector<Disk> states;
    // Each bit stands for one queued change, so three changes give 8 subsets and, with five
    // treatments, 40 states. The number doubles with each change, so tests should leave few
    // unsynced.
    const std::size_t subsets = std::size_t{1} << unsyncedChanges_.size();
    for (std::size_t subset = 0; subset < subsets; ++subset) {
        Names names = syncedNames_;
        for (std::size_t i = 0; i < unsyncedChanges_.size(); ++i) {
            if (!(subset & (std::size_t{1} << i))) continue;
            const FolderChange& change = unsyncedChanges_[i];
            if (!change.from.empty()) {
                auto source = names.find(change.from);
                // A rename can't take effect if the creation before it is not in the subset: its
                // old name is then missing or belongs to another node, and the change is skipped.
                if (source == names.end() || source->second != change.node) continue;
                names.erase(source);
            }
            names[change.to] = change.node;
        }
        for (Unsynced treatment :
             {Unsynced::Old, Unsynced::Lost, Unsynced::ZeroFilled, Unsynced::HalfWritten, Unsynced::Kept}) {
            Disk disk;
            for (const auto& [name, node] : names) disk[name] = onDisk(nodes_[node], treatment);
            states.push_back(std::move(disk));
        }
    }
    return states;
}

std::error_code MemoryFileSystem::read(const Path& file, std::size_t limit, std::string& contents) {
    contents.clear();
    // Reading is not a changing call and is not counted, but it fails too once the process is
    // dead.
    if (callsLeft_ == 0) return std::make_error_code(std::errc::io_error);
    const auto found = names_.find(file.string());
    if (found == names_.end()) return std::make_error_code(std::errc::no_such_file_or_directory);
    if (nodes_[found->second].data.size() > limit) return std::make_error_code(std::errc::file_too_large);
    contents = nodes_[found->second].data;
    return {};
}

bool MemoryFileSystem::exists(const Path& path) { return names_.count(path.string()) > 0; }

std::error_code MemoryFileSystem::makeFolder(const Path&) { return {}; }

std::error_code MemoryFileSystem::create(const Path& file, Handle& handle) {
    std::error_code error;
    if (!allow(Call::Create, error)) return error;
    const std::string name = file.string();
    auto found = names_.find(name);
    int node;
    if (found == names_.end()) {
        node = newNode({});
        names_[name] = node;
        unsyncedChanges_.push_back({{}, name, node});
    } else {
        // An existing file is emptied in place and its name stays, so no folder change is queued.
        // Its synced text survives until sync, and a crash can bring it back.
        node = found->second;
        nodes_[node].data.clear();
        nodes_[node].dirty = true;
    }
    handle = nextHandle_++;
    open_[handle] = node;
    return {};
}

std::error_code MemoryFileSystem::write(Handle handle, std::string_view bytes) {
    // Death is checked before allow, because a refusal by allow below still stores half of the
    // bytes, and a dead process must store nothing.
    if (callsLeft_ == 0) return std::make_error_code(std::errc::io_error);
    std::error_code error;
    const bool allowed = allow(Call::Write, error);
    Node& node = nodes_[open_.at(handle)];
    node.data.append(allowed ? bytes : bytes.substr(0, bytes.size() / 2));
    node.dirty = true;
    return error;
}

std::error_code MemoryFileSystem::sync(Handle handle) {
    std::error_code error;
    if (!allow(Call::Sync, error)) return error;
    Node& node = nodes_[open_.at(handle)];
    node.synced = node.data;
    node.dirty = false;
    return {};
}

std::error_code MemoryFileSystem::close(Handle handle) {
    std::error_code error;
    const bool allowed = allow(Call::Close, error);
    open_.erase(handle);  // gone even when close reports an error
    return allowed ? std::error_code{} : error;
}

std::error_code MemoryFileSystem::rename(const Path& from, const Path& to) {
    std::error_code error;
    if (!allow(Call::Rename, error)) return error;
    const auto source = names_.find(from.string());
    if (source == names_.end()) return std::make_error_code(std::errc::no_such_file_or_directory);
    // The index is copied first because erasing the entry invalidates the iterator. The node
    // itself stays, so handles open on it still work after the rename.
    const int node = source->second;
    names_.erase(source);
    names_[to.string()] = node;
    unsyncedChanges_.push_back({from.string(), to.string(), node});
    return {};
}

std::error_code MemoryFileSystem::linkAs(const Path& file, const Path& alias) {
    std::error_code error;
    if (!allow(Call::Link, error)) return error;
    const auto source = names_.find(file.string());
    if (source == names_.end()) return std::make_error_code(std::errc::no_such_file_or_directory);
    names_[alias.string()] = source->second;
    unsyncedChanges_.push_back({{}, alias.string(), source->second});
    return {};
}

std::error_code MemoryFileSystem::syncFolder(const Path&) {
    std::error_code error;
    if (!allow(Call::SyncFolder, error)) return error;
    syncedNames_ = names_;
    unsyncedChanges_.clear();
    return {};
}

}  // namespace sr::test
