#include "page_text.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace folivane::linux_reader {

namespace {

QString DecodeWithout(QByteArrayView bytes) {
    // The decoder decodes, and so learns of an error, only when its result is taken.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    QStringDecoder cp1252("windows-1252");
    if (cp1252.isValid()) return cp1252.decode(bytes);
    return QString::fromLatin1(bytes);
}

}  // namespace

QString DecodePageText(const QByteArray& bytes) {
    // The declaration lives in the head; a look at its first bytes is enough.
    static const QRegularExpression kCharset(QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_.:-]+)"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QString head = QString::fromLatin1(bytes.left(2048));
    QString text;
    if (const QRegularExpressionMatch m = kCharset.match(head); m.hasMatch()) {
        if (QStringDecoder declared(m.captured(1).toLatin1().constData()); declared.isValid()) text = declared.decode(bytes);
    }
    if (text.isNull()) text = DecodeWithout(bytes);
    text.remove(QChar(u'\0'));
    return text;
}

ShownPart ReadShownPart(QIODevice& file) {
    ShownPart shown{file.read(kShownBytes + 1)};
    if (shown.bytes.size() > kShownBytes) {
        // Before the last tag that begins within the limit: no tag or character is cut in two.
        const qsizetype tag = shown.bytes.lastIndexOf('<', kShownBytes);
        shown.bytes.truncate(tag > 0 ? tag : kShownBytes);
        shown.cut = true;
    }
    return shown;
}

QString DecodeEntry(std::string_view bytes) {
    return DecodeWithout(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace folivane::linux_reader
