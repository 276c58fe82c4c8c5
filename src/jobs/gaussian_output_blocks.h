#pragma once
// The working state of one buffered (or fast) Gaussian output read and the block steps that
// every line passes, in the order the driver calls them.

#include <cstdint>
#include <deque>
#include <string>

#include "jobs/gaussian_block_lines.h"
#include "jobs/gaussian_output.h"
#include "jobs/gaussian_output_line.h"

namespace vextal::jobs::gaussian {

struct ReadState {
  ReadState(const GaussianReadOptions& o, GaussianOutput& r) : options(o), out(r) {}
  const GaussianReadOptions& options;
  GaussianOutput& out;
  bool scan_mode = false;
  bool fast = false;  // options.fast
  bool monitoring_read = false;
  bool show_iterations = false;

  // geometry
  bool take_next_table = false;
  bool first_table_pending = true;
  bool reading_table = false;
  int64_t table_columns = 0;
  GaussianGeometry table;  // the table being read
  GaussianOrientation next_orientation = GaussianOrientation::Standard;
  int64_t standard_headers = 0;  // standard and Z-matrix headers of this read
  bool have_last_table = false;  // a table was taken: out.tables.back() is the molecule
  // A table the orientation rule passed over (full read only): in an output that prints input
  // orientations only it is taken when no standard or Z-matrix orientation follows it.
  bool reading_held = false, held_complete = false;
  int64_t held_columns = 0;
  GaussianGeometry held;
  // A table cut short: the read is refused at the next line; a log that ends there (a running
  // job's half-written table) keeps its last whole table.
  int64_t cut_line = 0;
  size_t cut_rows = 0;
  size_t last_natoms() const { return have_last_table ? out.tables.back().atoms.size() : 0; }

  // energy
  bool finite_field_seen = false;

  // charges and dipole
  ChargeBlock charges;

  // frequencies
  ModeTable modes;

  // scan
  int64_t modredundant_counter = 1000;
  int64_t modredundant_last = 0;
  bool scan_line_found = false;
  double pending_coord = 0;
  bool pending_coord_set = false;

  // ring of the last lines
  std::deque<std::string> ring;
};

void point_group_step(ReadState& st, const Line& line);
void orientation_step(ReadState& st, const Line& line);
void charge_multiplicity_step(ReadState& st, const Line& line);
/// A route line has its '#' in one of its first two bytes.
inline bool may_be_route(std::string_view text) {
  return (!text.empty() && text[0] == '#') || (text.size() > 1 && text[1] == '#');
}
void route_step(ReadState& st, const Line& line);
void energy_step(ReadState& st, const Line& line);
void rms_force_step(ReadState& st, const Line& line);
void geometry_step(ReadState& st, const Line& line);
/// A table held back becomes the molecule (at an input orientation and at the end of the file).
void take_held_table(ReadState& st);
void charges_dipole_step(ReadState& st, const Line& line);
void frequencies_step(ReadState& st, const Line& line);
/// After the last line: the modes kept are those of the last numbering.
void finish_modes(ReadState& st);

/// Mode 10: the ModRedundant section and the scanned coordinate.
void modredundant_step(ReadState& st, const Line& line);
/// Mode 10: "on scan point" and "Optimization completed" lines.
void scan_point_step(ReadState& st, const Line& line);
/// Mode 10: an energy just taken goes into the tab table.
void scan_energy_taken(ReadState& st, double energy);
/// Mode 10, at a table's end: measure the scanned coordinate and make the label.
void scan_table_closed(ReadState& st, const GaussianGeometry& table);

}  // namespace vextal::jobs::gaussian
