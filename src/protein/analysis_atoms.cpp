/*
 * Turns the atom records of a loaded structure text into a list of atoms, reading each value from
 * its fixed columns. Lines that are no atom record, or lack a readable residue number or
 * coordinate, are passed over, so an atom's place in the list differs from its line number, which
 * is stored with it.
 */
#include "protein/analysis_atoms.h"

#include <optional>

#include "base/convert.h"
#include "base/number_field.h"
#include "base/platform.h"
#include "base/text.h"
#include "base/trim.h"
#include "io/pdb_reader.h"
#include "io/reader_text.h"
#include "protein/pdb_analysis.h"

namespace vextal::protein {

namespace {

constexpr int64_t kYieldBlock = 1024;

std::string_view trimmed(std::string_view s) { return base::trimmed(s, " "); }

// Columns count from 1, so c must not be 0; a line that ends earlier reads as blank.
char column(std::string_view line, size_t c) { return c <= line.size() ? line[c - 1] : ' '; }

// A coordinate field: blank is 0, a finite number its value, anything else no coordinate.
std::optional<double> coordinate(std::string_view raw) {
  const std::string_view s = trimmed(raw);
  if (s.empty()) return 0.0;
  return io::pdb_field_number(s);
}

// Columns 7-11: a decimal, or hybrid-36 beyond 99999 ("A0000" is 100000).
int64_t serial_number(std::string_view raw) {
  const std::string_view s = trimmed(raw);
  if (raw.size() == 5 && s.size() == 5 &&
      ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z'))) {
    const bool upper = s[0] <= 'Z';
    int64_t v = 0;
    for (const char c : s) {
      int64_t d = -1;
      if (c >= '0' && c <= '9')
        d = c - '0';
      else if (upper && c >= 'A' && c <= 'Z')
        d = c - 'A' + 10;
      else if (!upper && c >= 'a' && c <= 'z')
        d = c - 'a' + 10;
      // A sign or a letter of the other case makes the whole serial 0.
      if (d < 0) return 0;
      v = v * 36 + d;
    }
    // Upper-case serials run from "A0000" (100000) to "ZZZZZ" (43770015). Lower-case ones continue
    // there: "a0000" has the same digits as "A0000", and kBlock lifts it to 43770016.
    constexpr int64_t kFirst = 10LL * 36 * 36 * 36 * 36, kBlock = 26LL * 36 * 36 * 36 * 36;
    return v - kFirst + 100000 + (upper ? 0 : kBlock);
  }
  return io::truncated(base::val(s));
}

}  // namespace

std::vector<AnalysisAtom> analysis_atoms(const AnalysisText& text, bool with_charges) {
  std::vector<AnalysisAtom> atoms;
  const int64_t n = text.count();
  for (int64_t k = 1; k <= n; ++k) {
    // Counts lines, not atoms, so long stretches without atoms yield too.
    if (k % kYieldBlock == 0) base::platform().yield_point();
    const std::string_view line = text.line(k);
    if (!io::is_atom_record(line)) continue;
    const std::optional<int64_t> resnum = io::pdb_residue_number(io::columns(line, 23, 26));
    if (!resnum) continue;
    const std::optional<double> x = coordinate(io::columns(line, 31, 38)),
                                y = coordinate(io::columns(line, 39, 46)),
                                z = coordinate(io::columns(line, 47, 54));
    if (!x || !y || !z) continue;
    AnalysisAtom& a = atoms.emplace_back();
    a.line = k;
    a.serial = serial_number(io::columns(line, 7, 11));
    a.name = trimmed(io::columns(line, 13, 16));
    a.resname = trimmed(io::columns(line, 18, 20));
    a.resnum = *resnum;
    a.chain = column(line, 22);
    a.icode = column(line, 27);
    a.segid = trimmed(io::columns(line, 73, 76));
    a.x = *x;
    a.y = *y;
    a.z = *z;
    a.het = io::contains_capitals(line, "HETATM");
    a.element = base::Trim(io::pdb_record_element(line));
    // Without an element the first character of the name serves, so "CA" gives "C".
    if (a.element.empty()) a.element = a.name.substr(0, a.name.empty() ? 0 : 1);
    if (with_charges) {
      // The charge is the first blank-separated word from column 56 on; a word that is no finite
      // number gives 0.
      const std::string_view rest = trimmed(io::columns(line, 56, line.size()));
      a.charge = base::finite_number(rest.substr(0, rest.find(' '))).value_or(0);
    }
  }
  return atoms;
}

}  // namespace vextal::protein
