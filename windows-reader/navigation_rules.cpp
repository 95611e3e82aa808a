#include "navigation_rules.h"

#include "names.h"

namespace folivane::windows_reader {

std::string AddressText(const QUrl& url) {
    return QByteArray::fromPercentEncoding(url.toEncoded()).toStdString();
}

namespace {

// The browser's addresses of the working folder's files, and of links between its pages.
bool IsLocalFileAddress(std::string_view s) {
    return s.starts_with("file:");
}

std::string_view NameAfterColonOrBackslash(std::string_view s) {
    const std::size_t cut = s.find_last_of(":\\");
    return cut == std::string_view::npos ? s : s.substr(cut + 1);
}

}  // namespace

bool IsSearchSubmission(std::string_view s) {
    return s.find(kCommandFind) != std::string_view::npos;
}

std::optional<std::string> PageToExtract(std::string_view s, std::string_view aNavigate, std::string_view currentPageFile) {
    if (s.find(kHttp) != std::string_view::npos) return std::nullopt;
    // The extension runs from the last ".", "\" or ":"; it is ".htm" exactly when the
    // address ends so.
    if (!s.ends_with(kPageExtension)) return std::nullopt;
    if (s == currentPageFile) return std::nullopt;
    std::string sName(IsLocalFileAddress(s) ? store::ExtractFileName(s) : NameAfterColonOrBackslash(s));
    if (sName == aNavigate) return std::nullopt;
    return sName;
}

}  // namespace folivane::windows_reader
