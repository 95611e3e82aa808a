/*
 * Renders one dictionary entry as an HTML page. EntryPage writes the title, an optional picture,
 * the aliases and links for the subjects parsed from a leading "<...>" list. It then splits the
 * rest of the body at blank lines, running JoinReferences first so that a brace reference broken
 * across lines stays whole. Each paragraph is either preformatted or flowed. RenderText turns
 * brace references into links through PageFinder, which looks a name up exactly and then with case
 * and hyphens folded; all text outside links is HTML-escaped.
 */
#include "entry_page.h"

#include <algorithm>

namespace folivane::sample_db {

namespace {

constexpr std::string_view kBlank = " \t\r\n";

std::string_view Trim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(kBlank);
    // An empty or all-blank string trims to an empty view.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlank) - first + 1);
}

// Runs of blanks become one space.
std::string Squeeze(std::string_view s) {
    std::string out;
    bool blank = false;
    for (char c : Trim(s)) {
        const bool isBlank = kBlank.find(c) != std::string_view::npos;
        // Leading and trailing blanks are gone after Trim, so " a \t b " becomes "a b".
        if (isBlank && !blank) out.push_back(' ');
        if (!isBlank) out.push_back(c);
        blank = isBlank;
    }
    return out;
}

bool LooksLikeUrl(std::string_view target) {
    // Any colon or slash counts, so "RFC 822" is no address but "x/y" and "page.html" are.
    return target.find(':') != std::string_view::npos || target.find('/') != std::string_view::npos ||
           target.ends_with(".html") || target.ends_with(".htm");
}

// A reference longer than this is a stray brace, not a reference.
constexpr std::size_t kLongestReference = 400;

// The position of the '}' that closes the reference opened at text[open], or npos when
// the brace opens none: braces of code and set notation stay as they are written.
std::size_t ReferenceEnd(std::string_view text, std::size_t open) {
    const std::size_t close = text.find_first_of("{}", open + 1);
    // The first brace after open decides: another '{' means nesting or no close, and a close more
    // than 400 characters away is rejected.
    if (close == std::string_view::npos || text[close] == '{' || close - open > kLongestReference) return std::string_view::npos;
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    if (inside.empty() || kBlank.find(inside.front()) != std::string_view::npos) return std::string_view::npos;
    if (inside.find("://") == std::string_view::npos && inside.find_first_of(";=|") != std::string_view::npos)
        return std::string_view::npos;
    return close;
}

// References may break across lines, even across a blank line; joining them first keeps
// the paragraph split from cutting one in two.
std::string JoinReferences(std::string_view body) {
    std::string out;
    std::size_t pos = 0;
    for (std::size_t open; (open = body.find('{', pos)) != std::string_view::npos;) {
        // Text up to and including the '{' is copied. For a reference, the squeezed inside follows
        // and scanning resumes at the '}', which the next copy takes, so "{real\n time}" becomes
        // "{real time}".
        out.append(body.substr(pos, open + 1 - pos));
        pos = open + 1;
        const std::size_t close = ReferenceEnd(body, open);
        if (close == std::string_view::npos) continue;
        out.append(Squeeze(body.substr(open + 1, close - open - 1)));
        pos = close;
    }
    out.append(body.substr(pos));
    return out;
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // Lines exclude their '\n'; a final newline adds no empty line, while "a\n\nb" gives "a",
        // "" and "b".
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// An all-space line has no non-space character, and find's npos is capped to the line's length.
std::size_t Indent(std::string_view line) { return std::min(line.find_first_not_of(' '), line.size()); }

// FOLDOC indents its text by three columns; deeper text is laid out by hand.
constexpr std::size_t kBodyIndent = 3;

// FOLDOC marks emphasis as __words__.
std::string Emphasis(std::string html) {
    for (std::size_t open = 0; (open = html.find("__", open)) != std::string::npos;) {
        const std::size_t close = html.find("__", open + 2);
        if (close == std::string::npos) break;
        const std::string_view inside = std::string_view(html).substr(open + 2, close - open - 2);
        // Only short runs count: at most 40 characters, not starting or ending with a space, and
        // without '_' or angle brackets, so a marker pair never spans a link tag that RenderText
        // added.
        const bool words = !inside.empty() && inside.size() <= 40 && inside.find_first_of("_<>") == std::string_view::npos &&
                           inside.front() != ' ' && inside.back() != ' ';
        if (!words) {
            // Not emphasis: the search moves past the first "__" only, so that marker may still
            // pair with a later one.
            open += 2;
            continue;
        }
        // Replacing the closing marker first keeps open valid; the opening replacement then shifts
        // "</em>" by 2, so close + 7 is just past it.
        html.replace(close, 2, "</em>");
        html.replace(open, 2, "<em>");
        open = close + 7;
    }
    return html;
}

void AppendParagraph(std::string& html, const std::vector<std::string_view>& lines, const PageFinder& finder) {
    // A paragraph is preformatted only when every line is indented past the body indent. Its first
    // three columns are dropped and its line breaks kept, with the last newline removed.
    const bool preformatted = std::all_of(lines.begin(), lines.end(), [](std::string_view l) { return Indent(l) > kBodyIndent; });
    if (preformatted) {
        std::string text;
        for (std::string_view line : lines) text.append(line.substr(kBodyIndent)).push_back('\n');
        text.pop_back();
        html += "<pre>" + RenderText(text, finder) + "</pre>\n";
        return;
    }
    std::string text;
    // Flowed lines are joined with spaces and squeezed, and only flowed text gets emphasis.
    for (std::string_view line : lines) text.append(line).push_back(' ');
    html += "<p>" + Emphasis(RenderText(Squeeze(text), finder)) + "</p>\n";
}

// Drops the "<subjects>" that opens the body.
std::string_view WithoutSubjects(std::string_view body) {
    const std::string_view rest = Trim(body);
    // Without a leading '<' or a closing '>', the body is returned untouched.
    if (!rest.starts_with('<')) return body;
    const std::size_t close = rest.find('>');
    if (close == std::string_view::npos) return body;
    return rest.substr(close + 1);
}

// References write "real time" for the entry "real-time" and the other way round.
std::string Fold(std::string_view name) {
    std::string key = LowerAscii(name);
    // Hyphens become spaces after LowerAscii, so "real-time" and "real time" share a key.
    std::replace(key.begin(), key.end(), '-', ' ');
    return key;
}

}  // namespace

std::string EscapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            // The attribute values written here are double-quoted, so '"' is escaped along with
            // the markup characters.
            case '"': out += "&quot;"; break;
            default: out.push_back(c);
        }
    }
    return out;
}

