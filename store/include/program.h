#pragma once
// What sets TomeviaL's store apart from TomeviaW's. Every difference between the two
// programs' store behaviour is one field here, so a test can run the store as either.

#include <cstddef>
#include <string_view>

namespace folivane::store {

enum class ProgramKind { TomeviaL, TomeviaW };

struct Program {
    std::string_view name;
    // Working folder name with its separator; on Linux both programs use "/".
    std::string_view workingFolder;
    // Status texts go to the window's status bar (TomeviaL only).
    bool statusTexts;
    // "temp.dat" is deleted after every decode (TomeviaW) or left in place (TomeviaL).
    bool deleteScratchFile;
    // The file-existence test also counts folders (TomeviaL) or files only (TomeviaW).
    bool fileExistsCountsFolders;
    // The clean-up's "*.*" listing yields only names holding a dot (TomeviaL) or every name.
    bool listsOnlyDottedNames;
    // Line end of generated pages.
    std::string_view lineEnd;
    // The title and keyword lists load at start-up (TomeviaL) or at the first search (TomeviaW).
    bool loadListsAtStart;
    // Page 0 becomes "tomevia.css" when that file is missing (TomeviaW only).
    bool writesStyleSheet;
    // The keyword search compares from this keyword list entry on: TomeviaL from entry 0,
    // whose first equal entry decides even where its list never shows it, TomeviaW from 1.
    std::size_t firstKeywordCompared;
    // The keyword is lower-cased (A to Z) before it is compared (TomeviaW).
    bool lowerCasesKeyword;
    // The help page text, before it is cut into lines.
    std::string_view helpText;

    static const Program& TomeviaL();
    static const Program& TomeviaW();
    static const Program& Of(ProgramKind kind);
};

}  // namespace folivane::store
