#pragma once
// Where the program's failure messages send the user when something should be reported.

#include <string_view>

namespace vextal::app {

/// Ends messages such as "... please report problem to" or "... please contact"; the message
/// puts the blank before it.
inline constexpr std::string_view kSupportContact = "the Vextal maintainers";

}  // namespace vextal::app