std::string PageLink(std::uint32_t page, std::string_view text) {
    // Pages are addressed as "<number>.htm": PageLink(12, "a&b") gives <a
    // href="12.htm">a&amp;b</a>.
    return "<a href=\"" + std::to_string(page) + ".htm\">" + EscapeHtml(text) + "</a>";
}

std::string PageStart(std::string_view title) {
    const std::string t = EscapeHtml(title);
    // The title is escaped once and used for both the title element and the heading.
    return "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"><title>" + t +
           "</title><link rel=\"stylesheet\" type=\"text/css\" href=\"tomevia.css\"></head><body>\n<h1>" + t + "</h1>\n";
}

void PageFinder::Add(std::string_view name, std::uint32_t page) {
    const std::string key = Squeeze(name);
    // Names are squeezed before use, and a name made only of blanks is not indexed.
    if (key.empty()) return;
    exact_.emplace(key, page);
    folded_.emplace(Fold(key), page);
}

std::optional<std::uint32_t> PageFinder::Find(std::string_view name) const {
    const std::string key = Squeeze(name);
    // An exact match wins over a folded one.
    if (auto it = exact_.find(key); it != exact_.end()) return it->second;
    if (auto it = folded_.find(Fold(key)); it != folded_.end()) return it->second;
    return std::nullopt;
}

std::vector<std::string> Subjects(std::string_view body) {
    const std::string_view rest = Trim(body);
    std::vector<std::string> subjects;
    if (!rest.starts_with('<')) return subjects;
    const std::size_t close = rest.find('>');
    if (close == std::string_view::npos) return subjects;
    std::string_view list = rest.substr(1, close - 1);
    // An address such as <someone@host> opens a few bodies: no subject has '@'.
    if (list.find('@') != std::string_view::npos) return subjects;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string subject = Squeeze(list.substr(0, comma));
        // Subjects are squeezed, empty ones are skipped and repeats are kept once in first order:
        // "<a, b,, a>" gives "a" and "b".
        if (!subject.empty() && std::find(subjects.begin(), subjects.end(), subject) == subjects.end()) subjects.push_back(subject);
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return subjects;
}

