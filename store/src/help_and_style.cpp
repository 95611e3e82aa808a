#include <string>

#include "database.h"
#include "text_file.h"
#include "tomevia_store.h"

namespace folivane::store {

bool TomeviaStore::Tomevia_Help() {
    try {
        const std::string sFileName = aTomeviaDirectory + kHelpPage;
        SaveLines(sFileName, std::string(program_.helpText), program_.lineEnd);
        window_.Tomevia_OpenHTMLFile(sFileName);
    } catch (...) {
        // No help page: the subject index is the first page instead.
        Tomevia_Navigate(kSubjectIndexPage);
    }
    return true;
}

bool TomeviaStore::Tomevia_WriteCSS() {
    if (!program_.writesStyleSheet) return true;
    try {
        const std::string path = aTomeviaDirectory + kStyleSheet;
        if (FileExists(path)) return true;  // once written, it serves every later run
        return aTomeviaFileStream && ExtractPage(0, path).has_value();
    } catch (...) {
        return false;
    }
}

}  // namespace folivane::store
