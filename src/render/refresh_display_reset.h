#pragma once
// The reset of a window's per-molecule display options that every command opening a molecule
// from a file (other than File Open) runs before it asks for the file. The renderers' size
// factor, scale_finder, is in render/projection.h.

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::render {

/// What the window does after the reset, in this order.
struct DisplayResetOutcome {
  bool uncheck_hide_nonpolar_hydrogens = true;  ///< that mark and hide_all_hydrogens's go
  bool reset_defaults = true;                   ///< then run reset_defaults
};

/// reset_display_options: Qdrawselected off (the item's caption is left), no atom of the
/// molecule hidden, and every forced-bond mark of the window cleared (the tables are sized to
/// the capacity, so every atom's marks go, not only those of the first 1024). Draws nothing.
DisplayResetOutcome reset_display_options(const core::Globals& g, core::MainWindowState& w);

}  // namespace vextal::render
