#pragma once
// The only ways the store reaches its window. Each program's window implements them;
// the store tests fake them.

#include <string>

namespace folivane::store {

class WindowCalls {
public:
    virtual ~WindowCalls() = default;

    // Sets the status text. The store sets one only for a program that shows status texts
    // (Program::statusTexts); a window without a status bar keeps this default.
    virtual void Tomevia_Message(const std::string& /*sMessage*/) {}
    // Shows the HTML file at the given full path.
    virtual void Tomevia_OpenHTMLFile(const std::string& sFileName) = 0;
    // A modal error box with the one button OK and the program's default caption.
    virtual void ShowErrorBox(const std::string& sText) = 0;
    // Asks the program to end once its event loop runs; returns at once.
    virtual void RequestEnd() = 0;
};

}  // namespace folivane::store
