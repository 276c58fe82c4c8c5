// The job as a whole (orientation headers, charge and multiplicity, the route and its method)
// and the course of the optimisation (SCF energies, RMS forces, geometry tables).

#include <algorithm>
#include <optional>
#include <stdexcept>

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

/// The molecule and the mode display's reference geometry from a whole table.
void store_table(core::Globals& g, core::MainWindowState& w, const std::vector<DirectTableRow>& rows) {
  // The count stays 0 until every row is stored, so an index error halfway (an atomic number
  // outside a lookup array, say) leaves an empty molecule, not one mixed from two tables.
  g.natoms = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const DirectTableRow& r = rows[i];
    // Rows count from 0 and the atom arrays from 1: rows[0] becomes atom 1.
    const auto atom = static_cast<int64_t>(i) + 1;
    g.atom_mass(atom) = g.ams(r.atomic_number);
    g.atom(atom) = g.elemnt(r.atomic_number);
    g.x(atom) = w.xvib(atom) = r.x;
    g.y(atom) = w.yvib(atom) = r.y;
    g.z(atom) = w.zvib(atom) = r.z;
  }
  g.natoms = static_cast<int64_t>(rows.size());
}

/// The most atoms a table may hold: what the molecule and the mode display can take.
int64_t table_capacity(const core::Globals& g, const core::MainWindowState& w) {
  // The smallest bound decides: with room for 500 atoms in the molecule but 300 in xvib, the limit
  // is 300, so store_table can write every array with one index.
  return std::min({g.x.ubound(), g.y.ubound(), g.z.ubound(), g.atom.ubound(), g.atom_mass.ubound(),
                   w.xvib.ubound(), w.yvib.ubound(), w.zvib.ubound()});
}

// Call this only after store_table: the sink expects the new molecule, the title lines and the
// raised count to be in place. Its false is handed up unchanged to end the read.
bool table_end(core::Globals& g, DirectReadState& st, DirectSink& sink) {
  g.firstline = st.route_line;
  // Lower case comes first so that ".XYZ" is found too: "Water.XYZ" gives "water".
  g.secondline = base::ReplaceAll(base::ReplaceAll(base::Lowercase(st.output_title), ".xyz", ""), ".in", "");
  ++st.geometry_count;
  return sink.table_completed(st);
}

}  // namespace

bool orientation_step(core::Globals& g, core::MainWindowState& w, DirectReadState& st,
                      const gaussian::Line& line, DirectSink& sink) {
  if (line.none()) {
    // The decision is renewed even on a line without markers, because geometry_step may have
    // cleared first_geometry_pending since the last one.
    st.take_orientation =
        gaussian::take_next_table({}, st.take_orientation, st.first_geometry_pending,
                                  w.n_standard_orientation <= 1, w.n_input_orientation);
    return true;
  }
  // A Z-matrix input prints its steps as "Z-Matrix orientation:": a standard table too.
  const gaussian::OrientationHeaders h = gaussian::orientation_headers(line);
  // The input table before it was passed over for this one.
  if (h.standard || h.zmatrix) st.held_complete = false;
  // Counted before the decision below, so its "<= 1" test still holds at the first standard header
  // and fails from the second on.
  w.n_standard_orientation += int64_t{h.standard} + int64_t{h.zmatrix};
  if (h.input) {
    ++w.n_input_orientation;
    // A table still held when the next input header arrives had no standard orientation after it,
    // so it becomes the molecule now, before the new table is decided on.
    if (st.held_complete && !direct_take_held_table(g, w, st, sink)) return false;
  }
  st.take_orientation = gaussian::take_next_table(h, st.take_orientation, st.first_geometry_pending,
                                                  w.n_standard_orientation <= 1, w.n_input_orientation);
  return true;
}

void charge_step(core::Globals& g, DirectReadState& st, const gaussian::Line& line) {
  if (st.later_step) return;
  if (const std::optional<gaussian::ChargeMultiplicity> cm = gaussian::charge_multiplicity_line(line)) {
    g.charge = cm->charge;
    g.multiplicity = cm->multiplicity;
  }
}

