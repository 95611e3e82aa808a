#include <string>

#include "names.h"
#include "text_file.h"
#include "tomevia_store.h"

namespace folivane::store {

void AppendResultLine(std::string& t, std::uint32_t k, std::string_view title) {
    t.append(" <a href=\"").append(std::to_string(k)).append(".htm\">").append(title).append("</a><br>\r");
}

std::optional<std::string> TomeviaStore::SaveKeywordPage(std::string_view keyword, const KeywordPageText& page) {
    if (!List_Keywords) return std::nullopt;
    const std::string sKeyword = program_.lowerCasesKeyword ? LowerAscii(keyword) : std::string(keyword);
    const StringList& keywords = *List_Keywords;
    std::size_t i = program_.firstKeywordCompared;
    while (i < keywords.Count() && keywords[i] != sKeyword) ++i;
    if (i >= keywords.Count()) return std::nullopt;

    std::string lines;
    for (std::uint16_t k : Tomevia_KeywordPages(i)) AppendResultLine(lines, k, PageTitle(k));
    return SaveSearchPage(page(sKeyword, lines));
}

std::string TomeviaStore::SaveSearchPage(std::string_view html) {
    const std::string path = aTomeviaDirectory + kSearchPage;
    SaveLines(path, html, program_.lineEnd);
    return path;
}

}  // namespace folivane::store
