#pragma once
// Pages are 8-bit text: their bytes become display text by the charset they declare, or,
// without one, as UTF-8 when they are valid UTF-8 and as Windows-1252 otherwise.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <string_view>

namespace folivane::linux_reader {

// NUL characters are dropped, as a browser drops them from a page's text.
QString DecodePageText(const QByteArray& bytes);

// The panel shows page files of up to kShownBytes whole: every page a reader meets. Of a
// larger file (a crafted one) it shows the first part, cut before a tag, and this note.
inline constexpr qint64 kShownBytes = qint64{4} << 20;
inline constexpr const char* kLeftOutNote = "The rest of this page is left out.";

struct ShownPart {
    QByteArray bytes;
    bool cut = false;
};

// Reads what the panel shows of an open page file.
ShownPart ReadShownPart(QIODevice& file);

// Keywords and titles: UTF-8 when valid, Windows-1252 otherwise.
QString DecodeEntry(std::string_view bytes);

}  // namespace folivane::linux_reader
