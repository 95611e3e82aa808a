#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "tomevia_store.h"

namespace folivane::store {

namespace {

// Deletes the names of the folder's "*.*" listing that keep() does not spare, once the
// listing is done; "." and ".." are never listed. TomeviaL's listing yields only names that
// hold a dot and skips entries it cannot inspect, such as a link whose target is gone.
template <typename Keep>
void DeleteListed(const std::string& folder, bool onlyDotted, Keep&& keep) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;  // a folder that cannot be listed loses nothing
    const int fd = ::dirfd(dir);
    std::vector<std::string> doomed;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (onlyDotted) {
            if (name.find('.') == std::string_view::npos) continue;
            struct stat st {};
            const bool mayDangle = entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN;
            if (mayDangle && ::fstatat(fd, entry->d_name, &st, 0) != 0) continue;
        }
        if (!keep(name)) doomed.emplace_back(name);
    }
    // unlink never removes a folder; a refused delete leaves the entry in place.
    for (const std::string& name : doomed) (void)::unlinkat(fd, name.c_str(), 0);
    ::closedir(dir);
}

}  // namespace

bool TomeviaStore::Tomevia_CleanUp(bool Full) {
    DeleteListed(aTomeviaDirectory, program_.listsOnlyDottedNames, [Full](std::string_view name) {
        return name == kStyleSheet || (!Full && (name == kSearchPage || name == kHelpPage));
    });
    return true;
}

}  // namespace folivane::store
