#pragma once
// Fixture databases for TomeviaW's tests, and the tests' program folder with TomeviaW in it.

#include <QString>
#include <filesystem>
#include <string>

#include "database_writer.h"
#include "program_folder.h"
#include "whole_file.h"

namespace folivane::windows_reader::testing {

// Page numbers of the reader database.
inline constexpr std::uint32_t kApple = 1;   // links to 2.htm, shows image 1
inline constexpr std::uint32_t kBanana = 2;  // links to 1.htm, 2670.HTM, an outside page
inline constexpr std::uint32_t kPlainPage = 3;  // no form, a link holding "command_find"
inline constexpr std::uint32_t kPageCount = 2671;  // up to the subject index 2670

// Keyword list of the reader database, entry by entry:
//   0 "only0" (shares its entry with the end of the title text)   1 "first" (no item)
//   2 "apple" -> 1        3 "fruit" -> 1, 2     4 "empty" -> none    5 "Capital" -> 1
//   6 "fruit" -> 2        7 "" -> 2             8 "caf\xc3\xa9" -> 1  9 "ghost" -> 99 (no title)
//   10 "has space" -> 2
writer::DatabaseWriter ReaderDatabase();

// A database of the given page count, every page a small document.
writer::DatabaseWriter PagesDatabase(std::uint32_t pageCount);

// The tests' program folder, holding TomeviaW.
class ProgramFolder : public test_support::ProgramFolder {
public:
    void Write(const writer::DatabaseWriter& db) const { db.WriteTo(DatabasePath().string()); }
    QString ProgramPath() const { return QString::fromStdString(test_support::ProgramFolder::ProgramPath("TomeviaW")); }
};

using test_support::ReadAll;

}  // namespace folivane::windows_reader::testing
