#pragma once
// The fragment click: a picked atom selects its whole bonded fragment (squared distance below
// 1.5 square Angstrom with a hydrogen, else below 3.6, to the closure). In plain fragment mode
// the mode then ends; in the residue-labelling variant the window asks for a residue name in the
// assign_residues dialog and the fragment's atoms take it as their residue label.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "interact/selection_outcome.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::interact {

/// What the fragment selection needs of the protein tools; empty functions are skipped (no
/// residue name is then accepted for the pre-fill).
struct FragmentServices {
  /// amino_validation: the first three characters name a known residue (ignoring case).
  std::function<bool(const std::string&)> amino_validation;
  /// analyze_fragment(atom): the hover's composition and charge of the atom's fragment.
  std::function<void(int64_t)> analyze_fragment;
};

struct FragmentOutcome : SelectionOutcome {
  /// Labelling: show assign_residues modally (pre-filled from w.Resname and w.Resnum), then
  /// call apply_fragment_label.
  bool show_residue_dialog = false;
  std::optional<std::string> fragment_caption0;  ///< new caption of select_fragment item 0
};

/// selectfragment(atom), atom 1..natoms (another number changes nothing). Plain mode: the
/// fragment is added to the selection (every selected atom grows its own), fragment click mode
/// ends and the canvas returns to rotate mode. Labelling (w.Qlabelfragment): the fragment alone
/// is selected, w.Resname and w.Resnum get the pre-fill from the atom's residue label and the
/// fragment analysis runs; the outcome asks for the dialog.
FragmentOutcome selectfragment(core::Globals& g, core::MainWindowState& w, int64_t atom,
                               const FragmentServices& services = {});

/// After the residue dialog closed: a w.fragment_name of three characters or more becomes the
/// residue label of every selected atom (the deck then carries labels, Qlistresidue), the
/// selection is cleared and the deck rewritten in its kind, after an undo copy. A shorter name
/// (cancelled) leaves the fragment selected and every label as it was.
SelectionOutcome apply_fragment_label(core::Globals& g, const core::MainWindowState& w);

}  // namespace vextal::interact
