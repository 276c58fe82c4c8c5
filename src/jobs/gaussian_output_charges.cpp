// Mulliken charge blocks and the dipole moment.

#include "base/numeric.h"
#include "jobs/gaussian_output_blocks.h"

namespace vextal::jobs::gaussian {

void charges_dipole_step(ReadState& st, const Line& line) {
  GaussianOutput& out = st.out;
  if (line.has(Marker::TotalAtomicCharges) || line.has(Marker::MullikenAtomicCharges) ||
      line.has(Marker::MullikenCharges)) {
    st.charges_on = true;
    st.charge_fields = 3;
  }
  // Unrestricted jobs print the spin density beside each charge.
  if (line.has(Marker::MullikenSpinCharges)) {
    st.charges_on = true;
    st.charge_fields = 4;
  }
  bool closed_here = false;
  if (st.charges_on && line.has(Marker::SumOf)) {
    out.charges_closed = true;
    double sum = 0;
    for (double q : out.atomcharge) sum += q;
    out.charge_sum = sum;
    st.charges_on = false;
    closed_here = true;
  }
  if (st.dipole_next) {
    const auto f = fields(line.text);
    if (f.size() == 8) {
      out.dipole_text = ", total dipole moment = " + std::string(f[7]) + " Debye";
      out.dipole_total = finite_at(f[7], line.number, "the dipole moment");
    }
  }
  st.dipole_next = (line.has(Marker::Dipole) && !line.has(Marker::Oniom)) ||
                   line.has(Marker::DipoleFib);
  if (!st.charges_on || closed_here) return;
  const auto f = fields(line.text);
  if (f.size() != st.charge_fields) return;
  const auto n = base::itrunc(number_at(f[0]));
  const int64_t natoms = st.have_last_table ? static_cast<int64_t>(st.last_natoms()) : 0;
  if (n < 1 || n > natoms) return;
  if (out.atomcharge.size() < static_cast<size_t>(natoms)) out.atomcharge.resize(static_cast<size_t>(natoms));
  out.atomcharge[static_cast<size_t>(n - 1)] = finite_at(f[2], line.number, "the charge");
}

}  // namespace vextal::jobs::gaussian
