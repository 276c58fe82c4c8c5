// Geometry tables: which orientation tables become the molecule, their rows, and their end.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "base/convert.h"
#include "base/number_field.h"
#include "base/text.h"
#include "jobs/gaussian_output_blocks.h"

namespace vextal::jobs::gaussian {

void orientation_step(ReadState& st, const Line& line) {
  GaussianOutput& out = st.out;
  const OrientationHeaders h = orientation_headers(line);
  if (h.standard || h.zmatrix) st.held_complete = st.reading_held = false;  // passed over for this
  if (h.input) take_held_table(st);
  const int64_t standard = int64_t{h.standard} + int64_t{h.zmatrix};
  out.n_standard_orientation += standard;
  st.standard_headers += standard;
  out.n_input_orientation += int64_t{h.input};
  if (h.standard) st.next_orientation = GaussianOrientation::Standard;
  if (h.zmatrix) st.next_orientation = GaussianOrientation::ZMatrix;
  if (h.input) st.next_orientation = GaussianOrientation::Input;
  // The full read takes the first table whatever it is; the fast pass takes input tables by
  // the no-standard rule alone, counting only this read's headers.
  const bool no_standard = st.fast ? st.standard_headers == 0 : out.n_standard_orientation <= 1;
  st.take_next_table = take_next_table(h, st.take_next_table, !st.fast && st.first_table_pending,
                                       no_standard, out.n_input_orientation);
}

namespace {

[[noreturn]] void refuse(int64_t line_number, const std::string& what) {
  throw ReadRefused("The geometry table could not be read: line " + base::str(line_number) +
                    ", " + what + ".");
}

bool is_integer(std::string_view f) {
  if (!f.empty() && (f.front() == '-' || f.front() == '+')) f.remove_prefix(1);
  if (f.empty()) return false;
  for (char c : f)
    if (c < '0' || c > '9') return false;
  return true;
}

/// False when no byte of `text` has the bit 0x40 every letter has (a row of numbers).
bool may_hold_letters(std::string_view text) {
  constexpr uint64_t kLetterBit = 0x4040404040404040ull;
  size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    if (word & kLetterBit) return true;
  }
  for (; i < text.size(); ++i)
    if (static_cast<unsigned char>(text[i]) & 0x40) return true;
  return false;
}

/// A field by the number rule, the common short decimals read at once.
std::optional<double> finite_field(std::string_view f) {
  if (const std::optional<double> plain = base::plain_decimal(f)) return plain;
  return base::finite_number(f);
}

/// An atom or atomic number as number_at reads it (a short integer field is read exactly).
double whole_number(std::string_view f) {
  if (const std::optional<double> plain = base::plain_decimal(f)) return *plain;
  return number_at(f);
}

bool is_rule(std::string_view text) {
  const std::string_view t = trimmed(text);
  return !t.empty() && t.find_first_not_of('-') == std::string_view::npos;
}

/// The first byte at or after `p` that is no blank or tab; the wide runs of blanks between the
/// columns are passed eight bytes at a time.
const char* past_blanks(const char* p, const char* end) {
  constexpr uint64_t kBlanks = 0x2020202020202020ull;
  if constexpr (std::endian::native == std::endian::little) {
    for (; end - p >= 8; p += 8) {
      uint64_t word;
      std::memcpy(&word, p, 8);
      if (word != kBlanks) {
        p += std::countr_zero(word ^ kBlanks) >> 3;
        break;
      }
    }
  }
  while (p < end && (*p == ' ' || *p == '\t')) ++p;
  return p;
}

/// The common row read in one walk: `columns` fields, all plain decimals and none but blanks
/// between them, the atom number due and an atomic number within 0..256. False for any other
/// line, which the full rules below then judge (and refuse where they must).
bool plain_row(std::string_view text, int64_t columns, size_t rows, int64_t max_atoms, GaussianAtom& atom) {
  if (columns != 5 && columns != 6) return false;
  std::array<double, 6> v{};
  bool whole[2] = {false, false};
  const char* p = text.data();
  const char* const end = p + text.size();
  size_t count = 0;
  for (;;) {
    p = past_blanks(p, end);
    if (p == end) break;
    if (count == static_cast<size_t>(columns)) return false;
    const char* const q = base::plain_decimal_at(p, end, v[count]);
    if (q == nullptr || (q < end && *q != ' ' && *q != '\t')) return false;
    if (count < 2) whole[count] = std::find(p, q, '.') == q;
    ++count;
    p = q;
  }
  if (count != static_cast<size_t>(columns) || !whole[0] || !whole[1]) return false;
  if (v[0] != static_cast<double>(rows + 1) || v[0] > static_cast<double>(max_atoms) || v[1] < 0 || v[1] > 256)
    return false;
  const size_t c = count == 6 ? 3 : 2;
  atom.atomic_number = static_cast<int64_t>(v[1]);
  atom.x = v[c];
  atom.y = v[c + 1];
  atom.z = v[c + 2];
  return true;
}

}  // namespace

