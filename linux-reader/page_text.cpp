#include "page_text.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace tomeviaL {

namespace {

bool IsValidUtf8(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)utf8.decode(bytes);
    return !utf8.hasError();
}

QString DecodeWithout(QByteArrayView bytes) {
    if (IsValidUtf8(bytes)) return QString::fromUtf8(bytes);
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
    if (const QRegularExpressionMatch m = kCharset.match(head); m.hasMatch()) {
        QStringDecoder declared(m.captured(1).toLatin1().constData());
        if (declared.isValid()) return declared.decode(bytes);
    }
    return DecodeWithout(bytes);
}

QString DecodeEntry(std::string_view bytes) {
    return DecodeWithout(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace tomeviaL
