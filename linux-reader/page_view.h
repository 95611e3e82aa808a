#pragma once
// The page view: TomeviaL's HTML panel. It shows one page at a time in a document of its
// own, follows no link itself, and shows no hover hints and no popup menu. A left click on a
// link (pressed and released less than 4 pixels apart) reports the link's target as written
// in the page, from a queued call once the mouse event is over.

#include <QPoint>
#include <QTextBrowser>

#include "page_text.h"
#include "simple_ip_html.h"

namespace folivane::linux_reader {

class PageView : public QTextBrowser {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);

    // Shows the page in a new document that asks images of images, and releases the
    // document shown before. The document's requests end with the document.
    void ShowPage(const ShownPart& page, TSimpleIpHtml::GetImageX images);

signals:
    void HotClick(const QString& href);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    // Shown for a moment while the wrap mode changes between two pages.
    QTextDocument* blank_;
    QPoint pressAt_;
    QString pressedAnchor_;
};

}  // namespace folivane::linux_reader
