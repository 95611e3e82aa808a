#include <charconv>
#include <cstring>
#include <string>
#include <vector>

#include "names.h"
#include "text_file.h"
#include "tomevia_store.h"

namespace folivane::store {

namespace {

constexpr std::string_view kLineStart = " <a href=\"", kLinkEnd = ".htm\">", kLineEnd = "</a><br>\r";
// The longest result line of a title: a page number has at most ten digits.
constexpr std::size_t kLineFrame = kLineStart.size() + 10 + kLinkEnd.size() + kLineEnd.size();

char* Put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// Writes the result line at out, which has room for kLineFrame + the title's bytes; answers
// where it ends.
char* PutResultLine(char* out, std::uint32_t k, std::string_view title) {
    out = Put(out, kLineStart);
    out = std::to_chars(out, out + 10, k).ptr;
    out = Put(out, kLinkEnd);
    out = Put(out, title);
    return Put(out, kLineEnd);
}

}  // namespace

std::optional<std::string> TomeviaStore::SaveKeywordPage(std::string_view keyword, const KeywordPageText& page) {
    if (!List_Keywords) return std::nullopt;
    const std::string sKeyword = program_.lowerCasesKeyword ? LowerAscii(keyword) : std::string(keyword);
    const StringList& keywords = *List_Keywords;
    std::size_t i = program_.firstKeywordCompared;
    while (i < keywords.Count() && keywords[i] != sKeyword) ++i;
    if (i >= keywords.Count()) return std::nullopt;

    // One line a page number, formatted in place after one count of the room they take.
    const std::vector<std::uint16_t> pages = Tomevia_KeywordPages(i);
    std::vector<std::string_view> titles;
    titles.reserve(pages.size());
    std::size_t room = 0;
    for (std::uint16_t k : pages) {
        titles.push_back(PageTitle(k));
        room += kLineFrame + titles.back().size();
    }
    std::string lines(room, '\0');
    char* end = lines.data();
    for (std::size_t n = 0; n < pages.size(); ++n) end = PutResultLine(end, pages[n], titles[n]);
    lines.resize(static_cast<std::size_t>(end - lines.data()));
    return SaveSearchPage(page(sKeyword, lines));
}

std::string TomeviaStore::SaveSearchPage(std::string html) {
    const std::string path = aTomeviaDirectory + kSearchPage;
    SaveLines(path, std::move(html), program_.lineEnd);
    return path;
}

}  // namespace folivane::store
