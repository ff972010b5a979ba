#pragma once

#include <sys/resource.h>

#include <csignal>

namespace ruzar::test {

// While it lives, no file of the process grows past `bytes`: writes beyond fail with EFBIG, as
// on a full disk. Unlike permissions, the limit holds for root too.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // fail the write, keep the process
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previousHandler_);
    }

  private:
    rlimit before_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace ruzar::test
