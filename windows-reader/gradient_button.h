#pragma once
// A flat button with a gradient face in one of the colour schemes: glyph left of the
// caption, hover and pressed colours, no keyboard focus. It acts on the left button only,
// and keeps every press to itself: none reaches the bar behind it.

#include <QAbstractButton>

#include "color_schemes.h"

namespace folivane::windows_reader {

class TXiButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(XiColorScheme colorScheme READ colorScheme WRITE setColorScheme)

public:
    explicit TXiButton(QWidget* parent = nullptr);

    XiColorScheme colorScheme() const { return scheme_; }
    void setColorScheme(XiColorScheme scheme);

    QSize sizeHint() const override { return {22, 22}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    XiColorScheme scheme_ = XiColorScheme::csNeoGrass;
};

}  // namespace folivane::windows_reader
