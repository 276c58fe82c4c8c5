// Geometry tables: which orientation tables become the molecule, their rows, and their end.

#include <string>

#include "base/convert.h"
#include "base/text.h"
#include "jobs/gaussian_output_blocks.h"

namespace vextal::jobs::gaussian {

void orientation_step(ReadState& st, const Line& line) {
  GaussianOutput& out = st.out;
  if (line.has(Marker::StandardOrientation)) {
    ++out.n_standard_orientation;
    ++st.standard_headers;
    st.take_next_table = true;
    st.next_orientation = GaussianOrientation::Standard;
  }
  if (line.has(Marker::ZMatrixOrientation)) {
    ++out.n_standard_orientation;
    ++st.standard_headers;
    st.take_next_table = true;
    st.next_orientation = GaussianOrientation::ZMatrix;
  }
  if (line.has(Marker::InputOrientation)) {
    ++out.n_input_orientation;
    // The full read takes the first table whatever it is; the fast pass takes input tables
    // by the rule below alone.
    st.take_next_table = !st.fast && st.first_table_pending;
    st.next_orientation = GaussianOrientation::Input;
  }
  // A job that prints input orientations only (nosymm): from the third on, every table.
  const bool no_standard = st.fast ? st.standard_headers == 0 : out.n_standard_orientation <= 1;
  if (no_standard && out.n_input_orientation > 2) st.take_next_table = true;
}

namespace {

[[noreturn]] void refuse(const Line& line, const std::string& what) {
  throw ReadRefused("The geometry table could not be read: line " + base::str(line.number) +
                    ", " + what + ".");
}

bool is_integer(std::string_view f) {
  if (!f.empty() && (f.front() == '-' || f.front() == '+')) f.remove_prefix(1);
  if (f.empty()) return false;
  for (char c : f)
    if (c < '0' || c > '9') return false;
  return true;
}

void close_table(ReadState& st) {
  GaussianOutput& out = st.out;
  st.reading_table = false;
  st.first_table_pending = false;
  GaussianGeometry& t = st.table;
  t.energy_before = out.scf_energy;
  t.energy = 0;
  ++out.table_count;
  t.header = gaussian_header_input(out);
  t.header.scf_count = out.table_count;
  if (st.scan_mode) {
    scan_table_closed(st, t);
    t.scan_label = out.scan.label;
  }
  if (!st.options.keep_all_tables) out.tables.clear();
  out.tables.push_back(t);
  st.have_last_table = true;
  if (st.options.on_table) st.options.on_table(out.tables.back(), out.table_count);
}

}  // namespace

void geometry_step(ReadState& st, const Line& line) {
  if (st.take_next_table && line.has(Marker::Coordinates)) {
    st.table = GaussianGeometry{};
    st.table.orientation = st.next_orientation;
    st.table_columns = 5;
    st.reading_table = true;
  }
  if (!st.reading_table) return;
  const auto f = fields(line.text);
  const auto row_fields = static_cast<int64_t>(f.size());
  if (base::find_nocase(line.text, "number") != std::string_view::npos &&
      base::find_nocase(line.text, "type") != std::string_view::npos) st.table_columns = 6;
  GaussianGeometry& t = st.table;
  // Rows are numbered 1, 2, 3 ...; the header lines start with words and are no rows.
  if (row_fields == st.table_columns && is_integer(f[0])) {
    const double n = number_at(f[0]);
    const double z = number_at(f[1]);
    const auto expected = static_cast<double>(t.atoms.size() + 1);
    if (n != expected)
      refuse(line, "atom number " + std::string(f[0]) + " where " + base::str(expected) +
                       " was due (valid range 1 to " + base::str(st.options.maxatoms) + ")");
    if (n > static_cast<double>(st.options.maxatoms))
      refuse(line, "atom number " + std::string(f[0]) + " (valid range 1 to " +
                       base::str(st.options.maxatoms) + ")");
    if (!is_integer(f[1]) || z < 0 || z > 256)
      refuse(line, "atomic number " + std::string(f[1]) + " (valid range 0 to 256)");
    const size_t c = row_fields == 6 ? 3 : 2;
    t.atoms.push_back({static_cast<int64_t>(z), number_at(f[c]), number_at(f[c + 1]),
                       number_at(f[c + 2])});
    return;
  }
  // A rule of dashes (or an empty line) after the rows closes the table, one atom or many.
  if (!t.atoms.empty() && row_fields <= 2) {
    t.line = line.number;
    close_table(st);
  }
}

}  // namespace vextal::jobs::gaussian
