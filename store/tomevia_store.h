#pragma once
// The article store: the state through which every operation reaches "Tomevia.tmv" and
// the working folder, and the operations both readers call. It reaches its window only
// through WindowCalls.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database_file.h"
#include "program.h"
#include "string_list.h"
#include "window_calls.h"

namespace folivane::store {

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

    // Opens the store at start-up, then writes the style sheet, loads the lists (as the
    // program does) and writes and shows the help page. On failure it shows its error box
    // and requests the end of the program.
    bool Tomevia_Initializate();

    // Deletes the working folder's files but the style sheet; unless Full, also spares
    // the help page and the search page.
    bool Tomevia_CleanUp(bool Full);

    // Extracts page n of the name "n.htm" with its images and shows it. Always records
    // the name and asks the window to show the file, whatever failed on the way.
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

    const Program& program() const { return program_; }

    // Store state.
    std::string aTomeviaFile;
    std::string aTomeviaDirectory;
    std::string aNavigate;
    std::unique_ptr<DatabaseFile> aTomeviaFileStream;
    std::uint32_t cKey = 0;
    std::uint32_t cHtm = 0;
    std::uint32_t cJpg = 0;
    std::uint32_t cKeyW = 0;
    std::uint32_t cHtmW = 0;
    std::uint32_t cJpgW = 0;
    std::uint32_t cTitleL = 0;
    std::uint32_t cKeyL = 0;
    std::uint32_t uBeforeKeyHead = 0;
    std::uint32_t uBeforeKeyBody = 0;
    std::uint32_t uBeforePageHead = 0;
    std::uint32_t uBeforePageBody = 0;
    std::uint32_t uBeforeJpgHead = 0;
    std::uint32_t uBeforeJpgBody = 0;
    std::optional<StringList> List_Titles;
    std::optional<StringList> List_Keywords;

private:
    void OpenDatabase();
    // Copies page iPage's stored bytes into the scratch file and decodes it to sFileName;
    // false when the page's head entry cannot be read. Throws when a file cannot be made.
    bool ExtractPage(std::uint32_t iPage, const std::string& sFileName);
    bool FileExists(const std::string& path) const;
    void Status(const char* text);

    const Program& program_;
    WindowCalls& window_;
    std::string exeName_;
};

// Replaces t by its result line for page k: t, a blank, a link to k.htm whose text is the
// title (unchanged, unescaped), "<br>" and a carriage return.
void AppendResultLine(std::string& t, std::uint32_t k, std::string_view title);

}  // namespace folivane::store
