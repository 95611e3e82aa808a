#pragma once
// Files the store writes and reads whole.

#include <string>
#include <string_view>

namespace folivane::store {

// Both make the file when it is missing, follow a link, and leave the file holding what
// was written and nothing of what it held before.

// Cuts text into lines at every CR LF, lone CR and lone LF (a line end at the very end
// makes no empty last line) and writes each line followed by lineEnd. Throws
// std::system_error when the file cannot be created or written whole.
void SaveLines(const std::string& path, std::string text, std::string_view lineEnd);

// Writes bytes to the file; throws only when it cannot be created: how many bytes the file
// took is not checked.
void WriteFileBytes(const std::string& path, std::string_view bytes);

}  // namespace folivane::store
