// Opens a fuzzed "Tomevia.tmv" and runs the store's operations on it as both programs:
// start-up, navigation to page names taken from the input, the image scan of every
// decoded page, the list load and the keyword page of chosen entries. Nothing may crash,
// hang, leak or write outside the working folder and the scratch file.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "database.h"
#include "program_folder.h"
#include "tomevia_store.h"
#include "whole_file.h"
#include "window_fakes.h"

namespace folivane::store {
namespace {

namespace fs = std::filesystem;

// One program folder for the whole run, removed when the fuzzer ends.
const test_support::ProgramFolder& Folder() {
    static const test_support::ProgramFolder folder;
    return folder;
}

// Only the database, the working folder and the scratch file may exist.
void CheckNothingEscaped() {
    const test_support::ProgramFolder& f = Folder();
    for (const auto& e : fs::directory_iterator(f.ProgramDir()))
        if (e.path() != f.DatabasePath() && e.path() != f.WorkingFolder()) std::abort();
    for (const auto& e : fs::directory_iterator(f.Cwd()))
        if (e.path() != f.ScratchFile()) std::abort();
    for (const auto& e : fs::directory_iterator(f.Root()))
        if (e.path() != f.ProgramDir() && e.path() != f.Cwd()) std::abort();
}

std::uint32_t Word(const std::uint8_t* data, std::size_t size, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | (at + i < size ? data[at + i] : 0);
    return v;
}

void Exercise(const Program& program, const std::uint8_t* data, std::size_t size) {
    test_support::SilentWindow window;
    TomeviaStore store(program, window, Folder().ProgramPath(program.name));
    store.Tomevia_Initializate();
    store.Tomevia_SearchInit();

    // Page names: the first pages, pages chosen by the input's last bytes, and names
    // that try to leave the working folder.
    std::vector<std::string> names{"0.htm", "1.htm", "2.htm", "../1.htm", "/tmp/1.htm", "..", "1.htm/..", "x.htm"};
    if (store.PageCount() > 0) {
        names.push_back(std::to_string(Word(data, size, size >= 4 ? size - 4 : 0) % store.PageCount()) + ".htm");
        names.push_back(std::to_string(store.PageCount() - 1) + ".htm");
    }
    for (const std::string& name : names) store.Tomevia_Navigate(name);

    if (const StringList* keywords = store.Keywords()) {
        // The last entry that selects an item of the keyword head, and the first beyond it.
        const std::size_t lastItem = std::size_t{Database(Folder().DatabasePath().string()).header.cKey} + 1;
        const std::size_t count = keywords->Count();
        for (std::size_t i : {std::size_t{2}, std::size_t{3}, count - 1, lastItem,
                              static_cast<std::size_t>(Word(data, size, 0)) % (count + 2)}) {
            if (i >= count) continue;
            // The keyword page of that entry's text, as TomeviaL's window frames it.
            try {
                const std::optional<std::string> path =
                    store.SaveKeywordPage((*keywords)[i], [](std::string_view, std::string_view lines) {
                        return "<html><body>" + std::string(lines);
                    });
                if (path && *path != (Folder().WorkingFolder() / kSearchPage).string()) std::abort();
            } catch (const std::out_of_range&) {
                // a listed page without a title
            }
        }
    }
}

}  // namespace
}  // namespace folivane::store

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace folivane::store;
    namespace fs = std::filesystem;
    const folivane::test_support::ProgramFolder& folder = Folder();
    folivane::test_support::WriteAll(folder.DatabasePath(), std::string_view(reinterpret_cast<const char*>(data), size));
    Exercise(Program::TomeviaL(), data, size);
    Exercise(Program::TomeviaW(), data, size);
    CheckNothingEscaped();
    std::error_code ignored;
    fs::remove_all(folder.WorkingFolder(), ignored);
    fs::remove(folder.ScratchFile(), ignored);
    return 0;
}
