#pragma once
// The keyword search: the search form page "search.html", written at the first press of
// the search button, and the result page that a found keyword writes over it.

#include <string>
#include <string_view>

#include "tomevia_store.h"
#include "window_calls.h"

namespace folivane::windows_reader {

// The search form page: one line, no body element, no closing html tag.
std::string SearchFormPage();

// The result page: the form again with the keyword in its field, above the result text.
// Both go in as they are.
std::string ResultPage(std::string_view keyword, std::string_view text);

// The search button: loads the lists when needed, writes the search form page when no
// search page exists, and shows the search page. Catches nothing.
void Tomevia_SearchInit(store::TomeviaStore& store, store::WindowCalls& window);

// Looks the keyword, lower-cased, up from keyword list entry 1 on; at the first entry equal
// to it writes and shows the result page, and does nothing when none is. Catches nothing.
void Tomevia_Search(store::TomeviaStore& store, store::WindowCalls& window, std::string_view sKeyword);

}  // namespace folivane::windows_reader
