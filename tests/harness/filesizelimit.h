// A full disk for one stretch of a test: files this process (and the programs it starts
// meanwhile) write stop at a given size, and a write beyond fails as it does on a full disk.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace vezaza::test {

// While it lives, no file may grow beyond `bytes`; the signal that would end the process at
// the limit is ignored meanwhile, so the write fails with EFBIG instead.
class TFileSizeLimit {
public:
  explicit TFileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    signal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, signal_);
  }
  TFileSizeLimit(const TFileSizeLimit &) = delete;
  TFileSizeLimit &operator=(const TFileSizeLimit &) = delete;

private:
  rlimit saved_{};
  void (*signal_)(int) = nullptr;
};

} // namespace vezaza::test
