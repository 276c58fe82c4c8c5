// The MNDO-CI output reader on a window-sized molecule: counts stay within the store, the atom
// count within the arrays, and the report after the read is written for any store it leaves.

#include <cmath>
#include <string_view>

#include "support/entry.h"
#include "support/molecule_check.h"
#include "verivu/cio_reader.h"

namespace vextal::fuzz {

void one_input(std::string_view data) {
  const test::Molecule& m = earlier_molecule();
  const verivu::VerivuOutput r = verivu::read_verivu_output(data, "fuzz", m.g, m.w);
  const verivu::VerivuStore& s = r.store;
  check(r.g.natoms >= 0 && r.g.natoms <= m.g.maxatoms, "atom count outside the arrays");
  check(s.mo_number_pi_atoms >= 0 && s.mo_number_pi_atoms <= s.mo_atoms.ubound(),
        "pi-atom rows beyond the store");
  check(s.mo_number_of_vecs >= 0 && s.mo_number_of_vecs <= s.mo_filled_vecs.ubound(2),
        "orbitals beyond the store");
  check(!r.deck || !r.deck->text.empty(), "a refresh wrote no deck");
  if (r.total_charge) (void)std::isfinite(*r.total_charge);
  if (!r.refusal.empty()) check(!r.deck, "refused file gives a deck");
  if (r.deck && r.g.natoms >= 1) check_read_molecule(r.g);
  (void)verivu::verivu_output_report(r.g.natoms, s, "\n");
}

}  // namespace vextal::fuzz
