#pragma once
// How the browser's addresses are sorted before a navigation: the search form's action,
// outside addresses, and links to stored pages.

#include <QUrl>
#include <optional>
#include <string>
#include <string_view>

namespace folivane::windows_reader {

inline constexpr std::string_view kCommandFind = "command_find";
inline constexpr std::string_view kSearchKeyword = "search_keyword";
inline constexpr std::string_view kHttp = "http://";
inline constexpr std::string_view kPageExtension = ".htm";

// The address as 8-bit (UTF-8) text with its percent-encoding undone, so that a link to
// "2670.htm" and the program's own load of the working folder's 2670.htm both end in the
// bare file name.
std::string AddressText(const QUrl& url);

// The lower-cased address is a submission of the search form.
bool IsSearchSubmission(std::string_view s);

// The page name that a lower-cased address asks the store for, or nothing when the browser
// goes on by itself: outside addresses, names not ending in ".htm" (".html", a fragment or
// a query behind it) and the page last navigated to. The name of a local file address is
// its file name; that of any other address the text after its last ":" or "\", which
// names no page of the store when it holds a folder. currentPageFile is the lower-cased
// address of the working folder's file of the page last navigated to: the program's own
// load of it goes on, whatever its name holds.
std::optional<std::string> PageToExtract(std::string_view s, std::string_view aNavigate, std::string_view currentPageFile);

}  // namespace folivane::windows_reader
