#pragma once
// The article store: opens "Tomevia.tmv" beside the program and produces its pages, images
// and generated pages in the working folder. Both readers own one and call it; it reaches its
// window only through WindowCalls. The file's format stays inside.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "program.h"
#include "string_list.h"
#include "window_calls.h"

namespace folivane::store {

class Database;
class LzmaDecoder;

inline constexpr const char* kDatabaseName = "Tomevia.tmv";
inline constexpr const char* kScratchFile = "temp.dat";
inline constexpr const char* kHelpPage = "help.html";
inline constexpr const char* kSearchPage = "search.html";
inline constexpr const char* kStyleSheet = "tomevia.css";
inline constexpr const char* kTitleIndexPage = "2537.htm";
inline constexpr const char* kSubjectIndexPage = "2670.htm";

inline constexpr const char* kMissingDatabaseMessage = "Tomevia database file Tomevia.tmv does not exists!";
inline constexpr const char* kOpenFailedMessage = "Could not initializate Tomevia";
inline constexpr const char* kRetrievingMessage = "Retriving data...";
inline constexpr const char* kDisplayingMessage = "Displaying content...";

class TomeviaStore {
public:
    // exeName is the full path of the running program: the database and the working
    // folder lie beside it.
    TomeviaStore(const Program& program, WindowCalls& window, std::string exeName);
    ~TomeviaStore();
    TomeviaStore(const TomeviaStore&) = delete;
    TomeviaStore& operator=(const TomeviaStore&) = delete;

    // Opens the store at start-up, then writes the style sheet, loads the lists (as the
    // program does) and writes and shows the help page. On failure it shows its error box
    // and requests the end of the program.
    bool Tomevia_Initializate();

    // Deletes the working folder's files but the style sheet; unless Full, also spares
    // the help page and the search page.
    bool Tomevia_CleanUp(bool Full);

    // Extracts page n of the name "n.htm" with its images and shows it; a name with a folder
    // part names no page. Always records the name and asks the window to show the working
    // folder's file of that name, whatever failed on the way.
    bool Tomevia_Navigate(std::string sPage);

    // Writes every image m.jpg that the img tags of the page text name.
    bool Tomevia_DownloadImages(std::string_view sBuf);

    // Loads the title and keyword lists when either is empty.
    bool Tomevia_SearchInit();

    // The page numbers listed for keyword list entry i, in stored order.
    std::vector<std::uint16_t> Tomevia_KeywordPages(std::size_t i) const;

    // The title of page k: title list entry k + 1; throws std::out_of_range without one.
    std::string_view PageTitle(std::uint32_t k) const;

    bool Tomevia_Help();
    bool Tomevia_WriteCSS();

    // The page text of a keyword page: around the keyword's result lines, as compared.
    using KeywordPageText = std::function<std::string(std::string_view keyword, std::string_view lines)>;

    // The keyword page: finds the first keyword list entry that equals the keyword, from
    // the program's first compared entry on and lower-cased where the program says so;
    // gathers a result line for every page k listed for it, in stored order (a blank, a
    // link to k.htm whose text is k's title, unchanged and unescaped, "<br>" and a carriage
    // return); and saves page(keyword, lines) as the search page. Answers the page's path, or nothing when no
    // entry equals the keyword. A page without a title throws std::out_of_range, a page
    // that cannot be saved std::system_error.
    std::optional<std::string> SaveKeywordPage(std::string_view keyword, const KeywordPageText& page);

    // Saves html as the search page "search.html", cut into lines that each end in the
    // program's line end; answers its path. Throws std::system_error when it cannot.
    std::string SaveSearchPage(std::string html);

    // Pages in the database, page 0 included; none until the store is open.
    std::uint32_t PageCount() const;
    // The working folder with its trailing separator.
    const std::string& WorkingFolder() const { return aTomeviaDirectory; }
    // The name of the page last navigated to.
    const std::string& CurrentPage() const { return aNavigate; }
    // The title and keyword lists; none until the store is open.
    const StringList* Titles() const { return List_Titles ? &*List_Titles : nullptr; }
    const StringList* Keywords() const { return List_Keywords ? &*List_Keywords : nullptr; }

private:
    // Copies page iPage's stored bytes into the scratch file and decodes it to sFileName;
    // answers what the page file holds, or nothing when the page's head entry cannot be
    // read. Throws when a file cannot be opened or made.
    std::optional<std::string> ExtractPage(std::uint32_t iPage, const std::string& sFileName);
    bool FileExists(const std::string& path) const;
    void Status(const char* text);

    const Program& program_;
    WindowCalls& window_;
    std::string exeName_;

    std::string aTomeviaFile;
    std::string aTomeviaDirectory;
    std::string aNavigate;
    std::unique_ptr<const Database> aTomeviaFileStream;
    // One decoder for every page of the run: its memory stays from one click to the next.
    std::unique_ptr<LzmaDecoder> decoder_;
    std::optional<StringList> List_Titles;
    std::optional<StringList> List_Keywords;
};

}  // namespace folivane::store
