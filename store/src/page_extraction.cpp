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

bool TomeviaStore::Tomevia_Navigate(std::string sPage) {
    // A name with a folder part keeps only its file name, and "." or ".." name no file:
    // nothing is read or written outside the working folder.
    sPage = std::string(ExtractFileName(sPage));
    if (sPage == "." || sPage == "..") sPage.clear();

    Tomevia_CleanUp(false);
    try {
        Status(kRetrievingMessage);
        const std::string sFileName = aTomeviaDirectory + sPage;
        const std::optional<std::int32_t> iPage =
            sPage.size() > 4 ? ParseDecimal(std::string_view(sPage).substr(0, sPage.size() - 4)) : std::nullopt;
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
    window_.Tomevia_OpenHTMLFile(aTomeviaDirectory + sPage);
    Status("");
    return true;
}

}  // namespace folivane::store
