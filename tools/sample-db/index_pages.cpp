/*
 * Builds the title index and subject index pages from IndexedPage records, pulls keywords out of
 * page titles, and supplies the style sheet text. Both index pages sort pointers into the caller's
 * vector with TitleBefore, group them in a std::map so headings come out in byte order, then write
 * IndexStart's heading, optional picture and introduction followed by one AppendGroup per heading.
 * The pointers point into the pages vector, so it must stay unchanged for the length of each call.
 * TitleKeywords splits each lower-cased title at non-word bytes and collects, per word, the pages
 * whose titles hold it.
 */
#include "index_pages.h"

#include <algorithm>
#include <map>

#include "entry_page.h"

namespace folivane::sample_db {

namespace {

// The title index heading of a title: its first letter, or "#" for any other start.
std::string Heading(const std::string& title) {
    // Only the first byte is lowered, so "awk" gives "A", while a title opening with a digit, a
    // symbol or a UTF-8 lead byte gives "#".
    const char first = title.empty() ? '\0' : LowerAscii(title.substr(0, 1))[0];
    return first >= 'a' && first <= 'z' ? std::string(1, static_cast<char>(first - 'a' + 'A')) : "#";
}

// Case-insensitive order, the exact spelling and then the page breaking ties, so the
// order is the same on every run.
bool TitleBefore(const IndexedPage* a, const IndexedPage* b) {
    const std::string la = LowerAscii(a->title), lb = LowerAscii(b->title);
    if (la != lb) return la < lb;
    if (a->title != b->title) return a->title < b->title;
    return a->page < b->page;
}

std::vector<const IndexedPage*> Alphabetical(const std::vector<IndexedPage>& pages) {
    std::vector<const IndexedPage*> sorted;
    for (const IndexedPage& p : pages) sorted.push_back(&p);
    std::sort(sorted.begin(), sorted.end(), TitleBefore);
    return sorted;
}

std::string IndexStart(const std::string& title, const IndexPageParts& parts) {
    std::string html = PageStart(title);
    // The picture file is named by its image number, e.g. image 7 becomes "7.jpg".
    if (parts.image) html += "<p class=\"picture\"><img src=\"" + std::to_string(*parts.image) + ".jpg\" alt=\"" + title + "\"></p>\n";
    html += parts.introduction;
    return html;
}

void AppendGroup(std::string& html, const std::string& heading, const std::vector<const IndexedPage*>& members) {
    html += "<h2>" + EscapeHtml(heading) + "</h2>\n<p class=\"index\">\n";
    for (const IndexedPage* p : members) html += PageLink(p->page, p->title) + "<br>\n";
    html += "</p>\n";
}

bool IsWordByte(unsigned char c) {
    // Bytes of UTF-8 sequences count as letters, so no character is cut in two.
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80;
}

}  // namespace

std::string TitleIndexPage(const std::vector<IndexedPage>& pages, const IndexPageParts& parts) {
    // "#" sorts before the letters, so titles opening with "{" or "~" join the digits.
    std::map<std::string, std::vector<const IndexedPage*>> byHeading;
    // Members are pushed in sorted order, so each heading's list stays alphabetical.
    for (const IndexedPage* p : Alphabetical(pages)) byHeading[Heading(p->title)].push_back(p);
    std::string html = IndexStart("Title Index", parts);
    for (const auto& [heading, members] : byHeading) AppendGroup(html, heading, members);
    return html + std::string(kPageEnd);
}

std::string SubjectIndexPage(const std::vector<IndexedPage>& pages, const IndexPageParts& parts) {
    // Subjects differing only in case share a heading, spelled as first met.
    std::map<std::string, std::pair<std::string, std::vector<const IndexedPage*>>> bySubject;
    std::vector<const IndexedPage*> other;
    for (const IndexedPage* p : Alphabetical(pages)) {
        if (p->subjects.empty()) other.push_back(p);
        for (const std::string& s : p->subjects) {
            // The key is the lower-cased subject, so "Tool" and "tool" share one group; the
            // heading keeps whichever spelling the alphabetically first page used.
            auto& [heading, members] = bySubject[LowerAscii(s)];
            if (heading.empty()) heading = s;
            members.push_back(p);
        }
    }
    std::string html = IndexStart("Subject Index", parts);
    for (const auto& [key, group] : bySubject) AppendGroup(html, group.first, group.second);
    // Pages without subjects come after every subject heading, whatever "Other" would sort as.
    if (!other.empty()) AppendGroup(html, "Other", other);
    return html + std::string(kPageEnd);
}

std::vector<Keyword> TitleKeywords(const std::vector<std::string>& titles, const std::vector<std::uint32_t>& skip,
                                   std::size_t maxPages) {
    std::map<std::string, std::vector<std::uint16_t>> pagesOf;
    for (std::uint32_t k = 0; k < titles.size(); ++k) {
        // skip is searched linearly for every title.
        if (std::find(skip.begin(), skip.end(), k) != skip.end()) continue;
        const std::string title = LowerAscii(titles[k]);
        for (std::size_t i = 0; i < title.size();) {
            std::size_t end = i;
            while (end < title.size() && IsWordByte(static_cast<unsigned char>(title[end]))) ++end;
            if (end - i >= 2) {
                // k grows with every title, so only the list's last element can already equal k.
                // Once maxPages are stored, later pages are dropped, keeping the first maxPages in
                // page order. The cast keeps the low 16 bits of k.
                std::vector<std::uint16_t>& list = pagesOf[title.substr(i, end - i)];
                // A word twice in one title lists its page once.
                if ((list.empty() || list.back() != k) && list.size() < maxPages) list.push_back(static_cast<std::uint16_t>(k));
            }
            // Steps past the one byte that ended the word; a run of separators yields empty words
            // that the length test drops. For "c++ tool": "c" (one byte) is dropped, the "+" and
            // blank give empty words, and only "tool" is kept.
            i = end + 1;
        }
    }
    std::vector<Keyword> keywords;
    // Map order puts the words in byte order.
    for (auto& [word, list] : pagesOf) keywords.push_back({word, std::move(list)});
    return keywords;
}

std::string StyleSheet() {
    // The p.picture and p.index classes match the markup IndexStart and AppendGroup write.
    return R"(body { font-family: "DejaVu Sans", Verdana, Arial, sans-serif; font-size: 10pt; color: #202020; background: #ffffff; margin: 12px 18px; }
h1 { font-size: 18pt; color: #1f3d7a; border-bottom: 2px solid #1f3d7a; padding-bottom: 4px; }
h2 { font-size: 13pt; color: #1f3d7a; margin-top: 18px; }
a { color: #1a5fb4; text-decoration: none; }
a:hover { text-decoration: underline; }
p.subject { font-style: italic; color: #5e5c64; }
p.aliases { color: #5e5c64; }
p.picture { text-align: center; }
p.index { line-height: 140%; }
pre { font-family: "DejaVu Sans Mono", monospace; background: #f4f4f8; padding: 6px; }
)";
}

}  // namespace folivane::sample_db
