#pragma once
// Option reset: the molecule-related options of a window switched off before it takes in
// another molecule or starts an empty one (forced bonds, zoom and pan, the planar and
// sequential conversion options, renumbering by mouse, creation mode, splash and About state,
// the help charts, the dipole display, the charge and valence flags, the deck header lines, the
// canvas status lines and panel read-outs, and the per-atom selection, pi marks and valence
// codes).

#include "app/lifecycle_edits.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::app {

struct OptionReset {
  /// Captions and check marks of the shared menu bar, then the palette hidden when creation
  /// mode was on.
  WindowEdits edits;
  /// Creation mode was on: after the edits the window also runs the rest of leaving creation
  /// mode (program popup rows and job panel back).
  bool left_creation_mode = false;
};

/// clearoptions. Every forced bond of the window is cleared and every atom's selection, pi
/// mark and valence code, up to the arrays' capacity, so nothing of the old molecule carries
/// over to the next one, whatever its size. The splash counter goes to 100, so a canvas click
/// does not bring the start splash back. Nothing is redrawn. Running it twice is running it
/// once.
OptionReset clearoptions(core::Globals& g, core::MainWindowState& w);

}  // namespace vextal::app
