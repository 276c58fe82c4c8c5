#pragma once
// Scripted answers for the ui layer's modal services, so no GUI test ever blocks.

namespace vextal::test {

/// Installs the recorders and scripted dialogs for the whole test binary.
void install_ui_scripts();

}  // namespace vextal::test
