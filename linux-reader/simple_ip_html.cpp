#include "simple_ip_html.h"

#include <QImage>
#include <QUrl>

namespace folivane::linux_reader {

QVariant TSimpleIpHtml::loadResource(int type, const QUrl& name) {
    if (type != QTextDocument::ImageResource) return {};  // style sheets and the like: none
    if (!OnGetImageX) return {};
    QImage image = OnGetImageX(name.toString(QUrl::PrettyDecoded));
    if (image.isNull()) return {};
    return image;
}

}  // namespace folivane::linux_reader
