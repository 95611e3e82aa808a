#include "simple_ip_html.h"

#include <QImage>
#include <QUrl>

namespace folivane::linux_reader {

namespace {

// The toolkit's own picture for an image it cannot show.
const QImage& Placeholder() {
    static const QImage placeholder(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
    return placeholder;
}

}  // namespace

QVariant TSimpleIpHtml::loadResource(int type, const QUrl& name) {
    if (type != QTextDocument::ImageResource) return {};  // style sheets and the like: none
    const QImage image = OnGetImageX ? OnGetImageX(name.toString(QUrl::PrettyDecoded)) : QImage();
    // Without a picture the text layer would load the source itself, from anywhere: it gets
    // the placeholder instead.
    if (image.isNull()) return Placeholder();
    // A picture once loaded stays with its document, also once its file is gone.
    addResource(type, name, image);
    return image;
}

}  // namespace folivane::linux_reader
