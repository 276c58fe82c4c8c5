#pragma once
// Whom the program's messages send the user to: failures worth reporting, files that broke a
// reader, commands asked for that do not exist yet.

#include <string_view>

namespace vextal::base {

/// Ends messages such as "... please contact"; the message puts the blank before it.
inline constexpr std::string_view kSupportContact = "the Vextal maintainers";
/// How to reach them.
inline constexpr std::string_view kSupportChannel = "through the project's issue tracker";

}  // namespace vextal::base
