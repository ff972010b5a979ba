#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace eng {

// What a path names, without following a final symbolic link.
enum class FileKind {
    Missing,
    File,
    Directory,
    Other,  // a link, a device, a socket
};

// The file operations the game's saves and loads are made of, one call each, so that a test can
// stand in a file system of its own that records them and replays power cuts. Every operation
// returns 0 or the errno value of its failure.
class FileSystem {
  public:
    using Handle = int;
    virtual ~FileSystem() = default;

    // A missing path is FileKind::Missing with result 0.
    virtual int kind(const std::filesystem::path& path, FileKind& kind) = 0;
    // The whole file, or EFBIG when it holds more than `limit` bytes.
    virtual int readFile(const std::filesystem::path& path, std::vector<uint8_t>& bytes,
                         size_t limit) = 0;
    // A new, empty file open for writing; EEXIST when the name is taken.
    virtual int createExclusive(const std::filesystem::path& path, Handle& file) = 0;
    // All of `bytes`, appended.
    virtual int write(Handle file, std::span<const uint8_t> bytes) = 0;
    // The file's data on the disk (fsync).
    virtual int sync(Handle file) = 0;
    virtual int close(Handle file) = 0;
    // Replaces `to` with `from` in one step.
    virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual int removeFile(const std::filesystem::path& path) = 0;
    // A file or a directory with everything in it; a missing path is no failure.
    virtual int removeAll(const std::filesystem::path& path) = 0;
    virtual int makeDirectory(const std::filesystem::path& path) = 0;
    // The directory's entries on the disk: files created, renamed or removed in it since survive
    // a power cut only once this succeeds.
    virtual int syncDirectory(const std::filesystem::path& path) = 0;
};

// Makes `dir` and whatever folders lead to it that are missing, each synced into its parent, so
// a power cut cannot take away a folder, and the saves in it, once this has returned. Returns
// an empty string, or what failed.
std::string makeDurableDirectories(FileSystem& files, const std::filesystem::path& dir);

}  // namespace eng
