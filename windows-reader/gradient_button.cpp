/*
 * Paints a flat button: a vertical gradient in its scheme's state colours, with pressed chosen
 * over hover and hover over normal. An optional glyph and caption are centred as one block and
 * shift a pixel right and down while the button is pressed. Events for other mouse buttons are
 * accepted without reaching QAbstractButton, so they neither click the button nor propagate to the
 * parent.
 */
#include "gradient_button.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace folivane::windows_reader {

namespace {
// The gap between glyph and caption, used only when both are present.
constexpr int kGlyphSpacing = 4;
}

TXiButton::TXiButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setIconSize(QSize(16, 16));
}

void TXiButton::setColorScheme(XiColorScheme scheme) {
    scheme_ = scheme;
    update();
}

bool TXiButton::event(QEvent* event) {
    // Hot tracking: repaint as the pointer comes and goes.
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) update();
    return QAbstractButton::event(event);
}

// QAbstractButton leaves the other buttons' presses, moves and releases to its parent,
// where the title bar would drag or, on a double click, maximize.
void TXiButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) QAbstractButton::mousePressEvent(event);
    else event->accept();
}

void TXiButton::mouseMoveEvent(QMouseEvent* event) {
    // A move is tested by the buttons held, not by button(), since button() reports no button for
    // a move.
    if (event->buttons() & Qt::LeftButton) QAbstractButton::mouseMoveEvent(event);
    else event->accept();
}

void TXiButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) QAbstractButton::mouseReleaseEvent(event);
    else event->accept();
}

void TXiButton::paintEvent(QPaintEvent*) {
    const XiScheme& scheme = SchemeColors(scheme_);
    const XiColors& c = isDown() ? scheme.pressed : underMouse() ? scheme.hover : scheme.normal;

    QPainter p(this);
    // The rectangle is one pixel smaller on the right and bottom, so the one-pixel border drawn by
    // drawRect stays inside the widget.
    const QRect face = rect().adjusted(0, 0, -1, -1);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, c.face);
    g.setColorAt(1, c.gradient);
    p.fillRect(face, g);
    p.setPen(c.border);
    p.drawRect(face);

    // Glyph and caption side by side, centred as one block.
    const QPixmap glyph = icon().isNull() ? QPixmap() : icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    const int glyphWidth = glyph.isNull() ? 0 : iconSize().width();
    const int textWidth = text().isEmpty() ? 0 : fontMetrics().horizontalAdvance(text());
    const int gap = glyphWidth && textWidth ? kGlyphSpacing : 0;
    // For example, a width of 80, a 16-pixel glyph, a gap of 4 and a 40-pixel caption give x = (80
    // - 16 - 4 - 40) / 2 = 10, so the caption starts at 30.
    int x = (width() - glyphWidth - gap - textWidth) / 2;
    if (isDown()) x += 1;
    const int shift = isDown() ? 1 : 0;
    if (!glyph.isNull()) {
        // With a height of 22 and a 16-pixel glyph, y is 3, or 4 while pressed.
        p.drawPixmap(x, (height() - iconSize().height()) / 2 + shift, glyph);
        x += glyphWidth + gap;
    }
    if (textWidth) {
        p.setPen(isEnabled() ? Qt::black : Qt::gray);
        // The caption's rectangle starts at shift, so the vertically centred text also moves down
        // one pixel while the button is pressed.
        p.drawText(QRect(x, shift, textWidth, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    }
}

}  // namespace folivane::windows_reader
