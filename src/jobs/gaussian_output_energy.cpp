// SCF energies (semi-empirical ones too) up to a finite-field section, and the RMS force of
// each convergence table.

#include "jobs/gaussian_output_blocks.h"

namespace vextal::jobs::gaussian {

void energy_step(ReadState& st, const Line& line) {
  if (st.finite_field_seen) return;
  if (line.has(Marker::FiniteField)) {
    st.finite_field_seen = true;
    return;
  }
  const std::optional<double> e = scf_energy_line(line, st.out.semiempirical_route);
  if (!e) return;
  GaussianOutput& out = st.out;
  if (line.has(Marker::ScfDone)) {
    if (std::string label = scf_method_label(line.text); !label.empty()) out.scf_label = std::move(label);
  }
  out.scf_energy = *e;
  out.scf_energies.push_back(*e);
  if (st.have_last_table && !out.tables.empty()) out.tables.back().energy = *e;
  if (st.scan_mode) scan_energy_taken(st, *e);
}

void rms_force_step(ReadState& st, const Line& line) {
  const std::optional<double> v = rms_force_line(line);
  if (!v) return;
  st.out.rms_force = *v;
  st.out.rms_force_text = rms_force_text(*v);
}

}  // namespace vextal::jobs::gaussian
