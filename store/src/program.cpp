/*
 * Holds the two fixed program configurations, each built once on first use as a function-local
 * static and returned by reference, so every caller shares the same object.
 */
#include "program.h"

#include "help_texts.h"

namespace folivane::store {

const Program& Program::TomeviaL() {
    // Designated initializers must name the fields in their declared order, so a new field goes
    // into both lists at its own place.
    static const Program p{
        .name = "TomeviaL",
        .workingFolder = "HTML/",
        .statusTexts = true,
        .deleteScratchFile = false,
        .fileExistsCountsFolders = true,
        .listsOnlyDottedNames = true,
        .lineEnd = "\n",
        .loadListsAtStart = true,
        .writesStyleSheet = false,
        .firstKeywordCompared = 0,
        .lowerCasesKeyword = false,
        .helpText = kTomeviaLHelpText,
    };
    return p;
}

const Program& Program::TomeviaW() {
    static const Program p{
        .name = "TomeviaW",
        .workingFolder = "HTML/",
        .statusTexts = false,
        .deleteScratchFile = true,
        .fileExistsCountsFolders = false,
        .listsOnlyDottedNames = false,
        .lineEnd = "\r\n",
        .loadListsAtStart = false,
        .writesStyleSheet = true,
        .firstKeywordCompared = 1,
        .lowerCasesKeyword = true,
        .helpText = kTomeviaWHelpText,
    };
    return p;
}

const Program& Program::Of(ProgramKind kind) {
    // Any kind other than TomeviaL selects TomeviaW.
    return kind == ProgramKind::TomeviaL ? TomeviaL() : TomeviaW();
}

}  // namespace folivane::store
