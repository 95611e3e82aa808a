#include "foldoc_dictionary.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace folivane::sample_db {

namespace {

// A dictzip file is a gzip file, so the whole text comes out of gzread.
std::string ReadGzip(const std::string& path) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file) throw std::runtime_error("cannot open " + path);
    std::string text;
    char buffer[1 << 16];
    int n;
    while ((n = gzread(file, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
    const bool failed = n < 0;
    gzclose(file);
    if (failed) throw std::runtime_error("cannot decompress " + path);
    return text;
}

// dictd writes offsets and lengths in its own base 64.
std::uint64_t DecodeNumber(const std::string& digits) {
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::uint64_t value = 0;
    for (char c : digits) {
        const std::size_t d = alphabet.find(c);
        if (d == std::string::npos) throw std::runtime_error("bad index number: " + digits);
        value = value * 64 + d;
    }
    return value;
}

struct Span {
    std::uint64_t offset;
    std::uint64_t length;
    auto operator<=>(const Span&) const = default;
};

}  // namespace

std::string IndexPathFor(const std::string& dictPath) {
    for (const std::string suffix : {".dict.dz", ".dict"})
        if (dictPath.ends_with(suffix)) return dictPath.substr(0, dictPath.size() - suffix.size()) + ".index";
    return dictPath + ".index";
}

DictEntry SplitEntry(const std::string& text) {
    DictEntry entry;
    std::size_t pos = 0;
    // Headword lines run up to the first empty line; the indented body follows.
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (line.find_first_not_of(" \t\r") == std::string::npos) break;
        if (entry.headword.empty())
            entry.headword = std::move(line);
        else
            entry.aliases.push_back(std::move(line));
    }
    if (pos < text.size()) entry.body = text.substr(pos);
    return entry;
}

Dictionary ReadDictionary(const std::string& dictPath, const std::string& indexPath) {
    const std::string text = ReadGzip(dictPath);
    std::ifstream index(indexPath);
    if (!index) throw std::runtime_error("cannot open " + indexPath);

    // Every headword and alias has an index line; those of one entry share its span.
    // dictfmt keeps its own records under "00-database-..." headwords.
    std::map<Span, std::string> spans;  // span -> its record name, empty for an entry
    for (std::string line; std::getline(index, line);) {
        std::istringstream fields(line);
        std::string word, offset, length;
        if (!std::getline(fields, word, '\t') || !std::getline(fields, offset, '\t') || !std::getline(fields, length)) continue;
        const Span span{DecodeNumber(offset), DecodeNumber(length)};
        if (span.offset + span.length > text.size()) throw std::runtime_error("index points past the text: " + word);
        std::string& record = spans[span];
        if (word.starts_with("00-database")) record = word;
    }

    Dictionary dict;
    for (const auto& [span, record] : spans) {
        const std::string entryText = text.substr(span.offset, span.length);
        if (!record.empty()) {
            if (record == "00-database-info") dict.about = entryText;
            continue;
        }
        DictEntry entry = SplitEntry(entryText);
        if (!entry.headword.empty()) dict.entries.push_back(std::move(entry));
    }
    return dict;
}

}  // namespace folivane::sample_db
