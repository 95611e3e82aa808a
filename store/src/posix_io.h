#pragma once
// Reads, writes and cuts of an open file that go on where a signal interrupted them.

#include <sys/types.h>

#include <cstddef>

namespace folivane::store {

// Each moves up to count bytes and answers how many moved: fewer only at the end of the
// file, once a write stores no more, or on an error.
std::size_t ReadFully(int fd, void* into, std::size_t count);
std::size_t ReadFullyAt(int fd, void* into, std::size_t count, off_t position);
std::size_t WriteFully(int fd, const void* bytes, std::size_t count);

// Cuts the file to length; false when it cannot be cut. A device or a pipe has no length
// to cut and counts as cut.
bool CutTo(int fd, off_t length);

}  // namespace folivane::store
