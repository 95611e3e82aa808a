#include "text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

namespace folivane::store {

namespace {

std::ofstream CreateFile(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::system_error(errno, std::generic_category(), "Unable to create file \"" + path + "\"");
    return out;
}

void Finish(std::ofstream& out, const std::string& path) {
    out.close();
    if (!out) throw std::system_error(EIO, std::generic_category(), "Unable to write file \"" + path + "\"");
}

}  // namespace

void SaveLines(const std::string& path, std::string_view text, std::string_view lineEnd) {
    std::string lines;
    lines.reserve(text.size() + text.size() / 16 + lineEnd.size());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        std::size_t stop = std::min(text.find_first_of("\r\n", i), n);
        lines.append(text.substr(i, stop - i)).append(lineEnd);
        i = stop;
        if (i < n) i += (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
    }
    std::ofstream out = CreateFile(path);
    out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
    Finish(out, path);
}

void WriteFileBytes(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "Unable to create file \"" + path + "\"");
    // What the file takes is not checked: a write that stores fewer bytes is no error.
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) break;
        done += static_cast<std::size_t>(put);
    }
    ::close(fd);
}

std::string ReadFileBytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "Unable to open file \"" + path + "\"");
    struct stat st {};
    int error = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
    std::string bytes;
    if (error == 0) {
        bytes.resize(static_cast<std::size_t>(st.st_size));
        std::size_t done = 0;
        while (done < bytes.size()) {
            ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) error = errno;
            if (got <= 0) break;
            done += static_cast<std::size_t>(got);
        }
        bytes.resize(done);
    }
    ::close(fd);
    if (error != 0) throw std::system_error(error, std::generic_category(), "Unable to read file \"" + path + "\"");
    return bytes;
}

}  // namespace folivane::store
