/*
 * Gives the arrays of Globals their bounds in two stages. The constructor sets small starting
 * bounds and sizes the fixed tables; size_to_capacity then takes the per-atom arrays to maxatoms
 * and four residue arrays to maxresidues. Code that indexes atoms 1..natoms needs the second stage
 * to have run first. Arrays that only the constructor names, such as atomcharge_merged and
 * residue_color, keep their starting bound here.
 */
#include "core/globals.h"

namespace vextal::core {

Globals::Globals() {
  // Declared bounds before the start-up sizing: per-atom arrays 1 (mode vectors 100), the
  // per-residue and ribbon arrays 1, fixed tables at their own bounds.
  for (auto* a : {&atom, &residuename, &atom_valence}) a->redim(1);
  for (auto* a : {&x,
                  &y,
                  &z,
                  &r43,
                  &a432,
                  &t4321,
                  &atomcharge,
                  &atom_mass,
                  &residue_atom_charge,
                  &atomcharge_merged,
                  &atomcharge_saved,
                  &xco,
                  &yco,
                  &zco,
                  &residue_mode_trms,
                  &xca,
                  &yca,
                  &zca,
                  &xcamode,
                  &ycamode})
    a->redim(1);
  for (auto* a : {&oppx, &oppy, &oppz, &n3, &n2, &n1, &n4, &oppr43, &oppa432, &oppt4321, &atom_core,
                  &residue_number_pointer, &igx, &igy, &igz, &inca_rnum, &inca})
    a->redim(1);
  for (auto* a : {&Qoppatom, &selected, &verivu_pi_atoms}) a->redim(1);
  for (auto* a : {&atom_rstar, &atom_eps, &atom_vdw, &residuedelta}) a->redim(1);
  residue_color.redim(1);
  for (auto* a : {&xmode, &ymode, &zmode}) a->redim(100);

  // Bound 3 because align_molecule stores its three atom numbers in elements 1 to 3 and leaves
  // element 0 alone.
  n123xyz.redim(3);
  chromophore_atom.redim(4096);
  for (auto* a : {&mgx, &mgy, &mgz}) a->redim(2048);
  mgatom.redim(2048);
  mglabel.redim(2048);
  mgn.redim(2048);
  for (auto* a : {&rfx, &rfy, &rfz}) a->redim(3);
  residue_delta_oop.redim(1);
  cxyz.redim(10);
  Qauto_extract.redim(40);
  sbh_resname.redim(60);
  sbh_resnum.redim(60);
  atreps.redim(40, 2);
  verivu_norb_atoms.redim(2);
  gaussian_redundants.redim(500);
  Qoniom_high.redim(1);

  elemnt.redim(256);
  ams.redim(256);
  core.redim(85);
  ljp.redim(68);
  vdw.redim(73);
  elemnt_color.redim(256);
  elemnt_color_chosen.redim(256);
  residue_list_name.redim(1);
}

// Each redim takes effect on its own: if the one for atom fails, a432 already has bound maxatoms
// while x still has 1, so the bound of one array says nothing about the others.
void Globals::size_to_capacity() {
  // The order of the start-up sizing; a failure leaves the arrays after it at their bounds.
  const Integer m = maxatoms;
  a432.redim(m);
  atom.redim(m);
  atomcharge.redim(m);
  atom_mass.redim(m);
  igx.redim(m);
  igy.redim(m);
  igz.redim(m);
  residue_atom_charge.redim(m);
  atom_valence.redim(m);
  atom_rstar.redim(m);
  atom_eps.redim(m);
  atom_core.redim(m);
  verivu_pi_atoms.redim(m);
  n1.redim(m);
  n2.redim(m);
  n3.redim(m);
  n4.redim(m);
  oppa432.redim(m);
  oppr43.redim(m);
  oppt4321.redim(m);
  oppx.redim(m);
  oppy.redim(m);
  oppz.redim(m);
  Qoppatom.redim(m);
  r43.redim(m);
  residuedelta.redim(m);
  residuename.redim(m);
  selected.redim(m);
  t4321.redim(m);
  x.redim(m);
  y.redim(m);
  z.redim(m);
  xmode.redim(m);
  ymode.redim(m);
  zmode.redim(m);
  xca.redim(m);
  yca.redim(m);
  zca.redim(m);
  inca.redim(m);
  xcamode.redim(m);
  ycamode.redim(m);
  atom_vdw.redim(m);

  // Sized by residue and reached last, so a failure among the per-atom arrays leaves these four at
  // 1. The similarly named xca, yca, zca and inca go by atom instead.
  const Integer r = maxresidues;
  xco.redim(r);
  yco.redim(r);
  zco.redim(r);
  inca_rnum.redim(r);
}

}  // namespace vextal::core
