#pragma once
// The nearest-atom pick of a canvas click, and the distance, angle and dihedral read-out of
// show-internals mode: the atoms picked one after the other form the pick list w.iq(1..4), and
// gtext(1..6) get the measurements along it.

#include <cstdint>

#include "interact/selection_outcome.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::interact {

/// An atom is picked when its drawn position lies at most this many square canvas pixels from
/// the click (a radius of about 14 pixels).
inline constexpr int64_t kPickRadius2 = 200;

/// The drawn places picks choose among, slots 1..pick_slots of igx/igy: in ribbon mode the
/// residue-atom entries of the ribbon model, in residue mode the inset's (each within its
/// tables), else the atoms 1..natoms.
int64_t pick_slots(const core::Globals& g, const core::MainWindowState& w);
/// The atom slot k of igx/igy stands for: in ribbon mode the entry's atom (residue_entry_atom),
/// in residue mode the inset atom's molecule atom (mgn), 0 when that names none; else atom k.
int64_t slot_atom(const core::Globals& g, const core::MainWindowState& w, int64_t k);

/// The visible atom drawn nearest to canvas point (x, y) within kPickRadius2, the lower number on
/// a tie; 0 when none is. In residue mode the inset is what is drawn: its slots are measured.
/// frame_scale: picture pixels per canvas pixel of the drawing that left igx/igy (1 normally, 4
/// after a high-resolution drawing).
int64_t pick_atom(const core::Globals& g, const core::MainWindowState& w, int64_t x, int64_t y,
                  int64_t frame_scale = 1);

/// Where the picked atom goes after selectnearest.
enum class PickHandoff {
  none,       ///< nothing more to do
  pi_system,  ///< the window runs select_contig_pi_system(atom)
  fragment,   ///< the window runs selectfragment(atom)
};

struct PickOutcome : SelectionOutcome {
  int64_t atom = 0;  ///< the picked atom, 0 when the click hit none
  PickHandoff handoff = PickHandoff::none;
};

/// selectnearest. A click that hits no atom clears the selection, ends show-internals mode and
/// asks for the Rotate button. A picked atom goes to the pi-system selection while
/// `pi_system_mode` (the check mark of select_contiguous_pi_system), else to the fragment
/// selection in fragment click mode, else has its flag inverted (enabling pass asked for) and,
/// in show-internals mode, joins the pick list: with two to four atoms listed the read-out is
/// written and a redraw asked for. A fifth pick, a click on a listed atom, or a list that no
/// longer fits the molecule, resets the list, the selection and the six lines.
PickOutcome selectnearest(core::Globals& g, core::MainWindowState& w, int64_t x, int64_t y,
                          bool pi_system_mode, int64_t frame_scale = 1);

/// The dihedral as the read-out shows it, degrees in (-180, 180]: minus `dihed_radians` (the
/// program's torsion sense), wrapped.
double shown_dihedral(double dihed_radians);

}  // namespace vextal::interact
