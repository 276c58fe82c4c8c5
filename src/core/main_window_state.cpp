/*
 * Sizes the window's tables at construction, so that they can be indexed before any output is read
 * or picture drawn. Bounds are inclusive, so a table given bound 1 has room for elements 0 and 1
 * until it is resized.
 */
#include "core/main_window_state.h"

#include "core/globals.h"

namespace vextal::core {

MainWindowState::MainWindowState() {
  tfcm.redim(20);
  bond_cylinder.redim(16);
  iq.redim(5);
  gtext.redim(6);

  // Per-atom window tables follow the molecule's capacity rather than smaller fixed bounds.
  Qhide.redim(kMaxAtoms);
  local_selected.redim(kMaxAtoms);
  forced_numbers.redim(kMaxAtoms);
  forced_nobond.redim(kMaxAtoms, kMaxAtoms);
  forced_H_bond.redim(kMaxAtoms, kMaxAtoms);
  // The capacity set-up grows these two to (maxatoms, maxatoms).
  forced_singles.redim(2048, 2048);
  forced_doubles.redim(2048, 2048);
  arad.redim(120);
  vdws.redim(67);

  bucketatom.redim(20);
  bucketx.redim(20);
  buckety.redim(20);

  // The copy buffers start empty, with n_atoms_copied at 0, and must be enlarged before they can
  // take more than one atom.
  xcopy.redim(1);
  ycopy.redim(1);
  zcopy.redim(1);
  atomcopy.redim(1);

  window_text.redim(5);
  Qwindow.redim(5);
  window_name.redim(5);

  // The last bound of 2 gives components 0, 1 and 2. Writers must keep to mode 310 and atom 300
  // here, although xvib, yvib and zvib reach kMaxAtoms.
  normal_coords.redim(310, 300, 2);
  xvib.redim(kMaxAtoms);
  yvib.redim(kMaxAtoms);
  zvib.redim(kMaxAtoms);
  raman_vcd.redim(303, 4);
  symvib.redim(300);

  Qatom_psdci.redim(kMaxAtoms, 10);
  mo_filled_energy.redim(20);
  mo_open_energy.redim(20);
  mo_open_vecs.redim(100, 20);
  mo_filled_vecs.redim(100, 20);
  mo_atoms.redim(100);
  mo_contour.redim(kMaxAtoms);
  Qatom.redim(kMaxAtoms);
  evalvir.redim(1);
  evalocc.redim(1);
  symocc.redim(1);
  symvir.redim(1);

  contour_level.redim(45);
  dipole_moment.redim(4);
  Qdipole_include.redim(kMaxAtoms);

  pdblines.redim(kMaxAtoms);
  px.redim(50);
  py.redim(50);
  pz.redim(50);
  rwidth.redim(2048);
  pxm.redim(51, 15);
  pym.redim(51, 15);
  pzm.redim(51, 15);
  plm.redim(51, 15);

  scan_energy.redim(100);
  scan_coord.redim(100);
  scan_iter.redim(100);

  molecule_overlap_integral.redim(1, 1);

  important_message.redim(2);
  Qclearmessage.redim(2);
  Qwarning.redim(20);
}

}  // namespace vextal::core
