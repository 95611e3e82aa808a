#pragma once
// The fixed text of each program's help page, before it is cut into lines.

#include <string_view>

namespace folivane::store {

extern const std::string_view kTomeviaLHelpText;
extern const std::string_view kTomeviaWHelpText;

}  // namespace folivane::store