void route_step(core::Globals& g, DirectReadState& st, DirectSink& sink) {
  const std::string_view line = st.current_line();
  if (!may_be_route(line) || line.find("##") != std::string_view::npos) return;
  g.Gaussian_job_line = st.route_line = st.current_line();
  if (!st.lowered_ready) lower_line(st);
  // There is no break: every matching row applies, so a later row overrides the label and factor
  // of an earlier one. A row with an empty label changes the factor but keeps the method.
  for (const GaussianMethodRow& row : kGaussianMethods) {
    if (st.lowered.find(row.search) == std::string::npos) continue;
    if (!row.label.empty()) g.method = std::string(row.label);
    st.method_scale = row.factor;
    if (row.hof_direct) st.hof_method = true;
    if (row.semiempirical) st.semiempirical = true;
  }
  // A factor below 0.1 counts as unset. One already at 0.1 or more is kept; with both at 0 the
  // default is used.
  if (g.scale_factor < 0.1) g.scale_factor = st.method_scale < 0.1 ? kDefaultFrequencyScale : st.method_scale;
  if (!g.method.empty()) sink.method_recognised();
}

void energy_step(DirectReadState& st, const gaussian::Line& line) {
  // Semi-empirical jobs print their energy on "NIter=" lines up to G03 and on "SCF Done:"
  // lines from G09 on: both count.
  if (st.semiempirical) st.niter_energies = true;
  if (!st.energy_search) return;
  // Once ended, the search stays ended, and last_energy keeps the value read before this point.
  if (st.later_step || line.has(gaussian::Marker::FiniteField)) {
    st.energy_search = false;
    return;
  }
  if (line.none()) return;
  if (const std::optional<double> e = gaussian::scf_energy_line(line, st.niter_energies)) {
    st.last_energy = *e;
    if (line.has(gaussian::Marker::ScfDone)) {
      // An empty label leaves the earlier one standing.
      if (std::string label = gaussian::scf_method_label(line.text); !label.empty())
        st.scf_label = std::move(label);
    }
  }
}

void rms_force_step(DirectReadState& st, const gaussian::Line& line, DirectSink& sink) {
  if (st.later_step) return;
  const std::optional<double> v = gaussian::rms_force_line(line);
  if (!v) return;
  st.force_text = gaussian::rms_force_text(*v);
  sink.rms_force(*v);
}

bool geometry_step(core::Globals& g, core::MainWindowState& w, DirectReadState& st,
                   const gaussian::Line& line, DirectSink& sink) {
  // The failure is raised one line late on purpose: if the log ends at the cut, this is never
  // reached and the last whole table remains. The rows are still uncleared, so their number can be
  // reported.
  if (st.cut_table_line != 0)
    throw std::runtime_error("the geometry table ends after atom " + std::to_string(st.rows.size()));
  if (!st.later_step && line.has(gaussian::Marker::Coordinates)) {
    st.in_coordinates = true;
    // Fixed at the heading, so a change of take_orientation cannot alter the fate of a table half
    // read.
    st.taking_table = st.take_orientation;
    st.coordinate_fields = 5;
    st.rows.clear();
    // This table will replace the held one; dropping the flag now keeps the older table from being
    // taken if this one is cut short.
    if (!st.taking_table) st.held_complete = false;
  }
  if (!st.in_coordinates) return true;
  GaussianAtom atom;
  switch (gaussian::table_line(st.current_line(), st.coordinate_fields, st.rows.size(),
                               table_capacity(g, w), st.line_number, atom)) {
    case gaussian::TableLine::Header:
      return true;
    case gaussian::TableLine::Row:
      st.rows.push_back({atom.atomic_number, atom.x, atom.y, atom.z});
      // Cleared by the first row, not the closing rule, so orientation_step sees it from the next
      // line on.
      if (st.taking_table) st.first_geometry_pending = false;
      return true;
    case gaussian::TableLine::Rule:
      st.in_coordinates = false;
      if (st.taking_table) {
        // Only the closing rule brings rows into the molecule, and they must be stored before the
        // sink is told.
        store_table(g, w, st.rows);
        return table_end(g, st, sink);
      }
      // A table held back is only collected; it becomes the molecule when it is taken.
      st.held.swap(st.rows);
      // The swap leaves the older held rows in st.rows, where the next heading clears them.
      st.held_complete = true;
      return true;
    case gaussian::TableLine::Cut:
      st.in_coordinates = false;
      // A nonzero number doubles as the flag tested at the top of this function.
      st.cut_table_line = st.line_number;
      st.cut_table_text = st.current_line();
      return true;
  }
  return true;
}

}  // namespace vextal::jobs::direct

namespace vextal::jobs {

bool direct_take_held_table(core::Globals& g, core::MainWindowState& w, DirectReadState& st,
                            DirectSink& sink) {
  // Having nothing to take is a success; false comes only from the sink.
  if (!st.held_complete || st.later_step) return true;
  // Lowered before the sink runs, so the same table cannot be taken twice.
  st.held_complete = false;
  direct::store_table(g, w, st.held);
  st.held.clear();
  return direct::table_end(g, st, sink);
}

}  // namespace vextal::jobs
