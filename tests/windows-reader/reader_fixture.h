#pragma once
// Fixture databases and a program folder in a fresh temporary directory for TomeviaW's
// tests: the program's path points there, and the current directory (where "temp.dat"
// goes) is a folder of its own.

#include <QString>
#include <QTemporaryDir>
#include <filesystem>
#include <string>

#include "database_writer.h"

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

class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();

    void Write(const writer::DatabaseWriter& db) const;

    QString ProgramPath() const;
    std::filesystem::path WorkingFolder() const { return reader_ / "HTML"; }
    std::filesystem::path CurrentFolder() const { return cwd_; }

private:
    QTemporaryDir root_;
    std::filesystem::path reader_, cwd_, oldCwd_;
};

std::string ReadAll(const std::filesystem::path& path);

}  // namespace folivane::windows_reader::testing
