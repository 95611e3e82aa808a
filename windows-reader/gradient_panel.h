#pragma once
// A bar painted with a vertical gradient of its colour scheme, with a centred caption.
// Children carrying the property "anchorRight" keep their left edge that many pixels
// from the bar's right edge when the bar is resized.

#include <QWidget>

#include "color_schemes.h"

namespace folivane::windows_reader {

class TXiPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(XiColorScheme colorScheme READ colorScheme WRITE setColorScheme)

public:
    explicit TXiPanel(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    XiColorScheme colorScheme() const { return scheme_; }
    void setColorScheme(XiColorScheme scheme);

signals:
    // Any mouse button, anywhere on the bar but on its child buttons.
    void mouseDown(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void PlaceAnchoredChildren();

    QString caption_;
    XiColorScheme scheme_ = XiColorScheme::csSky;
};

}  // namespace folivane::windows_reader
