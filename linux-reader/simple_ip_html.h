#pragma once
// The document of one shown page. The panel asks it for every image by the source as
// written in the page; it hands the request to the window.

#include <QTextDocument>
#include <functional>

namespace folivane::linux_reader {

class TSimpleIpHtml : public QTextDocument {
    Q_OBJECT
public:
    // Answers an image request: a null image when there is no picture.
    using GetImageX = std::function<QImage(const QString& URL)>;

    explicit TSimpleIpHtml(QObject* parent = nullptr) : QTextDocument(parent) {}

    GetImageX OnGetImageX;

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

}  // namespace folivane::linux_reader
