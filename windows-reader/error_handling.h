#pragma once
// What a handler lets escape ends here, in an error box with the failure's message:
// no exception crosses the event loop.

#include <QString>
#include <functional>

namespace folivane::windows_reader {

using ErrorBox = std::function<void(const QString& message)>;

// Runs handler; when it throws, shows the exception's message through errorBox.
void RunHandler(const std::function<void()>& handler, const ErrorBox& errorBox);

}  // namespace folivane::windows_reader
