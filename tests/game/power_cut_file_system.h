#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/file_system.h"

namespace ruzar::test {

// A file system in memory that keeps, beside what the running game sees, what a disk holds
// after a power cut under POSIX rules: file data not yet synced may be lost, kept, torn or read
// back as zeros, and a directory's entries changed since its last sync are undone, the latest
// first. It records every operation that changes something, so that the states a cut after
// any of them leaves can be rebuilt and loaded.
class PowerCutFileSystem final : public eng::FileSystem {
  public:
    enum class Operation {
        Create,
        Write,
        Sync,
        Close,
        Rename,
        RemoveFile,
        RemoveAll,
        MakeDirectory,
        SyncDirectory
    };

    PowerCutFileSystem();

    int kind(const std::filesystem::path& path, eng::FileKind& kind) override;
    int readFile(const std::filesystem::path& path, std::vector<uint8_t>& bytes,
                 size_t limit) override;
    int createExclusive(const std::filesystem::path& path, Handle& file) override;
    int write(Handle file, std::span<const uint8_t> bytes) override;
    int sync(Handle file) override;
    int close(Handle file) override;
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    int removeFile(const std::filesystem::path& path) override;
    int removeAll(const std::filesystem::path& path) override;
    int makeDirectory(const std::filesystem::path& path) override;
    int syncDirectory(const std::filesystem::path& path) override;

    // The next call of `operation` fails with `error` and changes nothing.
    void failNext(Operation operation, int error) { failures_[operation] = error; }
    // Operations that changed something so far.
    size_t operations() const { return history_.size() - 1; }
    // Every distinct state a power cut right after the first `count` operations can leave,
    // each whole on its disk: nothing of it is lost by a further cut.
    std::vector<PowerCutFileSystem> statesAfterCut(size_t count) const;
    // The names in a directory, sorted; none when it is missing.
    std::vector<std::string> names(const std::filesystem::path& dir) const;

  private:
    // One step of a directory: names set to a node, or removed (-1), all at once.
    using Change = std::map<std::string, int>;
    struct Node {
        explicit Node(bool isDirectory = false) : directory(isDirectory) {}
        bool directory;
        std::vector<uint8_t> data, synced;
        std::map<std::string, int> entries, syncedEntries;
        std::vector<Change> unsynced;  // since the last sync, oldest first
    };
    struct Disk {
        std::vector<Node> nodes{Node{true}};  // node 0 is the root
    };
    struct Place {
        int parent = -1, node = -1;  // node -1: no such name
        std::string name;
    };

    std::optional<Place> find(const std::filesystem::path& path) const;
    bool failing(Operation operation, int& error);
    void change(int directory, const Change& change);
    void record() { history_.push_back(disk_); }
    int removeTree(const Place& place);
    std::string describe(int node) const;

    Disk disk_;
    std::vector<Disk> history_{Disk{}};  // after each operation, the state before any first
    std::map<Handle, int> open_;
    Handle nextHandle_ = 3;
    std::map<Operation, int> failures_;
};

}  // namespace ruzar::test
