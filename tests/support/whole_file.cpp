/*
 * Reads or writes a file's bytes whole, in binary mode so no line end is translated on the way.
 */
#include "whole_file.h"

#include <fstream>
#include <iterator>

namespace folivane::test_support {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // When the file cannot be opened the iterators meet at once and the result is empty.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteAll(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace folivane::test_support
