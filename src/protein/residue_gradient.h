#pragma once
// What a pass of the residue hit search leaves on the main window: in gradient mode the
// counted atoms' shifts become its mode vectors, element 0 the whole shift vector, and its
// length the gradient norm; and the colours that the residue boxes take.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/lifecycle_edits.h"
#include "base/color.h"
#include "protein/residue_hits.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::protein {

/// A box's background: white, yellow (255, 255, 0), green (50, 255, 50), a moved hydrogen
/// (255, 100, 100), another moved atom (255, 50, 150).
base::Color box_colour(BoxMark m);

/// Before a pass scans: element 0 of the mode arrays to 0, and Qpdb_gradient_show false, since
/// element 0 no longer holds a summary.
void start_hits_pass(core::Globals& g);

struct GradientOutcome {
  bool summary = false;    ///< at least one atom moved: the shift vector went to the window
  double length = 0;       ///< its length (Angstrom)
  app::WindowEdits edits;  ///< for the main window: `Gradient`, the slider, `StaticText3`
  std::vector<std::string> messages;  ///< to show after the pass, in order
};

/// Writes a gradient pass (after start_hits_pass): counted atom k's shift into xmode, ymode and
/// zmode at k as far as all three reach, the squared sums into element 0 and, when an atom
/// moved, the summary: element 0 becomes the root of each sum of squares with the sign of the
/// plain sum, Qpdb_gradient_show and w.Qshowvibrations true, and show_gradient_norm. Atoms
/// without a partner keep a zero shift and are named in a message. A pass without a gradient
/// file changes nothing.
GradientOutcome apply_gradient_pass(core::Globals& g, core::MainWindowState& w,
                                    const ResidueHits& hits);

struct HitsPass {
  ResidueHits hits;
  GradientOutcome gradient;
};

/// One press of the hit-search button: start_hits_pass, the search (against `gradient_text` in
/// gradient mode, which then counts as collected) and apply_gradient_pass.
HitsPass run_hits_pass(core::Globals& g, core::MainWindowState& w,
                       std::span<const std::string> lines, std::span<const std::string> box_texts,
                       const std::string* gradient_text, const HitsProgress& progress = {});

}  // namespace vextal::protein
