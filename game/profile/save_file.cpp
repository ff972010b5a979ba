/*
 * Replaces a file so that a reader finds either the old bytes or the complete new ones, and moves
 * an unusable file aside without losing it. A save goes into a temporary neighbour, is flushed and
 * closed, and only then takes the real name by a rename; the directory is synced last. Failures
 * leave as std::runtime_error, with the temporary removed if it had been created.
 */
#include "game/profile/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

namespace ruzar {

namespace {

// Reads errno, so call it straight after the failed system call: any call in between may overwrite
// the cause.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

// Closes on every path out, so a failed save leaves no descriptor behind.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closing can report the last write's failure, so it is checked where it matters.
    int release() {
        // fd_ becomes -1 even when the close fails, so the destructor does not close the same
        // number again.
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

  private:
    int fd_;
};

// One write may take only part of the bytes: if 200 of 300 go out, the next call starts at offset
// 200 and asks for 100.
void writeAll(int fd, std::span<const uint8_t> bytes, const std::string& name) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal arrived before anything was written, so the same range is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail("cannot write " + name);
        done += static_cast<size_t>(n);
    }
}

// Enough for any player's history of broken saves; beyond it nothing more is moved aside.
constexpr int kMaxSetAsideFiles = 100;

bool sameBytes(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    // Equal sizes are settled first, because the comparison below has no end for the second file
    // and would otherwise run past it.
    if (std::filesystem::file_size(a, error) != std::filesystem::file_size(b, error) || error)
        return false;
    std::ifstream in1(a, std::ios::binary), in2(b, std::ios::binary);
    return in1 && in2 &&
           std::equal(std::istreambuf_iterator<char>(in1), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(in2));
}

// Makes the rename itself durable; where a directory cannot be synced the file is still whole.
void syncDirectory(const std::filesystem::path& dir) {
    // A bare file name has an empty parent path, which stands for the current directory.
    FileDescriptor fd(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

}  // namespace

void writeFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    // The temporary sits in the same directory as the target, since a rename cannot cross file
    // systems.
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    const std::string name = temporary.string();
    std::error_code error;
    // Clears what an interrupted save left behind, as the exclusive create below fails on an
    // existing name. Finding nothing there is no error.
    std::filesystem::remove_all(temporary, error);
    if (error) throw std::runtime_error("cannot clear the stale " + name + ": " + error.message());
    {
        // Exclusive: a name that reappeared since is not written through.
        FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
        if (fd.get() < 0) fail("cannot create " + name);
        try {
            writeAll(fd.get(), bytes, name);
            // The data must reach the disk before the rename, or a power cut could leave the new
            // name on an incomplete file.
            if (::fsync(fd.get()) != 0) fail("cannot flush " + name);
            if (fd.release() != 0) fail("cannot close " + name);
        } catch (...) {
            ::unlink(temporary.c_str());
            throw;
        }
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        // unlink may change errno, so the rename's own cause is kept for the message.
        const int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
        fail("cannot replace " + path.string() + " with " + name);
    }
    syncDirectory(path.parent_path());
}

// Takes the first usable name: with a different file already at ".bad", the bytes go to ".bad.2".
// The returned path is where they ended up.
std::filesystem::path setAsideUnreadable(const std::filesystem::path& path) {
    for (int n = 1; n <= kMaxSetAsideFiles; ++n) {
        std::filesystem::path aside = path;
        aside += n == 1 ? ".bad" : ".bad." + std::to_string(n);
        std::error_code error;
        const auto status = std::filesystem::symlink_status(aside, error);
        // An older copy with the same bytes is not skipped but replaced by the rename, so one
        // broken save met repeatedly uses up a single name.
        if (std::filesystem::is_regular_file(status) && !sameBytes(path, aside)) continue;
        // symlink_status does not follow links, so a link counts as an obstacle here, just like a
        // directory.
        if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
            errno = EEXIST;
            fail("cannot move " + path.string() + " to " + aside.string());
        }
        if (::rename(path.c_str(), aside.c_str()) != 0)
            fail("cannot move " + path.string() + " to " + aside.string());
        return aside;
    }
    throw std::runtime_error("cannot move " + path.string() +
                             " aside: " + std::to_string(kMaxSetAsideFiles) +
                             " older unreadable files are kept beside it");
}

}  // namespace ruzar
