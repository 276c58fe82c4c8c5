// SCF energies (semi-empirical ones too) up to a finite-field section, and the RMS force of
// each convergence table.

#include "base/convert.h"
#include "jobs/gaussian_output_blocks.h"

namespace vextal::jobs::gaussian {

void energy_step(ReadState& st, const Line& line) {
  if (st.finite_field_seen) return;
  if (line.has(Marker::FiniteField)) {
    st.finite_field_seen = true;
    return;
  }
  // After a pm3 or am1 route the iteration summary ("NIter=") carries the energy too; G09
  // prints only the "SCF Done" line, so both are taken.
  const bool marker = line.has(Marker::ScfDone) || (st.out.semiempirical_route && line.has(Marker::NIter));
  if (!marker) return;
  const size_t eq = line.text.find('=');
  const double e = finite_at(eq == std::string_view::npos ? line.text : line.text.substr(eq + 1),
                             line.number, "the energy");
  GaussianOutput& out = st.out;
  if (line.has(Marker::ScfDone)) {
    if (std::string label = scf_method_label(line.text); !label.empty()) out.scf_label = std::move(label);
  }
  out.scf_energy = e;
  out.scf_energies.push_back(e);
  if (st.have_last_table && !out.tables.empty()) out.tables.back().energy = e;
  if (st.scan_mode) scan_energy_taken(st, e);
}

void rms_force_step(ReadState& st, const Line& line) {
  if (!line.has(Marker::RmsForce)) return;
  const double v = finite_at(line.text.size() >= 20 ? line.text.substr(19, 15) : std::string_view(),
                             line.number, "the RMS force");
  st.out.rms_force = v;
  st.out.rms_force_text = "RMS Force =" + base::format(v, "###0.000000") + " au";
}

}  // namespace vextal::jobs::gaussian
