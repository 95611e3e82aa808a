#include <cstdio>
#include <string>

#include "database.h"
#include "lzma_decode.h"
#include "names.h"
#include "text_file.h"
#include "tomevia_store.h"

namespace folivane::store {

std::optional<std::string> TomeviaStore::ExtractPage(std::uint32_t iPage, const std::string& sFileName) {
    const std::optional<std::string> sBuf = aTomeviaFileStream->PageBytes(iPage);
    if (!sBuf) return std::nullopt;  // the head entry lies beyond the end of the file
    WriteFileBytes(kScratchFile, *sBuf);
    std::string page;
    LZMA_Decode(kScratchFile, sFileName, *decoder_, page);
    if (program_.deleteScratchFile) std::remove(kScratchFile);
    return page;
}

namespace {

// A page of the store has a bare name: one with a folder part names none.
bool HoldsFolderPart(std::string_view sPage) {
    return ExtractFileName(sPage).size() != sPage.size();
}

bool ClimbsOut(std::string_view sPage) {
    for (std::size_t begin = 0;;) {
        const std::size_t end = sPage.find_first_of("/\\", begin);
        if (sPage.substr(begin, end - begin) == "..") return true;
        if (end == std::string_view::npos) return false;
        begin = end + 1;
    }
}

// The working folder's file that shows sPage: the one of that name, but where the name would
// climb out of the working folder, the one of its bare file name; "." and ".." name none.
std::string ShownName(std::string_view sPage) {
    const std::string_view shown = ClimbsOut(sPage) ? ExtractFileName(sPage) : sPage;
    return shown == "." || shown == ".." ? std::string() : std::string(shown);
}

}  // namespace

bool TomeviaStore::Tomevia_Navigate(std::string sPage) {
    // Neither names a file of the working folder.
    if (sPage == "." || sPage == "..") sPage.clear();

    Tomevia_CleanUp(false);
    try {
        Status(kRetrievingMessage);
        const std::string sFileName = aTomeviaDirectory + sPage;
        const std::optional<std::int32_t> iPage = sPage.size() > 4 && !HoldsFolderPart(sPage)
                                                      ? ParseDecimal(std::string_view(sPage).substr(0, sPage.size() - 4))
                                                      : std::nullopt;
        if (iPage && *iPage >= 0 && static_cast<std::uint32_t>(*iPage) < PageCount()) {
            // The images come from the page as the page file holds it, without reading it back.
            if (const std::optional<std::string> sBuf = ExtractPage(static_cast<std::uint32_t>(*iPage), sFileName))
                Tomevia_DownloadImages(*sBuf);
        }
    } catch (...) {
        // A failed extraction is silent: the window still shows whatever file is there.
    }
    Status(kDisplayingMessage);
    aNavigate = sPage;
    window_.Tomevia_OpenHTMLFile(aTomeviaDirectory + ShownName(sPage));
    Status("");
    return true;
}

}  // namespace folivane::store
