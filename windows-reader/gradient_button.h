#pragma once
// A flat button with a gradient face in one of the colour schemes: glyph left of the
// caption, hover and pressed colours, no keyboard focus.

#include <QAbstractButton>

#include "color_schemes.h"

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

private:
    XiColorScheme scheme_ = XiColorScheme::csNeoGrass;
};
