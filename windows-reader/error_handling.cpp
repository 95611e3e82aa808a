#include "error_handling.h"

#include <exception>

namespace folivane::windows_reader {

bool RunHandler(const std::function<void()>& handler, const ErrorBox& errorBox) {
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        errorBox(QString::fromUtf8(e.what()));
    } catch (...) {
        errorBox(QStringLiteral("Unknown error"));
    }
    return false;
}

}  // namespace folivane::windows_reader
