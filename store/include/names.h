#pragma once
// Text helpers for paths and numbers in names.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace folivane::store {

// The path up to and including its last "/" (empty when it holds none).
std::string_view ExtractFilePath(std::string_view path);

// The text after the last "/", "\" or ":"; the whole text when it holds none.
std::string_view ExtractFileName(std::string_view path);

// A decimal number with an optional sign that fits 32 bits; nothing for any other text
// (blanks, base prefixes, an empty text).
std::optional<std::int32_t> ParseDecimal(std::string_view text);

// A to Z lower-cased; every other byte stays as it is.
std::string LowerAscii(std::string_view text);

}  // namespace folivane::store
