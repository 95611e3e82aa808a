#pragma once
// Pages are 8-bit text: their bytes become display text by the charset they declare, or,
// without one, as UTF-8 when they are valid UTF-8 and as Windows-1252 otherwise.

#include <QByteArray>
#include <QString>
#include <string_view>

namespace tomeviaL {

QString DecodePageText(const QByteArray& bytes);

// Keywords and titles: UTF-8 when valid, Windows-1252 otherwise.
QString DecodeEntry(std::string_view bytes);

}  // namespace tomeviaL
