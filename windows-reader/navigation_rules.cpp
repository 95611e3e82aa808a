#include "navigation_rules.h"

#include "names.h"

namespace folivane::windows_reader {

std::string AddressText(const QUrl& url) {
    return QByteArray::fromPercentEncoding(url.toEncoded()).toStdString();
}

bool IsSearchSubmission(std::string_view s) {
    return s.find(kCommandFind) != std::string_view::npos;
}

std::optional<std::string> PageToExtract(std::string_view s, std::string_view aNavigate) {
    if (s.find(kHttp) != std::string_view::npos) return std::nullopt;
    // The extension runs from the last ".", "\" or ":"; it is ".htm" exactly when the
    // address ends so.
    if (!s.ends_with(kPageExtension)) return std::nullopt;
    std::string sName(store::ExtractFileName(s));
    if (sName == aNavigate) return std::nullopt;
    return sName;
}

}  // namespace folivane::windows_reader
