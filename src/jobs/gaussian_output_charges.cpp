// Mulliken charge blocks and the dipole moment.

#include "jobs/gaussian_output_blocks.h"

namespace vextal::jobs::gaussian {

// Hands the line to charge_line with the last taken table's atom count, then stores what it
// reports: a block's end, a dipole or one atom's charge.
void charges_dipole_step(ReadState& st, const Line& line) {
  GaussianOutput& out = st.out;
  const int64_t natoms = static_cast<int64_t>(st.last_natoms());
  const ChargeLine c = charge_line(st.charges, line, natoms);
  if (c.closed) {
    out.charges_closed = true;
    // Summed afresh over the whole array, so a later block's total replaces the earlier one.
    double sum = 0;
    for (double q : out.atomcharge) sum += q;
    out.charge_sum = sum;
  }
  if (c.dipole) {
    out.dipole_text = c.dipole_text;
    out.dipole_total = c.dipole;
  }
  if (c.atom == 0) return;
  // Only grows, keeping charges already stored; atom 1 goes to index 0.
  if (out.atomcharge.size() < static_cast<size_t>(natoms)) out.atomcharge.resize(static_cast<size_t>(natoms));
  out.atomcharge[static_cast<size_t>(c.atom - 1)] = c.charge;
}

}  // namespace vextal::jobs::gaussian
