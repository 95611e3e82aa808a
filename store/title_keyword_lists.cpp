#include <string>

#include "database_layout.h"
#include "little_endian.h"
#include "tomevia_store.h"

namespace folivane::store {

bool TomeviaStore::Tomevia_SearchInit() {
    if (!List_Titles || !List_Keywords || !aTomeviaFileStream) return false;
    if (!List_Keywords->Empty() && !List_Titles->Empty()) return true;

    // Each text is read straight into its list; a header that promises more than the
    // file holds gets what is there.
    const DatabaseFile& file = *aTomeviaFileStream;
    auto reader = [&file](std::uint32_t position) {
        return [&file, position](char* into, std::size_t n) { return file.Read(position, into, n); };
    };
    List_Titles->AddSplit({}, file.Available(kTitleTextPosition, cTitleL), reader(kTitleTextPosition));
    // The split runs on from the title text into the keyword text: the text after the
    // last grave accent of the titles is the last title and begins keyword entry 0.
    const std::string_view sTemp = (*List_Titles)[List_Titles->Count() - 1];
    const std::uint32_t keywordText = kTitleTextPosition + cTitleL;
    List_Keywords->AddSplit(sTemp, file.Available(keywordText, cKeyL), reader(keywordText));
    return true;
}

std::vector<std::uint16_t> TomeviaStore::Tomevia_KeywordPages(std::size_t i) const {
    // Entries 0 and 1 select no keyword item, and none lies beyond the keyword head.
    if (i < 2 || i - 2 >= cKey || !aTomeviaFileStream) return {};
    const std::optional<ItemRange> item = aTomeviaFileStream->ReadHeadEntry(uBeforeKeyHead, static_cast<std::uint32_t>(i - 2));
    if (!item) return {};
    const std::uint32_t n = item->length() / 2;  // an odd last byte is no page number
    if (n == 0) return {};
    const std::string bytes = aTomeviaFileStream->ReadBytes(uBeforeKeyBody + item->begin, 2 * n);
    std::vector<std::uint16_t> pages(bytes.size() / 2);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t k = 0; k < pages.size(); ++k) pages[k] = LoadLE16(p + 2 * k);
    return pages;
}

std::string_view TomeviaStore::PageTitle(std::uint32_t k) const {
    if (!List_Titles) throw std::out_of_range("List index out of bounds");
    return List_Titles->At(std::size_t{k} + 1);
}

void AppendResultLine(std::string& t, std::uint32_t k, std::string_view title) {
    t.append(" <a href=\"").append(std::to_string(k)).append(".htm\">").append(title).append("</a><br>\r");
}

}  // namespace folivane::store
