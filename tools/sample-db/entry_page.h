#pragma once
// Turns one dictionary entry into the HTML page the readers show: paragraphs, the
// entry's subjects, and its {cross-references} as links to the pages they name.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foldoc_dictionary.h"
#include "names.h"

namespace folivane::sample_db {

using store::LowerAscii;

std::string EscapeHtml(std::string_view text);
// <a href="n.htm">text</a>, the text escaped.
std::string PageLink(std::uint32_t page, std::string_view text);
// The opening of every page down to its <h1>, and the closing.
std::string PageStart(std::string_view title);
inline constexpr std::string_view kPageEnd = "</body></html>\n";

// Finds the page of a headword or alias: the exact spelling first, then ignoring case
// and taking hyphens for blanks.
class PageFinder {
public:
    // Earlier additions win; add every headword before any alias.
    void Add(std::string_view name, std::uint32_t page);
    std::optional<std::uint32_t> Find(std::string_view name) const;

private:
    std::unordered_map<std::string, std::uint32_t> exact_;
    std::unordered_map<std::string, std::uint32_t> folded_;
};

// The subjects of an entry: the "<programming, tool>" that opens its body, if any.
std::vector<std::string> Subjects(std::string_view body);

// One {cross-reference}'s text as HTML: a link when it names an entry, plain text
// otherwise. "{label (target)}" links label to target; a URL target stays text.
std::string RenderReference(std::string_view reference, const PageFinder& finder);

// Escaped text with its {cross-references} rendered.
std::string RenderText(std::string_view text, const PageFinder& finder);

struct EntryPageParts {
    std::string_view title;
    const DictEntry* entry;
    std::optional<std::uint32_t> image;  // shown under the heading
    std::uint32_t subjectIndexPage;      // where the subjects link to
};

std::string EntryPage(const EntryPageParts& parts, const PageFinder& finder);

}  // namespace folivane::sample_db
