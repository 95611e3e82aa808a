#pragma once
// The pages and lists made from all entries together: the title index, the subject
// index, the keywords drawn from the titles, and the style sheet.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace folivane::sample_db {

struct IndexedPage {
    std::uint32_t page;
    std::string title;
    std::vector<std::string> subjects;
};

struct IndexPageParts {
    std::optional<std::uint32_t> image;  // shown under the heading
    std::string introduction;            // HTML placed before the list
};

// Every title as a link, in alphabetical order, under a heading per first letter.
std::string TitleIndexPage(const std::vector<IndexedPage>& pages, const IndexPageParts& parts);

// One heading per subject with links to its entries; entries with none under "Other".
std::string SubjectIndexPage(const std::vector<IndexedPage>& pages, const IndexPageParts& parts);

struct Keyword {
    std::string word;
    std::vector<std::uint16_t> pages;
};

// The distinct lower-case words of two or more bytes in the titles, in byte order, each
// with the pages whose titles hold it, in page order and at most maxPages of them.
// titles[k] is the title of page k; pages in skip get no keywords.
std::vector<Keyword> TitleKeywords(const std::vector<std::string>& titles, const std::vector<std::uint32_t>& skip,
                                   std::size_t maxPages);

// The style sheet the pages link to as tomevia.css.
std::string StyleSheet();

}  // namespace folivane::sample_db
