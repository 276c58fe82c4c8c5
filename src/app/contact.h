#pragma once
// Where users send requests for features the program does not have yet.

#include <string_view>

namespace vextal::app {

inline constexpr std::string_view kContactAddress = "vextal-feedback@example.org";

}  // namespace vextal::app
