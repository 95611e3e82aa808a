#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "tomevia_store.h"

namespace folivane::store {

namespace {

// Deletes each name of the folder's "*.*" listing that keep() does not spare, as the
// listing yields it; "." and ".." are never listed. TomeviaL's listing yields only names
// that hold a dot and skips entries it cannot inspect, such as a link whose target is gone
// (also one whose target this very listing deleted).
template <typename Keep>
void DeleteListed(const std::string& folder, bool onlyDotted, Keep&& keep) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;  // a folder that cannot be listed loses nothing
    const int fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (onlyDotted) {
            if (name.find('.') == std::string_view::npos) continue;
            struct stat st {};
            const bool mayDangle = entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN;
            if (mayDangle && ::fstatat(fd, entry->d_name, &st, 0) != 0) continue;
        }
        // unlink never removes a folder; a refused delete leaves the entry in place.
        if (!keep(name)) (void)::unlinkat(fd, entry->d_name, 0);
    }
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
