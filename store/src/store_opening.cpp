/*
 * Builds and opens the store: the constructor only records program, window and executable name,
 * and Tomevia_Initializate must run next to set the paths, open the database and write the first
 * pages. Until the database opens, PageCount answers 0.
 */
#include <sys/stat.h>

#include <filesystem>

#include "database.h"
#include "lzma_decode.h"
#include "names.h"
#include "tomevia_store.h"

namespace folivane::store {

TomeviaStore::TomeviaStore(const Program& program, WindowCalls& window, std::string exeName)
    : program_(program), window_(window), exeName_(std::move(exeName)), decoder_(std::make_unique<LzmaDecoder>()) {}

TomeviaStore::~TomeviaStore() = default;

std::uint32_t TomeviaStore::PageCount() const {
    return aTomeviaFileStream ? aTomeviaFileStream->header.cHtm : 0;
}

bool TomeviaStore::FileExists(const std::string& path) const {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    // For TomeviaW a directory of that name does not count as existing; only a non-directory does.
    return program_.fileExistsCountsFolders || !S_ISDIR(st.st_mode);
}

void TomeviaStore::Status(const char* text) {
    if (program_.statusTexts) window_.Tomevia_Message(text);
}

bool TomeviaStore::Tomevia_Initializate() {
    try {
        // The folder keeps its trailing slash, so both names append to it directly; an executable
        // name with no slash leaves both paths relative to the current directory.
        const std::string folder(ExtractFilePath(exeName_));
        aTomeviaFile = folder + kDatabaseName;
        aTomeviaDirectory = folder + std::string(program_.workingFolder);

        std::error_code ignored;
        if (!std::filesystem::is_directory(aTomeviaDirectory, ignored))
            std::filesystem::create_directories(aTomeviaDirectory, ignored);

        if (!FileExists(aTomeviaFile)) {
            window_.ShowErrorBox(kMissingDatabaseMessage);
            window_.RequestEnd();
            return false;
        }

        Tomevia_CleanUp(true);
        // Any throw while opening the database lands in the handler below, which shows an error
        // box and calls RequestEnd.
        aTomeviaFileStream = std::make_unique<const Database>(aTomeviaFile);
        List_Titles.emplace();
        List_Keywords.emplace();
    } catch (...) {
        window_.ShowErrorBox(kOpenFailedMessage);
        window_.RequestEnd();
        return false;
    }

    // What fails from here on passes to the window's own error handling.
    Tomevia_WriteCSS();
    if (program_.loadListsAtStart) Tomevia_SearchInit();
    Tomevia_Help();
    return true;
}

}  // namespace folivane::store
