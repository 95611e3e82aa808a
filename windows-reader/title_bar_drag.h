#pragma once
// The title bar's drag: a press of any button on the bar and a move past the drag distance
// take the window along, a maximized one back at its size before. The window follows the
// pointer itself; the left button's drag is then handed to the system where one moves
// windows (a window manager, which lets go at that button's release, and would not at
// another's).

#include <QPoint>
#include <Qt>

class QMouseEvent;
class QWidget;

namespace folivane::windows_reader {

class TitleBarDrag {
public:
    explicit TitleBarDrag(QWidget& window) : window_(window) {}

    void Press(const QMouseEvent& event);
    void Move(const QMouseEvent& event);

private:
    void Restore();

    enum class State { Idle, Pressed, Following, SystemMoving };

    QWidget& window_;
    State state_ = State::Idle;
    Qt::MouseButton button_ = Qt::NoButton;
    QPoint pressedAt_;
    // The pointer's place on the window at the press.
    QPoint grabOffset_;
    // Where the window was last sent.
    QPoint sentTo_;
    bool systemCannotMove_ = false;
};

}  // namespace folivane::windows_reader
