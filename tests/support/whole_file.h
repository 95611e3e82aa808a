#pragma once
// A file read or written whole, as the tests look at what the programs write.

#include <filesystem>
#include <string>
#include <string_view>

namespace folivane::test_support {

// The file's bytes; empty when it cannot be read.
std::string ReadAll(const std::filesystem::path& path);

// Creates or empties the file and writes bytes to it.
void WriteAll(const std::filesystem::path& path, std::string_view bytes);

}  // namespace folivane::test_support
