#pragma once
// The open database file. Reads are positional and bounded by what the file holds, so a
// header or head entry that lies about sizes never makes the store allocate more than
// the file's own bytes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace folivane::store {

// One item of a head/body table: the bytes of the body from begin up to end.
struct ItemRange {
    std::uint32_t begin;
    std::uint32_t end;
    std::uint32_t length() const { return end > begin ? end - begin : 0; }
};

class DatabaseFile {
public:
    // Opens an existing regular file for reading; throws std::system_error when it cannot.
    explicit DatabaseFile(const std::string& path);
    ~DatabaseFile();
    DatabaseFile(const DatabaseFile&) = delete;
    DatabaseFile& operator=(const DatabaseFile&) = delete;

    // Reads up to count bytes at position; answers how many came. Positions of 2^31 or
    // more lie beyond the signed 32-bit seek and deliver nothing.
    std::size_t Read(std::uint32_t position, void* buffer, std::size_t count) const;

    // How many of count bytes at position the file holds.
    std::uint32_t Available(std::uint32_t position, std::uint32_t count) const;

    // Up to count bytes at position: fewer when the file ends first.
    std::string ReadBytes(std::uint32_t position, std::uint32_t count) const;

    // Entries n and n + 1 of the head at headStart (offsets are 32-bit sums, wrapping);
    // nothing when either word cannot be read whole.
    std::optional<ItemRange> ReadHeadEntry(std::uint32_t headStart, std::uint32_t n) const;

private:
    int fd_ = -1;
};

}  // namespace folivane::store
