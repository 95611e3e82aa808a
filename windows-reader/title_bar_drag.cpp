#include "title_bar_drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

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
    if (state_ == State::Pressed && (at - pressedAt_).manhattanLength() < QApplication::startDragDistance()) return;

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

}  // namespace folivane::windows_reader