std::string RenderReference(std::string_view reference, const PageFinder& finder) {
    const std::string whole = Squeeze(reference);
    // The whole reference is tried as a name first, so an entry whose name ends in parentheses is
    // linked as written.
    if (auto page = finder.Find(whole)) return PageLink(*page, whole);

    // {label (target)}: the target is an entry or an address.
    if (whole.ends_with(')')) {
        const std::size_t open = whole.rfind('(');
        if (open != std::string::npos) {
            const std::string label = Squeeze(std::string_view(whole).substr(0, open));
            const std::string target = Squeeze(std::string_view(whole).substr(open + 1, whole.size() - open - 2));
            if (LooksLikeUrl(target)) {
                if (target.find("://") == std::string::npos) return EscapeHtml(label.empty() ? target : label);
                return EscapeHtml(label.empty() ? target : label + " (" + target + ")");
            }
            if (auto page = finder.Find(target)) return PageLink(*page, label.empty() ? target : label);
            return EscapeHtml(label.empty() ? target : label);
        }
    }

    // Plurals name the entry of the singular.
    for (const auto& [ending, singular] : {std::pair{"ies", "y"}, {"es", ""}, {"s", ""}}) {
        if (!whole.ends_with(ending)) continue;
        if (auto page = finder.Find(whole.substr(0, whole.size() - std::string_view(ending).size()) + singular))
            return PageLink(*page, whole);
    }
    // A reference that names nothing is shown as its squeezed text, without braces.
    return EscapeHtml(whole);
}

std::string RenderText(std::string_view text, const PageFinder& finder) {
    std::string html;
    std::size_t pos = 0;
    for (std::size_t open; (open = text.find('{', pos)) != std::string_view::npos;) {
        const std::size_t close = ReferenceEnd(text, open);
        if (close == std::string_view::npos) {
            // A brace that opens no reference is kept, escaped, and scanning resumes just after
            // it.
            html += EscapeHtml(text.substr(pos, open + 1 - pos));
            pos = open + 1;
            continue;
        }
        html += EscapeHtml(text.substr(pos, open - pos));
        html += RenderReference(text.substr(open + 1, close - open - 1), finder);
        pos = close + 1;
    }
    html += EscapeHtml(text.substr(pos));
    return html;
}

std::string EntryPage(const EntryPageParts& parts, const PageFinder& finder) {
    // parts.entry must not be null.
    const DictEntry& entry = *parts.entry;
    std::string html = PageStart(parts.title);
    // Images are addressed as "<number>.jpg", with the title as alternative text.
    if (parts.image) html += "<p class=\"picture\"><img src=\"" + std::to_string(*parts.image) + ".jpg\" alt=\"" + EscapeHtml(parts.title) + "\"></p>\n";
    if (!entry.aliases.empty()) {
        std::string also;
        for (const std::string& alias : entry.aliases) also += (also.empty() ? "" : ", ") + EscapeHtml(alias);
        html += "<p class=\"aliases\">Also: " + also + "</p>\n";
    }
    const std::vector<std::string> subjects = Subjects(entry.body);
    if (!subjects.empty()) {
        std::string links;
        // Every subject links to the same subject index page.
        for (const std::string& s : subjects) links += (links.empty() ? "" : ", ") + PageLink(parts.subjectIndexPage, s);
        html += "<p class=\"subject\">" + links + "</p>\n";
    }

    // The subject list is cut from the body only when it parsed into subjects, so a leading
    // address stays in the text.
    const std::string body = JoinReferences(subjects.empty() ? std::string_view(entry.body) : WithoutSubjects(entry.body));
    std::vector<std::string_view> paragraph;
    for (std::string_view line : Lines(body)) {
        // Whitespace-only lines end a paragraph; runs of them produce no empty paragraph.
        if (Trim(line).empty()) {
            if (!paragraph.empty()) AppendParagraph(html, paragraph, finder);
            paragraph.clear();
        } else {
            paragraph.push_back(line);
        }
    }
    // The last paragraph has no blank line after it and is flushed here.
    if (!paragraph.empty()) AppendParagraph(html, paragraph, finder);
    html += kPageEnd;
    return html;
}

}  // namespace folivane::sample_db
