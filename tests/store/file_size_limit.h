#pragma once
// While one lives, no file of the process grows beyond a number of bytes: a write that
// reaches the limit stores the bytes below it, and the next stores none, as on a disk
// that fills.

#include <signal.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstddef>

namespace folivane::store::testing {

class FileSizeLimit {
public:
    // With roomAgain, the first write refused at the limit lifts it, as on a disk where
    // another program then frees space: every later write stores all its bytes.
    explicit FileSizeLimit(std::size_t bytes, bool roomAgain = false) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        lifted_ = old_;
        // The signal of a write beyond the limit would end the process.
        struct sigaction action {};
        action.sa_handler = roomAgain ? &Lift : SIG_IGN;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGXFSZ, &action, &oldAction_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::sigaction(SIGXFSZ, &oldAction_, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    // Runs when a write is refused, before it returns its error.
    static void Lift(int) {
        const int error = errno;
        ::setrlimit(RLIMIT_FSIZE, &lifted_);
        errno = error;
    }

    rlimit old_{};
    struct sigaction oldAction_ {};
    static inline rlimit lifted_{};
};

}  // namespace folivane::store::testing
