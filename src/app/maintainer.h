#pragma once
// Who to tell when a drawing fails in a way the program cannot explain to the user.

namespace vextal::app {

/// Ends the messages that ask the user to report a failure ("... please notify " + this).
inline constexpr const char* kMaintainerContact = "the Vextal developers";

}  // namespace vextal::app
