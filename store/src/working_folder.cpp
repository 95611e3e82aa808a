#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tomevia_store.h"

namespace folivane::store {

namespace {

// The names of the folder's "*.*" listing, "." and ".." left out (every clean-up spares
// them). TomeviaL's listing yields only names that hold a dot and skips entries it cannot
// inspect, such as a link whose target is gone.
std::vector<std::string> ListWorkingFolder(const std::string& folder, bool onlyDotted) {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error), end;
    for (; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (onlyDotted) {
            struct stat st {};
            if (name.find('.') == std::string::npos || ::stat((folder + name).c_str(), &st) != 0) continue;
        }
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace

bool TomeviaStore::Tomevia_CleanUp(bool Full) {
    for (const std::string& name : ListWorkingFolder(aTomeviaDirectory, program_.listsOnlyDottedNames)) {
        if (name == kStyleSheet) continue;
        if (!Full && (name == kSearchPage || name == kHelpPage)) continue;
        // unlink never removes a folder; a refused delete leaves the entry in place.
        (void)::unlink((aTomeviaDirectory + name).c_str());
    }
    return true;
}

}  // namespace folivane::store
