#pragma once
// Files the store writes and reads whole.

#include <string>
#include <string_view>

namespace folivane::store {

// Cuts text into lines at every CR LF, lone CR and lone LF (a line end at the very end
// makes no empty last line), creates or empties the file and writes each line followed
// by lineEnd. Throws std::system_error when the file cannot be created or written.
void SaveLines(const std::string& path, std::string text, std::string_view lineEnd);

// Creates or empties the file and writes bytes to it; throws only when it cannot be
// created: how many bytes the file took is not checked.
void WriteFileBytes(const std::string& path, std::string_view bytes);

}  // namespace folivane::store
