#include "game/profile/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace ruzar {

namespace {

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
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

  private:
    int fd_;
};

void writeAll(int fd, std::span<const uint8_t> bytes, const std::string& name) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail("cannot write " + name);
        done += static_cast<size_t>(n);
    }
}

// Makes the rename itself durable; where a directory cannot be synced the file is still whole.
void syncDirectory(const std::filesystem::path& dir) {
    FileDescriptor fd(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

}  // namespace

void writeFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    const std::string name = temporary.string();
    {
        FileDescriptor fd(
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (fd.get() < 0) fail("cannot create " + name);
        try {
            writeAll(fd.get(), bytes, name);
            if (::fsync(fd.get()) != 0) fail("cannot flush " + name);
            if (fd.release() != 0) fail("cannot close " + name);
        } catch (...) {
            ::unlink(temporary.c_str());
            throw;
        }
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
        fail("cannot replace " + path.string() + " with " + name);
    }
    syncDirectory(path.parent_path());
}

std::filesystem::path setAsideUnreadable(const std::filesystem::path& path) {
    std::filesystem::path aside = path;
    aside += ".bad";
    if (::rename(path.c_str(), aside.c_str()) != 0)
        fail("cannot move " + path.string() + " to " + aside.string());
    return aside;
}

}  // namespace ruzar
