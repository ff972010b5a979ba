/*
 * Declares file operations that each return an int and pass any other result back through a
 * reference parameter, with createExclusive giving the Handle that write, sync and close then
 * take, so that creating comes first and closing last.
 */
#pragma once

#include "engine/core/file_system.h"

namespace eng {

// The device's own files, through the POSIX calls.
class PosixFileSystem final : public FileSystem {
  public:
    int kind(const std::filesystem::path& path, FileKind& kind) override;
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
};

}  // namespace eng
