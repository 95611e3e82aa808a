/*
 * Splits paths into a folder and a file name, reads signed decimal numbers, and lowers ASCII
 * letters; each works on views or copies of text and none touches the file system.
 */
#include "names.h"

#include <cstdint>

namespace folivane::store {

std::string_view ExtractFilePath(std::string_view path) {
    std::size_t slash = path.rfind('/');
    // The folder keeps its trailing slash, so "a/b/c" gives "a/b/"; a name with no slash gives an
    // empty folder.
    return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash + 1);
}

std::string_view ExtractFileName(std::string_view path) {
    std::size_t cut = path.find_last_of("/\\:");
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

std::optional<std::int32_t> ParseDecimal(std::string_view text) {
    std::size_t digits = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (digits == text.size()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text.substr(digits)) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Stopping past 2^31 keeps the sum small while still letting "-2147483648" reach
        // INT32_MIN; "+2147483648" is turned away by the range check below.
        if (value > std::int64_t{1} << 31) return std::nullopt;
    }
    if (text[0] == '-') value = -value;
    if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace folivane::store
