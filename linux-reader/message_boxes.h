#pragma once
// The program's modal boxes go through one place, so tests can answer them.

#include <QMessageBox>
#include <QString>
#include <exception>
#include <functional>

class QWidget;

namespace folivane::linux_reader {

struct BoxRequest {
    QString caption;
    QString text;
    QMessageBox::StandardButton button;
};

// Shows a modal error box with one button. A hook set by tests answers it instead.
void ShowErrorBox(QWidget* parent, const BoxRequest& box);

// The caption of boxes that name none: the program file's name without its extension.
QString DefaultCaption();

// Tests route every box here; an empty function restores the real boxes.
void SetBoxHook(std::function<void(const BoxRequest&)> hook);

// Runs a handler; a failure that leaves it is shown in an error box with its message,
// as the toolkit's default handling would, and never crosses the event loop.
template <typename Handler>
void RunReported(QWidget* parent, Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        ShowErrorBox(parent, {DefaultCaption(), QString::fromLocal8Bit(e.what()), QMessageBox::Ok});
    } catch (...) {
        ShowErrorBox(parent, {DefaultCaption(), QStringLiteral("Unknown error"), QMessageBox::Ok});
    }
}

}  // namespace folivane::linux_reader
