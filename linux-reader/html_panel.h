#pragma once
// The HTML panel: a text browser that follows no link itself and shows no hover hints. A
// left click on a link (pressed and released less than 4 pixels apart) reports the link's
// target as written in the page, from a queued call once the mouse event is over.

#include <QPoint>
#include <QTextBrowser>

namespace folivane::linux_reader {

class HtmlPanelWidget : public QTextBrowser {
    Q_OBJECT
public:
    explicit HtmlPanelWidget(QWidget* parent = nullptr);

    // Shows doc, which the panel owns from now on, and releases the document shown before.
    void ShowDocument(QTextDocument* doc);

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
