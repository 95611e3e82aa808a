#pragma once
// Reads a dictd dictionary (FOLDOC): the .dict.dz text through zlib and the .index that
// tells where each entry lies in it.

#include <string>
#include <vector>

namespace folivane::sample_db {

struct DictEntry {
    std::string headword;              // first line of the entry, as written
    std::vector<std::string> aliases;  // further headword lines
    std::string body;                  // the indented text after the headword lines
};

struct Dictionary {
    std::vector<DictEntry> entries;  // in the order of the .dict file
    std::string about;               // the dictionary's own description and notice
};

// The .index beside a .dict or .dict.dz file.
std::string IndexPathFor(const std::string& dictPath);

// Throws std::runtime_error when either file cannot be read or the index points outside
// the text.
Dictionary ReadDictionary(const std::string& dictPath, const std::string& indexPath);

// Splits one entry's text into headword lines and body.
DictEntry SplitEntry(const std::string& text);

}  // namespace folivane::sample_db
