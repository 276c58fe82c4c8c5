/*
 * Carries a fragment click through its two stages: selectfragment grows the selection from the
 * picked atom and either ends fragment mode or asks for the residue dialog, whose result
 * apply_fragment_label then applies. Between the stages the fragment is held in g.selected, so a
 * selection change in between would label other atoms.
 */
#include "interact/selection_fragment.h"

#include "base/convert.h"
#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "interact/selection_bonds.h"
#include "interact/selection_flags.h"
#include "interact/selection_modes.h"
#include "interact/selection_residue.h"

namespace vextal::interact {

FragmentOutcome selectfragment(core::Globals& g, core::MainWindowState& w, int64_t atom,
                               const FragmentServices& services) {
  FragmentOutcome out;
  if (atom < 1 || atom > g.natoms) return out;
  // The labelling flag doubles as clear_first: a label must reach this fragment alone, while a
  // plain pick adds to what is already selected.
  grow_fragment(g, atom, w.Qlabelfragment);

  if (!w.Qlabelfragment) {
    w.Qselectfragment = false;
    out.fragment_caption0 = std::string(kSelectFragmentCaption);
    w.Qselectbymouse = false;
    out.radio = RadioChoice::select_off_then_rotate;
    out.redraw = true;
    return out;
  }

  // Emptied first so that a rejected name does not leave the previous pick's pre-fill in the
  // dialog.
  w.Resname.clear();
  w.Resnum.clear();
  const std::string& s = g.residuename[atom];
  const std::string name = residue_label_name(s);
  if (base::Len(s) > 2 && services.amino_validation && services.amino_validation(name)) {
    w.Resname = name;
    w.Resnum = base::str(residue_label_number(s));
  }
  if (services.analyze_fragment) services.analyze_fragment(atom);
  out.show_residue_dialog = true;
  return out;
}

SelectionOutcome apply_fragment_label(core::Globals& g, const core::MainWindowState& w) {
  SelectionOutcome out;
  out.redraw = true;
  if (base::Len(w.fragment_name) < 3) {
    update_Qselected(g);
    return out;
  }
  g.Qlistresidue = true;
  for (int64_t j = 1; j <= g.natoms; ++j) {
    if (!g.selected[j]) continue;
    g.residuename[j] = w.fragment_name;
    // Each atom is unselected as it is labelled, so the recount after the loop leaves Qselected
    // false.
    g.selected[j] = false;
  }
  update_Qselected(g);
  // The labels change the deck, so the text as it was goes onto the undo stack first.
  out.push_undo = true;
  if (g.Qxyz)
    out.rewrite_deck = true;
  else
    out.rewrite_zmatrix_deck = true;
  return out;
}

}  // namespace vextal::interact
