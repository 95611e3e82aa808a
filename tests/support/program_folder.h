#pragma once
// A program folder "reader" in a fresh temporary directory, beside it a folder "cwd" made
// the current directory (where the scratch file goes). The old current directory comes
// back and the whole directory is removed when the folder goes.

#include <filesystem>
#include <string>
#include <string_view>

namespace folivane::test_support {

class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    // The temporary directory that holds both folders.
    const std::filesystem::path& Root() const { return root_; }
    const std::filesystem::path& ProgramDir() const { return programDir_; }
    const std::filesystem::path& Cwd() const { return cwd_; }

    // The full path of a program of that name in the program folder, as a store takes it.
    std::string ProgramPath(std::string_view name) const;
    std::filesystem::path DatabasePath() const;
    std::filesystem::path WorkingFolder() const;
    std::filesystem::path ScratchFile() const;

private:
    std::filesystem::path root_, programDir_, cwd_, oldCwd_;
};

}  // namespace folivane::test_support
