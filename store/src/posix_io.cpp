/*
 * Wraps read, pread, write and ftruncate so that a call cut short by a signal is made again, and a
 * partial transfer goes on from where it stopped.
 */
#include "posix_io.h"

#include <unistd.h>

#include <cerrno>

namespace folivane::store {

namespace {

// Calls step(done) until count bytes have moved, a step moves none, or one fails other
// than by an interruption.
template <typename Step>
std::size_t Fully(std::size_t count, Step step) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t moved = step(done);
        // EINTR repeats the same step; any other failure, or a step that moves nothing such as a
        // read at end of file, ends the loop with the count moved so far.
        if (moved < 0 && errno == EINTR) continue;
        if (moved <= 0) break;
        done += static_cast<std::size_t>(moved);
    }
    return done;
}

}  // namespace

std::size_t ReadFully(int fd, void* into, std::size_t count) {
    auto* out = static_cast<char*>(into);
    return Fully(count, [&](std::size_t done) { return ::read(fd, out + done, count - done); });
}

std::size_t ReadFullyAt(int fd, void* into, std::size_t count, off_t position) {
    auto* out = static_cast<char*>(into);
    return Fully(count, [&](std::size_t done) {
        // Each pread starts done bytes past position, so a short read resumes exactly where the
        // last one stopped.
        return ::pread(fd, out + done, count - done, position + static_cast<off_t>(done));
    });
}

std::size_t WriteFully(int fd, const void* bytes, std::size_t count) {
    const auto* in = static_cast<const char*>(bytes);
    return Fully(count, [&](std::size_t done) { return ::write(fd, in + done, count - done); });
}

bool CutTo(int fd, off_t length) {
    int cut;
    do cut = ::ftruncate(fd, length);
    while (cut != 0 && errno == EINTR);
    return cut == 0 || errno == EINVAL;
}

}  // namespace folivane::store
