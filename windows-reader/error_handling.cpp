/*
 * Runs a handler and turns anything it throws into a message for the error box.
 */
#include "error_handling.h"

#include <exception>

namespace folivane::windows_reader {

void RunHandler(const std::function<void()>& handler, const ErrorBox& errorBox) {
    try {
        handler();
    } catch (const std::exception& e) {
        errorBox(QString::fromUtf8(e.what()));
    } catch (...) {
        // Exceptions not derived from std::exception carry no text, so a fixed message is shown
        // for them.
        errorBox(QStringLiteral("Unknown error"));
    }
}

}  // namespace folivane::windows_reader
