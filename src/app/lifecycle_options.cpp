#include "app/lifecycle_options.h"

#include "core/globals.h"
#include "core/main_window_state.h"
#include "edit/cleanup_renumber.h"
#include "verivu/cio_reader.h"
#include "verivu/valence_typing.h"

namespace vextal::app {

namespace {

template <typename T>
void fill_atoms(base::Array<T>& a, const T& value) {
  for (int64_t i = 1; i <= a.ubound(); ++i) a[i] = value;
}

}  // namespace

OptionReset clearoptions(core::Globals& g, core::MainWindowState& w) {
  OptionReset r;
  WindowEdits& e = r.edits;
  // Whole tables: a bond forced between atoms of the old molecule must not turn up between
  // the same numbers of the next one.
  edit::clear_forced_tables(w);

  // The ribbon model belongs to the molecule this one replaces.
  g.nribbon_atoms = g.ncarbonyls = g.nselected_residue_atoms = 0;
  g.nstart_chrom = 1;
  w.image_magnification = 1.0;
  w.image_x_shift = 0;
  w.image_y_shift = 0;
  e.caption("force_planar", "Force n1-n2 to be locally planar");
  w.Qn1n2planar = false;
  e.caption("force_sequential", "Force n1-n2 to be positioned in sequence");
  w.Qn1n2sequential = false;
  e.check("renumber_n1_via_mouse", false);
  w.Qselectbymouse = false;
  e.caption("renumber_n1_via_mouse", "Renumber atoms starting at n1 via mouse click");

  w.Qabout = false;
  w.Qsplash = false;
  w.itime = 100;
  e.check("pdb_show_amino", false);
  e.check("show_periodic_table", false);
  // All three: a basis-set chart left checked would be drawn over the next molecule.
  e.check("show_basis_sets", false);

  r.left_creation_mode = w.Qcreation_mode;
  w.Qcreation_mode = false;
  e.caption("switch_to_create", "Switch to Create Mode");

  g.Qshowdipole = false;
  e.check("draw_dipole_position", false);
  e.caption("draw_dipole", "Draw dipole moment vector", 0);
  e.caption("draw_dipole", "Draw dipole moment vector for n1 - n2", 1);

  g.Qcharges = false;
  g.Qshow_valence = false;
  e.caption("show_valence", "Show valencies");

  fill_atoms(g.selected, false);
  fill_atoms(g.verivu_pi_atoms, false);
  fill_atoms(g.atom_valence, std::string());
  // The charged groups the last pi-atom selection met, and the orbitals and state charges of
  // the last MNDO-CI output, belong to the molecule they came with.
  verivu::clear_group_flags(w);
  verivu::clear_verivu_store(w);

  // The old molecule's deck header, canvas status lines (energy, dipole) and panel read-outs
  // (cycle, gradient, heat of formation) describe it, not the one read next.
  g.firstline.clear();
  g.secondline.clear();
  g.thirdline.clear();
  for (int64_t k = 1; k <= w.gtext.ubound(); ++k) w.gtext[k].clear();
  w.Qshowonthefly = false;
  w.Qshowinternals = false;
  for (const char* field : {"Cycle", "Gradient", "hof"}) e.text(field, "");
  e.text("statictexthof", "HOF (kcal/mol)");

  if (r.left_creation_mode) e.show("creation_canvas", false);
  return r;
}

}  // namespace vextal::app
