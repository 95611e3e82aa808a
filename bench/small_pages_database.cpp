/*
 * Writes a database of ordinary small pages: a style sheet as page 0, then pages 1 to 4453 of
 * generated words with occasional links. Each page is compressed alone with the same writer
 * settings, and the fixed seed makes every run identical.
 */
#include "small_pages_database.h"

#include <random>

#include "database_writer.h"

namespace folivane::bench {

namespace {

std::string SmallPage(std::uint32_t n, std::mt19937& rng) {
    static const char* words[] = {"system", "language", "program", "memory", "network", "data", "the", "of", "and", "a"};
    std::string html = "<html><head><title>Entry " + std::to_string(n) + "</title></head><body><h1>Entry " +
                       std::to_string(n) + "</h1>\n<p>";
    // Words are added until the text reaches 700 bytes. A link, drawn about once in forty words,
    // points to pages 1 to kSmallPages-1.
    while (html.size() < 700) {
        html += words[rng() % 10];
        html += rng() % 12 ? " " : ". ";
        if (rng() % 40 == 0) html += "See <a href=\"" + std::to_string(1 + rng() % (kSmallPages - 1)) + ".htm\">entry</a>. ";
    }
    return html + "</p>\n</body></html>\n";
}

}  // namespace

void WriteSmallPagesDatabase(const std::string& path) {
    std::mt19937 rng(750);
    writer::DatabaseWriter db;
    db.titleText = "`";
    db.RawPage(writer::LzmaAlone("body { margin: 0; }", writer::SizeField::Stored, 6, 64 << 10));
    for (std::uint32_t n = 1; n < kSmallPages; ++n)
        db.RawPage(writer::LzmaAlone(SmallPage(n, rng), writer::SizeField::Stored, 6, 64 << 10));
    db.WriteTo(path);
}

}  // namespace folivane::bench
