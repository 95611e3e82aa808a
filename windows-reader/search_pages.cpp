/*
 * Builds the search form page and the result page as HTML strings from a shared head and form
 * tail, and drives the search through the store. Initialising loads the store's lists, then either
 * reuses the file already at the search page's path or saves a fresh form page, and opens the
 * result. Searching asks the store to save a keyword page built by a callback, and opens the page
 * only when the store returns a path.
 */
#include "search_pages.h"

#include <filesystem>

namespace folivane::windows_reader {

namespace {

// The head is shared by both pages. Its style sheet link is relative, so it resolves against the
// location the page is opened from.
constexpr std::string_view kPageHead =
    "<html lang=en xml:lang=en xmlns=\"http://www.w3.org/1999/xhtml\">"
    "<head>"
    "<meta content=\"text/html; charset=utf-8\" http-equiv=\"Content-Type\">"
    "<link rel=\"stylesheet\" href=\"tomevia.css\" type=\"text/css\">"
    "</head>"
    "<center><h2>Folivane</h2></center>"
    "<br>";

// The tail closes the form that each page opens with its own form tag and text field.
constexpr std::string_view kFormTail =
    "<input type=submit name=search_submit value=\"Go\">"
    "</form></center>"
    "<center>Enter a keyword without accents.</center>";

constexpr std::string_view kResultsNone = "No results for ";

// Directories do not count as files, and an error in the existence check counts as no file.
bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error);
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
    // This form has no method attribute, so unlike the form page's POST form, the browser submits
    // it with GET.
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
    std::string path = store.WorkingFolder() + store::kSearchPage;
    // The form page is saved only when no file stands at the path, and the path the store returns
    // is the one opened.
    if (!IsFile(path)) path = store.SaveSearchPage(SearchFormPage());
    window.Tomevia_OpenHTMLFile(path);
}

void Tomevia_Search(store::TomeviaStore& store, store::WindowCalls& window, std::string_view sKeyword) {
    const std::optional<std::string> path =
        store.SaveKeywordPage(sKeyword, [](std::string_view keyword, std::string_view lines) {
            // An empty result list becomes the single text "No results for " followed by the
            // keyword; for example, "oak" gives "No results for oak".
            if (lines.empty()) return ResultPage(keyword, std::string(kResultsNone).append(keyword));
            return ResultPage(keyword, lines);
        });
    // When the store returns no path, nothing is opened.
    if (path) window.Tomevia_OpenHTMLFile(*path);
}

}  // namespace folivane::windows_reader
