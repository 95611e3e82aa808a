#pragma once
// A bar painted with a vertical gradient of its colour scheme, with a centred caption.
// Its children are placed for the bar's design width; those carrying the property
// "anchorRight" keep, at every width, the distance from the right edge they had there.

#include <QHash>
#include <QWidget>

#include "color_schemes.h"

namespace folivane::windows_reader {

class TXiPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(XiColorScheme colorScheme READ colorScheme WRITE setColorScheme)
    Q_PROPERTY(int designWidth READ designWidth WRITE setDesignWidth)

public:
    explicit TXiPanel(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    XiColorScheme colorScheme() const { return scheme_; }
    void setColorScheme(XiColorScheme scheme);
    int designWidth() const { return designWidth_; }
    void setDesignWidth(int width) { designWidth_ = width; }

signals:
    // Any mouse button, anywhere on the bar but on its child buttons.
    void mouseDown(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    // The left button's double click.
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
    int designWidth_ = 0;
    // Taken at the first layout, while the anchored children still stand at their design places.
    QHash<const QWidget*, int> rightDistances_;
};

}  // namespace folivane::windows_reader
