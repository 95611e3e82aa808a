/*
 * Wraps a read-only descriptor on the database file and refuses anything but a regular file. It
 * offers positioned reads limited to positions below 0x80000000, clamps counts to the file size,
 * and reads the two-word head entries.
 */
#include "database_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "little_endian.h"
#include "posix_io.h"

namespace folivane::store {

namespace {
constexpr std::uint32_t kSeekLimit = 0x80000000u;  // the signed 32-bit seek reaches below this
}

DatabaseFile::DatabaseFile(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "Unable to open file \"" + path + "\"");
    struct stat st {};
    // A folder or device is closed and rejected with EISDIR, leaving fd_ at -1 for the destructor.
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        throw std::system_error(EISDIR, std::generic_category(), "Not a database file \"" + path + "\"");
    }
}

DatabaseFile::~DatabaseFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::size_t DatabaseFile::Read(std::uint32_t position, void* buffer, std::size_t count) const {
    // A position at or beyond the seek limit reads nothing.
    if (position >= kSeekLimit) return 0;
    return ReadFullyAt(fd_, buffer, count, static_cast<off_t>(position));
}

std::uint32_t DatabaseFile::Available(std::uint32_t position, std::uint32_t count) const {
    if (position >= kSeekLimit || count == 0) return 0;
    struct stat st {};
    // A position at or past the end of the file makes nothing available.
    if (::fstat(fd_, &st) != 0 || st.st_size <= static_cast<off_t>(position)) return 0;
    const auto available = static_cast<std::uint64_t>(st.st_size - static_cast<off_t>(position));
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(count, available));
}

std::string DatabaseFile::ReadBytes(std::uint32_t position, std::uint32_t count) const {
    // Sized by Available, so a count taken from a lying header never allocates more than the file
    // holds; the string is then trimmed to what the read got.
    std::string bytes(Available(position, count), '\0');
    bytes.resize(Read(position, bytes.data(), bytes.size()));
    return bytes;
}

// Entry n is the pair of words n and n+1, the item's begin and end; at wraps modulo 2^32 for a
// large n.
std::optional<ItemRange> DatabaseFile::ReadHeadEntry(std::uint32_t headStart, std::uint32_t n) const {
    unsigned char words[8];
    const std::uint32_t at = headStart + 4u * n;
    // Each word lies at its own 32-bit position: one read where the second follows the
    // first below the seek limit, two otherwise.
    const bool adjacent = at < kSeekLimit - 4;
    // At 0x7FFFFFFC the first word reads, but the second lies at the limit and reads nothing, so
    // the entry is refused.
    if (adjacent ? Read(at, words, 8) != 8 : Read(at, words, 4) != 4 || Read(at + 4u, words + 4, 4) != 4)
        return std::nullopt;
    return ItemRange{LoadLE32(words), LoadLE32(words + 4)};
}

}  // namespace folivane::store
