/*
 * A bar that fills itself with its scheme's normal gradient, draws its caption centred in black,
 * and re-emits mouse presses, moves and left double clicks as signals. On every resize, each
 * direct child whose anchorRight property converts to true is moved horizontally so that its
 * remembered distance from the right edge holds; its y is kept.
 */
#include "gradient_panel.h"

#include <QMouseEvent>
#include <QPainter>

namespace folivane::windows_reader {

TXiPanel::TXiPanel(QWidget* parent) : QWidget(parent) {}

void TXiPanel::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void TXiPanel::setColorScheme(XiColorScheme scheme) {
    scheme_ = scheme;
    update();
}

void TXiPanel::paintEvent(QPaintEvent*) {
    const XiColors& c = SchemeColors(scheme_).normal;
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, c.face);
    g.setColorAt(1, c.gradient);
    p.fillRect(rect(), g);
    if (!caption_.isEmpty()) {
        p.setPen(Qt::black);
        p.drawText(rect(), Qt::AlignCenter, caption_);
    }
}

void TXiPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceAnchoredChildren();
}

void TXiPanel::PlaceAnchoredChildren() {
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Children whose anchorRight property does not convert to true are left where they stand.
        if (!child->property("anchorRight").toBool()) continue;
        auto distance = rightDistances_.find(child);
        // The distance is taken once, at the first resize that sees the child, as designWidth
        // minus its current x. For example, a design width of 600 and an x of 560 give 40, so at a
        // width of 800 the child moves to 760.
        if (distance == rightDistances_.end()) distance = rightDistances_.insert(child, designWidth_ - child->x());
        child->move(width() - *distance, child->y());
    }
}

void TXiPanel::mousePressEvent(QMouseEvent* event) {
    emit mouseDown(event);
}

void TXiPanel::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event);
}

void TXiPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    // Only the left button double-clicks; the second press of any button is a press all the same.
    if (event->button() == Qt::LeftButton) emit doubleClicked();
    emit mouseDown(event);
}

}  // namespace folivane::windows_reader
