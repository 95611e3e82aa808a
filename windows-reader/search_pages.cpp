#include "search_pages.h"

#include <filesystem>

#include "names.h"
#include "text_file.h"

namespace folivane::windows_reader {

namespace {

constexpr std::string_view kPageHead =
    "<html lang=en xml:lang=en xmlns=\"http://www.w3.org/1999/xhtml\">"
    "<head>"
    "<meta content=\"text/html; charset=utf-8\" http-equiv=\"Content-Type\">"
    "<link rel=\"stylesheet\" href=\"tomevia.css\" type=\"text/css\">"
    "</head>"
    "<center><h2>Folivane</h2></center>"
    "<br>";

constexpr std::string_view kFormTail =
    "<input type=submit name=search_submit value=\"Go\">"
    "</form></center>"
    "<center>Enter a keyword without accents.</center>";

constexpr std::string_view kResultsNone = "No results for ";

bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error);
}

std::string SearchPagePath(const store::TomeviaStore& store) {
    return store.aTomeviaDirectory + store::kSearchPage;
}

}  // namespace

std::string SearchFormPage() {
    std::string page(kPageHead);
    page.append("<center><form action=command_find method=post>")
        .append("<input type=text name=search_keyword>")
        .append(kFormTail)
        .append("<br><br>The search is performed in document title and document keywords. "
                "Please enter a single keyword without spaces and without accents.");
    return page;
}

std::string ResultPage(std::string_view keyword, std::string_view text) {
    std::string page(kPageHead);
    page.append("<center><form action=command_find>")
        .append("<input type=text name=search_keyword value=\"")
        .append(keyword)
        .append("\">")
        .append(kFormTail)
        .append("<hr><ol>")
        .append(text)
        .append("</ol>");
    return page;
}

void Tomevia_SearchInit(store::TomeviaStore& store, store::WindowCalls& window) {
    store.Tomevia_SearchInit();
    const std::string path = SearchPagePath(store);
    if (!IsFile(path)) store::SaveLines(path, SearchFormPage(), store.program().lineEnd);
    window.Tomevia_OpenHTMLFile(path);
}

void Tomevia_Search(store::TomeviaStore& store, store::WindowCalls& window, std::string_view sKeyword) {
    const std::string keyword = store::LowerAscii(sKeyword);
    if (!store.List_Keywords) return;
    const store::StringList& keywords = *store.List_Keywords;
    // Entry 0 is never compared: it holds the end of the title text.
    for (std::size_t i = 1; i < keywords.Count(); ++i) {
        if (keywords[i] != keyword) continue;
        std::string text;
        for (std::uint16_t k : store.Tomevia_KeywordPages(i)) store::AppendResultLine(text, k, store.PageTitle(k));
        if (text.empty()) text = std::string(kResultsNone) + keyword;
        const std::string path = SearchPagePath(store);
        store::SaveLines(path, ResultPage(keyword, text), store.program().lineEnd);
        window.Tomevia_OpenHTMLFile(path);
        return;
    }
}

}  // namespace folivane::windows_reader
