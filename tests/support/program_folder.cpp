/*
 * Builds the temporary tree a ProgramFolder stands for: mkdtemp makes a fresh directory, under it
 * "reader" as the program folder and "cwd", which is the current directory until the destructor
 * goes back to the old one and removes the tree. The path helpers join fixed names to these two
 * folders.
 */
#include "program_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <system_error>

namespace folivane::test_support {

namespace fs = std::filesystem;

ProgramFolder::ProgramFolder() {
    std::string pattern = (fs::temp_directory_path() / "folivane-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so pattern holds the name actually created.
    if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    root_ = pattern;
    programDir_ = root_ / "reader";
    cwd_ = root_ / "cwd";
    fs::create_directories(programDir_);
    fs::create_directories(cwd_);
    // The old current directory is saved before the change so the destructor can return to it.
    oldCwd_ = fs::current_path();
    fs::current_path(cwd_);
}

ProgramFolder::~ProgramFolder() {
    std::error_code ignored;
    // The error_code overloads keep the destructor from throwing; the return comes first so the
    // tree being removed is no longer the current directory.
    fs::current_path(oldCwd_, ignored);
    fs::remove_all(root_, ignored);
}

std::string ProgramFolder::ProgramPath(std::string_view name) const { return (programDir_ / name).string(); }

fs::path ProgramFolder::DatabasePath() const { return programDir_ / "Tomevia.tmv"; }

fs::path ProgramFolder::WorkingFolder() const { return programDir_ / "HTML"; }

fs::path ProgramFolder::ScratchFile() const { return cwd_ / "temp.dat"; }

}  // namespace folivane::test_support
