#include "text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <system_error>

#include "posix_io.h"

namespace folivane::store {

namespace {

// Opens the file for writing, made when it is missing; what it holds stays until written over.
int OpenForRewrite(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "Unable to create file \"" + path + "\"");
    return fd;
}

// Writes the bytes over the file from its start, cuts it where the bytes it took end and
// closes it; answers whether it holds them all and nothing more. Not emptied first: ext4
// writes out at close a file that was emptied and written again.
bool RewriteAndClose(int fd, std::string_view bytes) {
    const std::size_t put = WriteFully(fd, bytes.data(), bytes.size());
    const bool cut = CutTo(fd, static_cast<off_t>(put));
    ::close(fd);
    return put == bytes.size() && cut;
}

// The position of the next byte c from `from` on, or the end.
std::size_t Next(std::string_view text, std::size_t from, char c) {
    const void* hit = std::memchr(text.data() + from, c, text.size() - from);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) : text.size();
}

}  // namespace

void SaveLines(const std::string& path, std::string text, std::string_view lineEnd) {
    // Each line, then lineEnd. A line end of one byte never makes the text longer but for
    // the last one, so the lines are laid out where they stand; a longer one needs room.
    const std::size_t n = text.size();
    std::string grown;
    if (lineEnd.size() > 1) grown.resize(n * lineEnd.size() + lineEnd.size());
    else text.resize(n + lineEnd.size());
    char* out = lineEnd.size() > 1 ? grown.data() : text.data();
    const char* in = text.data();
    const std::string_view all(in, n);
    std::size_t put = 0, nextCr = Next(all, 0, '\r'), nextLf = Next(all, 0, '\n');
    for (std::size_t i = 0; i < n;) {
        const std::size_t stop = std::min(nextCr, nextLf);
        const std::size_t next = stop == n ? n : stop + (in[stop] == '\r' && stop + 1 < n && in[stop + 1] == '\n' ? 2 : 1);
        // In place, a line moves only once a CR LF has made the text shorter.
        if (out + put != in + i) std::memmove(out + put, in + i, stop - i);
        put += stop - i;
        std::memcpy(out + put, lineEnd.data(), lineEnd.size());
        put += lineEnd.size();
        i = next;
        if (nextCr < i) nextCr = Next(all, i, '\r');
        if (nextLf < i) nextLf = Next(all, i, '\n');
    }
    std::string& lines = lineEnd.size() > 1 ? grown : text;
    lines.resize(put);
    if (!RewriteAndClose(OpenForRewrite(path), lines))
        throw std::system_error(EIO, std::generic_category(), "Unable to write file \"" + path + "\"");
}

void WriteFileBytes(const std::string& path, std::string_view bytes) {
    // What the file takes is not checked: a write that stores fewer bytes is no error.
    RewriteAndClose(OpenForRewrite(path), bytes);
}

}  // namespace folivane::store
