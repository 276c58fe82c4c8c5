// The job as a whole (orientation headers, charge and multiplicity, the route and its method)
// and the course of the optimisation (SCF energies, RMS forces, geometry tables).

#include "base/convert.h"
#include "base/exceptions.h"
#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "jobs/gaussian_direct_steps.h"
#include "jobs/gaussian_method_table.h"
#include "jobs/gaussian_output_blocks.h"

namespace vextal::jobs::direct {

namespace {

/// The row's atom into the molecule and the mode display's reference geometry. Atom numbers
/// beyond the arrays are refused before anything changes.
void store_row(core::Globals& g, core::MainWindowState& w, const DirectTableRow& r) {
  if (r.atom < 0 || r.atom > g.x.ubound() || r.atom > w.xvib.ubound() ||
      r.atom > g.atom.ubound())
    throw base::OutOfBounds("atom " + std::to_string(r.atom) + " beyond the molecule's capacity");
  const double mass = g.ams(r.atomic_number);
  const std::string symbol = g.elemnt(r.atomic_number);
  g.natoms = r.atom;
  g.atom_mass(r.atom) = mass;
  g.atom(r.atom) = symbol;
  g.x(r.atom) = w.xvib(r.atom) = r.x;
  g.y(r.atom) = w.yvib(r.atom) = r.y;
  g.z(r.atom) = w.zvib(r.atom) = r.z;
}

/// A table row of `expected` fields (5, or 6 with the atomic-type column), or nothing.
bool parse_row(const std::vector<std::string_view>& f, int64_t expected, DirectTableRow& r) {
  if (static_cast<int64_t>(f.size()) != expected) return false;
  r.atom = truncated(gaussian::number_at(f[0]));
  r.atomic_number = truncated(gaussian::number_at(f[1]));
  const size_t c = expected == 6 ? 3 : 2;
  r.x = gaussian::number_at(f[c]);
  r.y = gaussian::number_at(f[c + 1]);
  r.z = gaussian::number_at(f[c + 2]);
  return true;
}

/// The column header naming the atomic-type column ("Number Number Type X Y Z"): the fields
/// hold "number" followed by "type".
bool type_header(const std::vector<std::string_view>& f) {
  for (size_t i = 0; i + 1 < f.size(); ++i) {
    const std::string_view a = f[i], b = f[i + 1];
    if (a.size() >= 6 && base::equals_nocase(a.substr(a.size() - 6), "number") && b.size() >= 4 &&
        base::equals_nocase(b.substr(0, 4), "type"))
      return true;
  }
  return false;
}

bool table_end(core::Globals& g, DirectReadState& st, DirectSink& sink) {
  g.firstline = st.route_line;
  g.secondline = base::ReplaceAll(base::ReplaceAll(base::Lowercase(st.output_title), ".xyz", ""), ".in", "");
  st.in_coordinates = false;
  ++st.geometry_count;
  return sink.table_completed(st);
}

}  // namespace

bool orientation_step(core::Globals& g, core::MainWindowState& w, DirectReadState& st,
                      DirectSink& sink) {
  const bool standard = has(st, "standard orientation:");
  const bool input = has(st, "input orientation:");
  if (standard) {
    ++w.n_standard_orientation;
    st.take_orientation = true;
    // The input table before it was passed over for this one.
    st.holding = st.held_complete = false;
  }
  if (input) {
    ++w.n_input_orientation;
    if (st.held_complete && !direct_take_held_table(g, w, st, sink)) return false;
  }
  if (w.n_standard_orientation <= 1 && w.n_input_orientation > 2)
    st.take_orientation = true;
  else if (input)
    st.take_orientation = st.first_geometry_pending;
  return true;
}

void charge_step(core::Globals& g, DirectReadState& st) {
  if (st.later_step) return;
  const size_t c = st.lowered.find("charge =");
  const size_t m = st.lowered.find("multiplicity =");
  // ONIOM prints one line per layer and level: only the real system's counts.
  if (c == std::string::npos || m == std::string::npos || m < 9 || has(st, "model") || has(st, "mid "))
    return;
  g.charge = truncated(gaussian::number_at(std::string_view(st.current_line).substr(c + 8)));
  // The number after "Multiplicity =": ONIOM lines go on after it.
  g.multiplicity = truncated(gaussian::number_at(std::string_view(st.current_line).substr(m + 14)));
}

void route_step(core::Globals& g, DirectReadState& st, DirectSink& sink) {
  const std::string_view line = st.current_line;
  if (line.substr(0, 2).find('#') == std::string_view::npos || line.find("##") != std::string_view::npos)
    return;
  g.Gaussian_job_line = st.route_line = st.current_line;
  for (const GaussianMethodRow& row : kGaussianMethods) {
    if (st.lowered.find(row.search) == std::string::npos) continue;
    if (!row.label.empty()) g.method = std::string(row.label);
    st.method_scale = row.factor;
    if (row.hof_direct) st.hof_method = true;
    if (row.semiempirical) st.semiempirical = true;
  }
  if (g.scale_factor < 0.1) g.scale_factor = st.method_scale < 0.1 ? kDefaultFrequencyScale : st.method_scale;
  if (!g.method.empty()) sink.method_recognised();
}

void energy_step(DirectReadState& st) {
  // Semi-empirical jobs print their energy on "NIter=" lines up to G03 and on "SCF Done:"
  // lines from G09 on: both count.
  if (st.semiempirical) st.niter_energies = true;
  if (!st.energy_search) return;
  if (st.later_step || has(st, "the following finite field(s) will be applied:")) {
    st.energy_search = false;
    return;
  }
  if (!has(st, "scf done:  e(") && !(st.niter_energies && has(st, "niter="))) return;
  const size_t eq = st.current_line.find('=');
  st.last_energy = gaussian::number_at(eq == std::string::npos ? std::string_view(st.current_line)
                                                               : std::string_view(st.current_line).substr(eq + 1));
}

void rms_force_step(DirectReadState& st, DirectSink& sink) {
  if (st.later_step || !has(st, "rms     force")) return;
  const double v = gaussian::number_at(base::Mid(st.current_line, 20, 15));
  st.force_text = "RMS Force =" + base::format(v, "###0.000000") + " au";
  sink.rms_force(v);
}

bool geometry_step(core::Globals& g, core::MainWindowState& w, DirectReadState& st,
                   DirectSink& sink) {
  const bool opening = !st.later_step && has(st, "coordinates (angstroms)");
  if (opening && st.take_orientation) {
    g.natoms = 0;
    st.in_coordinates = true;
    st.coordinate_fields = 5;
  } else if (opening) {
    st.holding = true;
    st.held_complete = false;
    st.held_fields = 5;
    st.held_count = 0;
    st.held.clear();
  }
  if (!st.in_coordinates && !st.holding) return true;
  const std::vector<std::string_view> f = gaussian::fields(st.current_line);
  const bool type_column = type_header(f);
  DirectTableRow row;
  if (st.in_coordinates) {
    if (type_column) st.coordinate_fields = 6;
    if (parse_row(f, st.coordinate_fields, row)) {
      store_row(g, w, row);
      st.first_geometry_pending = false;
    }
    // A table of one atom completes too.
    if (g.natoms >= 1 && f.size() <= 2) return table_end(g, st, sink);
    return true;
  }
  // A table held back is only collected; it becomes the molecule when it is taken.
  if (type_column) st.held_fields = 6;
  if (parse_row(f, st.held_fields, row)) {
    st.held_count = row.atom;
    if (row.atom >= 1) st.held.push_back(row);
  }
  if (st.held_count >= 1 && f.size() <= 2) {
    st.holding = false;
    st.held_complete = true;
  }
  return true;
}

}  // namespace vextal::jobs::direct

namespace vextal::jobs {

bool direct_take_held_table(core::Globals& g, core::MainWindowState& w, DirectReadState& st,
                            DirectSink& sink) {
  if (!st.held_complete || st.later_step) return true;
  st.held_complete = st.holding = false;
  g.natoms = 0;
  for (const DirectTableRow& r : st.held) direct::store_row(g, w, r);
  g.natoms = st.held_count;
  st.held.clear();
  return direct::table_end(g, st, sink);
}

}  // namespace vextal::jobs
