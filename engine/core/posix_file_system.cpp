/*
 * Implements the file operations directly on POSIX calls, turning each failure into the errno
 * value that callers such as makeDurableDirectories report. No state is kept between calls: a
 * Handle is the plain file descriptor, which the caller gets from createExclusive, passes to write
 * and sync, and must give back to close. Reading a file and syncing a directory open and close
 * their own descriptor.
 */
#include "engine/core/posix_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace eng {

namespace {

// errno of a failed call, never 0.
int lastError() {
    // A zero here would read as success to the caller, so EIO stands in for it.
    return errno ? errno : EIO;
}

}  // namespace

int PosixFileSystem::kind(const std::filesystem::path& path, FileKind& kind) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        // ENOTDIR means a parent in the path is not a folder, so nothing can exist at the path
        // itself. The walk in makeDurableDirectories then meets that parent on its way up.
        if (errno != ENOENT && errno != ENOTDIR) return lastError();
        kind = FileKind::Missing;
        return 0;
    }
    kind = S_ISREG(status.st_mode)   ? FileKind::File
           : S_ISDIR(status.st_mode) ? FileKind::Directory
                                     : FileKind::Other;
    return 0;
}

int PosixFileSystem::readFile(const std::filesystem::path& path, std::vector<uint8_t>& bytes,
                              size_t limit) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return lastError();
    // Cleared only after a successful open, so a failed open leaves the caller's bytes alone; a
    // later failure leaves what was read so far.
    bytes.clear();
    int result = 0;
    uint8_t buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result = lastError();
            break;
        }
        if (n == 0) break;
        // Checked before appending, so `bytes` never exceeds the limit. With a limit of 5000 and
        // 4096 bytes held, 904 more are accepted and 905 give EFBIG.
        if (bytes.size() + static_cast<size_t>(n) > limit) {
            result = EFBIG;
            break;
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return result;
}

int PosixFileSystem::createExclusive(const std::filesystem::path& path, Handle& file) {
    // O_EXCL makes the check for a taken name and the creation one step. On failure `file` is left
    // at -1.
    file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    return file < 0 ? lastError() : 0;
}

int PosixFileSystem::write(Handle file, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // One call may take only part of the data: if 6000 of 10000 bytes go out, the next call
        // starts at byte 6000 with 4000 left.
        const ssize_t n = ::write(file, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return lastError();
        done += static_cast<size_t>(n);
    }
    return 0;
}

int PosixFileSystem::sync(Handle file) {
    return ::fsync(file) != 0 ? lastError() : 0;
}

// Closing can report the last write's failure.
int PosixFileSystem::close(Handle file) {
    return ::close(file) != 0 ? lastError() : 0;
}

int PosixFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str()) != 0 ? lastError() : 0;
}

int PosixFileSystem::removeFile(const std::filesystem::path& path) {
    return ::unlink(path.c_str()) != 0 ? lastError() : 0;
}

int PosixFileSystem::removeAll(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload reports failures through `error` instead of throwing.
    std::filesystem::remove_all(path, error);
    return error.value();
}

int PosixFileSystem::makeDirectory(const std::filesystem::path& path) {
    // Makes one level only, so the parent must exist already; a taken name gives EEXIST.
    return ::mkdir(path.c_str(), 0755) != 0 ? lastError() : 0;
}

int PosixFileSystem::syncDirectory(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return lastError();
    // The error is taken before the descriptor is closed, since closing could overwrite errno.
    const int result = ::fsync(fd) != 0 ? lastError() : 0;
    ::close(fd);
    return result;
}

}  // namespace eng
