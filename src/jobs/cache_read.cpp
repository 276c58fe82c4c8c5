/*
 * Turns the text of a structure file into atoms with charges, then puts them on the molecule.
 * Reading goes over the lines twice: first to refuse the output of other programs, then to collect
 * the rows below a header. The read leaves the molecule alone, so a caller can look at the refusal
 * before applying the atoms.
 */
#include "jobs/cache_read.h"

#include <optional>

#include "base/convert.h"
#include "base/number_field.h"
#include "base/text.h"
#include "core/deck_text.h"
#include "core/globals.h"
#include "io/reader_text.h"
#include "jobs/mopac_text.h"

namespace vextal::jobs {

namespace {

// The order of the tests settles a line with several marks: 3 wins over 2, and 2 over 1.
int kind_of(std::string_view line) {
  if (base::InStr(line, "repulsion multiplier") > 0) return 3;
  if (base::InStr(line, "HEAT OF FORMATION") > 0) return 2;
  if (is_gaussian_line(line)) return 1;
  return 0;
}

const char* refusal(int kind) {
  switch (kind) {
    case 1:
      return "This appears to be a Gaussian output file, please open using the Gaussian Files "
             "menu options";
    case 2:
      return "This appears to be a mopac output file, please open using the VERIVU/MOPAC menu "
             "options";
    default:
      return "This appears to be an verivu output file, please open using the VERIVU/MOPAC menu "
             "options";
  }
}

}  // namespace

CacheRead read_cache_csh(std::string_view text) {
  CacheRead r;
  if (base::looks_binary(text)) {
    r.refusal = "This file cannot be read: " + std::string(base::kNotTextFile) + ".";
    return r;
  }
  const std::vector<std::string_view> lines = core::deck::split_lines(text);
  for (size_t i = 3; i < lines.size(); ++i) {
    r.kind = kind_of(lines[i]);
    if (r.kind != 0) {
      r.refusal = refusal(r.kind);
      return r;
    }
  }
  // The scan's state: at -10 or below, lines are skipped until a header sets -1, so numbered rows
  // above the first header are ignored.
  int64_t mark = -99999;
  std::string bad;  // the first bad row of the block being read
  for (size_t k = 0; k < lines.size(); ++k) {
    const std::string_view line = lines[k];
    if (base::InStr(line, " dflag anum sym chrg") > 0) {
      r.header = true;
      r.atoms.clear();
      bad.clear();
      mark = -1;
      continue;
    }
    if (mark <= -10) continue;
    mark = leading_number(line);
    if (mark < 1 || mark > 7999) continue;
    const std::vector<std::string> f = collapsed_fields(line);
    // A short numbered row closes the block; later rows count again only below a new header.
    if (f.size() < 10) {
      mark = -999999;
      continue;
    }
    std::optional<double> v[4];
    for (size_t c = 0; c < 4; ++c) v[c] = base::finite_number(f[5 + c]);
    if (!v[0] || !v[1] || !v[2] || !v[3]) {
      // The scan goes on after a bad row because a later header discards this block and its error.
      if (bad.empty())
        bad = "This file cannot be read: " + io::named_line(static_cast<int64_t>(k) + 1, line) +
              " holds no finite coordinates and charge.";
      continue;
    }
    r.atoms.push_back({f[3], *v[0], *v[1], *v[2], *v[3]});
  }
  if (!bad.empty()) {
    r.refusal = bad;
    r.atoms.clear();
  }
  return r;
}

void apply_cache_atoms(core::Globals& g, const CacheRead& r) {
  g.natoms = static_cast<int64_t>(r.atoms.size());
  for (int64_t i = 1; i <= g.natoms; ++i) {
    const CacheAtom& a = r.atoms[static_cast<size_t>(i - 1)];
    g.n4(i) = i;
    g.atom(i) = a.atom;
    g.x(i) = a.x;
    g.y(i) = a.y;
    g.z(i) = a.z;
    g.oppx(i) = g.oppy(i) = g.oppz(i) = 0;
    g.atomcharge(i) = a.charge;
  }
  g.Qxyz = true;
  g.Qint = false;
  g.Qcharges = true;
}

}  // namespace vextal::jobs
