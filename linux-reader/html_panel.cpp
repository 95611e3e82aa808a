#include "html_panel.h"

#include <QMouseEvent>

namespace tomeviaL {

HtmlPanelWidget::HtmlPanelWidget(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

void HtmlPanelWidget::mousePressEvent(QMouseEvent* event) {
    pressAt_ = event->position().toPoint();
    pressedAnchor_ = event->button() == Qt::LeftButton ? anchorAt(pressAt_) : QString();
    QTextBrowser::mousePressEvent(event);
}

void HtmlPanelWidget::mouseReleaseEvent(QMouseEvent* event) {
    QTextBrowser::mouseReleaseEvent(event);
    const QPoint moved = event->position().toPoint() - pressAt_;
    if (event->button() != Qt::LeftButton || pressedAnchor_.isEmpty() || std::abs(moved.x()) >= 4 || std::abs(moved.y()) >= 4)
        return;
    const QString href = pressedAnchor_;
    pressedAnchor_.clear();
    // The handler may replace the document that holds the link: let the mouse event end first.
    QMetaObject::invokeMethod(this, [this, href] { emit HotClick(href); }, Qt::QueuedConnection);
}

bool HtmlPanelWidget::viewportEvent(QEvent* event) {
    // The page's title attributes would become tooltips: the panel shows none.
    if (event->type() == QEvent::ToolTip) return true;
    return QTextBrowser::viewportEvent(event);
}

}  // namespace tomeviaL
