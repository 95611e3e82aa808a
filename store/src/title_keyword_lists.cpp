#include <stdexcept>
#include <string>

#include "database.h"
#include "tomevia_store.h"

namespace folivane::store {

bool TomeviaStore::Tomevia_SearchInit() {
    if (!List_Titles || !List_Keywords || !aTomeviaFileStream) return false;
    if (!List_Keywords->Empty() && !List_Titles->Empty()) return true;

    // Each text is read straight into its list; a header that promises more than the
    // file holds gets what is there.
    const Database& database = *aTomeviaFileStream;
    List_Titles->AddSplit({}, database.TitleTextLength(),
                          [&database](char* into, std::size_t n) { return database.ReadTitleText(into, n); });
    // The split runs on from the title text into the keyword text: the text after the
    // last grave accent of the titles is the last title and begins keyword entry 0.
    const std::string_view sTemp = (*List_Titles)[List_Titles->Count() - 1];
    List_Keywords->AddSplit(sTemp, database.KeywordTextLength(),
                            [&database](char* into, std::size_t n) { return database.ReadKeywordText(into, n); });
    return true;
}

std::vector<std::uint16_t> TomeviaStore::Tomevia_KeywordPages(std::size_t i) const {
    // Entries 0 and 1 select no keyword item.
    if (i < 2 || !aTomeviaFileStream || i - 2 > UINT32_MAX) return {};
    return aTomeviaFileStream->KeywordPages(static_cast<std::uint32_t>(i - 2));
}

std::string_view TomeviaStore::PageTitle(std::uint32_t k) const {
    if (!List_Titles) throw std::out_of_range("List index out of bounds");
    return List_Titles->At(std::size_t{k} + 1);
}

}  // namespace folivane::store
