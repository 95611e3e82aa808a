#pragma once
// A window that shows nothing: for running the store with no window at all, as the
// benchmarks and the fuzzer do.

#include "window_calls.h"

namespace folivane::store {

struct SilentWindow : WindowCalls {
    void Tomevia_OpenHTMLFile(const std::string&) override {}
    void ShowErrorBox(const std::string&) override {}
    void RequestEnd() override {}
};

}  // namespace folivane::store