TableLine table_line(std::string_view text, int64_t& columns, size_t rows, int64_t max_atoms,
                     int64_t line_number, GaussianAtom& atom) {
  if (plain_row(text, columns, rows, max_atoms, atom)) return TableLine::Row;
  std::array<std::string_view, 6> f;
  const size_t count = fields_into(text, f);
  if (may_hold_letters(text) && base::find_nocase(text, "number") != std::string_view::npos &&
      base::find_nocase(text, "type") != std::string_view::npos)
    columns = 6;
  // Rows are numbered 1, 2, 3 ...; the header lines start with words and are no rows.
  if (static_cast<int64_t>(count) == columns && is_integer(f[0])) {
    const double n = whole_number(f[0]);
    const double z = whole_number(f[1]);
    const auto expected = static_cast<double>(rows + 1);
    if (n != expected)
      refuse(line_number, "atom number " + std::string(f[0]) + " where " + base::str(expected) +
                              " was due (valid range 1 to " + base::str(max_atoms) + ")");
    if (n > static_cast<double>(max_atoms))
      refuse(line_number,
             "atom number " + std::string(f[0]) + " (valid range 1 to " + base::str(max_atoms) + ")");
    if (!is_integer(f[1]) || z < 0 || z > 256)
      refuse(line_number, "atomic number " + std::string(f[1]) + " (valid range 0 to 256)");
    const size_t c = count == 6 ? 3 : 2;
    atom.atomic_number = static_cast<int64_t>(z);
    double* xyz[3] = {&atom.x, &atom.y, &atom.z};
    for (size_t k = 0; k < 3; ++k) {
      const std::optional<double> v = finite_field(f[c + k]);
      if (!v)
        refuse(line_number, std::string("coordinate ") + "xyz"[k] + " \"" + std::string(f[c + k]) +
                                "\" of atom " + std::string(f[0]) + " is not a finite number");
      *xyz[k] = *v;
    }
    return TableLine::Row;
  }
  if (rows == 0) return TableLine::Header;
  return is_rule(text) ? TableLine::Rule : TableLine::Cut;
}

namespace {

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

void take_held_table(ReadState& st) {
  if (!st.held_complete) return;
  st.held_complete = false;
  st.table = std::move(st.held);
  st.held = GaussianGeometry{};
  close_table(st);
}

void geometry_step(ReadState& st, const Line& line) {
  // Never a molecule of the rows before the cut, nor those rows over an older table.
  if (st.cut_line != 0)
    refuse(st.cut_line, "the table ends after atom " + base::str(static_cast<int64_t>(st.cut_rows)) +
                            " without its closing rule");
  if (line.has(Marker::Coordinates)) {
    if (st.take_next_table) {
      st.table = GaussianGeometry{};
      st.table.orientation = st.next_orientation;
      st.table_columns = 5;
      st.reading_table = true;
    } else if (!st.fast) {
      st.held = GaussianGeometry{};
      st.held.orientation = st.next_orientation;
      st.held_columns = 5;
      st.reading_held = true;
      st.held_complete = false;
    }
  }
  if (!st.reading_table && !st.reading_held) return;
  GaussianGeometry& t = st.reading_table ? st.table : st.held;
  int64_t& columns = st.reading_table ? st.table_columns : st.held_columns;
  GaussianAtom atom;
  switch (table_line(line.text, columns, t.atoms.size(), st.options.maxatoms, line.number, atom)) {
    case TableLine::Header:
      return;
    case TableLine::Row:
      t.atoms.push_back(atom);
      return;
    case TableLine::Rule:
      t.line = line.number;
      if (st.reading_table) {
        close_table(st);
      } else {
        // A table held back is only collected; it becomes the molecule when it is taken.
        st.reading_held = false;
        st.held_complete = true;
      }
      return;
    case TableLine::Cut:
      st.cut_line = line.number;
      st.cut_rows = t.atoms.size();
      st.reading_table = st.reading_held = false;
      return;
  }
}

}  // namespace vextal::jobs::gaussian
