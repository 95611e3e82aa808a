#include "title_bar_drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace folivane::windows_reader {

void TitleBarDrag::Press(const QMouseEvent& event) {
    // Nothing moves before the pointer does, so that a double click reaches the bar.
    state_ = State::Pressed;
    button_ = event.button();
    pressedAt_ = event.globalPosition().toPoint();
    grabOffset_ = pressedAt_ - window_.frameGeometry().topLeft();
}

void TitleBarDrag::Move(const QMouseEvent& event) {
    if (state_ == State::Idle || state_ == State::SystemMoving) return;
    if (!(event.buttons() & button_)) {
        state_ = State::Idle;
        return;
    }
    const QPoint at = event.globalPosition().toPoint();
    if (state_ == State::Pressed) {
        if ((at - pressedAt_).manhattanLength() < QApplication::startDragDistance()) return;
        if (window_.isMaximized()) Restore();
    }

    // The system's move keeps the pointer where it is on the window when the move starts,
    // so it starts only once the window stands where it was last sent: the grabbed point
    // then stays under the pointer, one step of the pointer behind.
    const QPoint standsAt = at - event.scenePosition().toPoint();
    if (state_ == State::Following && button_ == Qt::LeftButton && !systemCannotMove_ && standsAt == sentTo_) {
        QWindow* handle = window_.windowHandle();
        if (handle && handle->startSystemMove()) {
            state_ = State::SystemMoving;
            return;
        }
        systemCannotMove_ = true;  // nothing moves windows here: the window goes on moving itself
    }
    state_ = State::Following;
    sentTo_ = at - grabOffset_;
    window_.move(sentTo_);
}

void TitleBarDrag::Restore() {
    // The window goes back to its size before, as a desktop's own caption does, with the
    // pointer on the bar where it was from the bar's nearer end, or in its middle.
    const QSize before = window_.normalGeometry().size();
    const int fromRight = window_.width() - grabOffset_.x();
    if (grabOffset_.x() > before.width() / 2) grabOffset_.setX(std::max(before.width() / 2, before.width() - fromRight));
    window_.showNormal();
    // Each move asks for the window's size too, and a window manager then keeps the larger one.
    window_.resize(before);
}

}  // namespace folivane::windows_reader
