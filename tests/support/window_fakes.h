#pragma once
// Windows for running the store without a real one: one that records what the store asks
// of it, for tests, and one that shows nothing and keeps nothing, for long runs.

#include <string>
#include <vector>

#include "window_calls.h"

namespace folivane::test_support {

struct RecordingWindow : store::WindowCalls {
    std::vector<std::string> messages;
    std::vector<std::string> opened;
    std::vector<std::string> errorBoxes;
    int endRequests = 0;

    void Tomevia_Message(const std::string& s) override { messages.push_back(s); }
    void Tomevia_OpenHTMLFile(const std::string& s) override { opened.push_back(s); }
    void ShowErrorBox(const std::string& s) override { errorBoxes.push_back(s); }
    void RequestEnd() override { ++endRequests; }
};

struct SilentWindow : store::WindowCalls {
    void Tomevia_OpenHTMLFile(const std::string&) override {}
    void ShowErrorBox(const std::string&) override {}
    void RequestEnd() override {}
};

}  // namespace folivane::test_support
