/*
 * Reads a text of atom displacements, checks their number against the loaded protein, then stores
 * them with amplitudes and colours by residue. Order matters: read_protein_mode_file changes no
 * shared state, and protein_mode_mismatch must return empty before apply_protein_modes writes to
 * Globals and the window state, because vector i is paired with atom i by position alone.
 * chart_layout stands apart and computes only geometry, from amplitudes indexed by residue number.
 */
#include "fields/protein_modes.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/color.h"
#include "base/convert.h"
#include "base/numeric.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::fields {

using base::itrunc;

namespace {

// Runs of blanks or tabs yield no empty fields, so callers may read the first character of any
// field. The views point into the caller's text, which must outlive them.
std::vector<std::string_view> split_fields(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

std::string lower(std::string_view s) {
  std::string out(s);
  // The cast is needed because std::tolower is undefined for most negative values, which bytes
  // above 127 become where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

ProteinModeFile read_protein_mode_file(std::string_view text, bool skip_hydrogens,
                                       int64_t maxatoms) {
  ProteinModeFile f;
  size_t pos = 0;
  int64_t line_number = 1;
  // The cap is tested before each line, so with maxatoms 0 not even the headings are read.
  while (pos < text.size() && static_cast<int64_t>(f.vectors.size()) < maxatoms) {
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(pos, end - pos);
    pos = end;
    // CR LF, a lone CR and a lone LF each end one line. At least one character is consumed unless
    // the text has ended, so blank lines cannot stall the loop; they still count in line_number.
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
    // Stored before the filters below, so one of the first six lines can be both a heading and a
    // mode line.
    if (line_number <= 6) f.headings[static_cast<size_t>(line_number - 1)] = lower(line);
    ++line_number;
    const std::vector<std::string_view> fields = split_fields(line);
    if (fields.size() != 7) continue;
    // Truncation comes first: a field of 0.9 becomes 0 and the line is skipped.
    if (itrunc(base::val(fields[0])) < 1) continue;
    if (skip_hydrogens && (fields[3][0] == 'H' || fields[3][0] == 'h')) continue;
    f.vectors.push_back({base::val(fields[4]), base::val(fields[5]), base::val(fields[6])});
  }
  return f;
}

std::string protein_mode_mismatch(const core::Globals& g, const ProteinModeFile& f) {
  const auto n = static_cast<int64_t>(f.vectors.size());
  if (n == g.natoms) return {};
  return "The number of atoms for which mode data were collected (" + base::str(n) +
         ") differs from the number of atoms in the protein previously entered (natoms=" +
         base::str(g.natoms) +
         ").  We conclude the data sets are mutually invalid and the modes will not be "
         "displayed.";
}

void apply_protein_modes(core::Globals& g, core::MainWindowState& w, const ProteinModeFile& f) {
  // The smallest of the three limits, so one range test on r covers both residue arrays.
  const int64_t maxres =
      std::min({g.maxresidues, g.residue_mode_trms.ubound(), g.residue_color.ubound()});
  for (int64_t r = 1; r <= g.residue_mode_trms.ubound(); ++r) g.residue_mode_trms[r] = 0;
  struct Residue {
    int64_t atoms = 0;
    std::array<int64_t, 3> axis{};
  };
  // Slot 0 stays unused so that residue numbers index directly; the clamp keeps a negative maxres
  // from becoming a huge size.
  std::vector<Residue> residues(static_cast<size_t>(std::max<int64_t>(maxres, 0)) + 1);
  const auto n = static_cast<int64_t>(f.vectors.size());
  for (int64_t i = 1; i <= n && i <= g.xmode.ubound(); ++i) {
    const auto& [dx, dy, dz] = f.vectors[static_cast<size_t>(i - 1)];
    g.xmode[i] = 50 * dx;
    g.ymode[i] = 50 * dy;
    g.zmode[i] = 50 * dz;
    const int64_t r = i <= g.residue_number_pointer.ubound() ? g.residue_number_pointer[i] : 0;
    if (r < 1 || r > maxres) continue;  // no place among the residues
    // Sums the unscaled lengths, without the factor 50. The division below makes a plain mean:
    // atoms moving 1 and 3 give 2.
    g.residue_mode_trms[r] += std::sqrt(dx * dx + dy * dy + dz * dz);
    Residue& res = residues[static_cast<size_t>(r)];
    ++res.atoms;
    const double ax = std::abs(dx), ay = std::abs(dy), az = std::abs(dz);
    // An axis must be strictly largest to win as x or y; ties for the largest and zero vectors
    // count as z.
    const int axis = ax > ay && ax > az ? 0 : (ay > ax && ay > az ? 1 : 2);
    ++res.axis[static_cast<size_t>(axis)];
  }
  for (int64_t r = 1; r <= maxres; ++r) {
    const Residue& res = residues[static_cast<size_t>(r)];
    // Avoids dividing by zero. Such a residue keeps its earlier colour, though its amplitude was
    // reset to 0.
    if (res.atoms == 0) continue;
    g.residue_mode_trms[r] /= static_cast<double>(res.atoms);
    const auto& [x, y, z] = res.axis;
    g.residue_color[r] = x > y && x > z   ? base::rgb(100, 0, 0)
                         : y > x && y > z ? base::rgb(0, 100, 0)
                                          : base::rgb(0, 0, 100);
  }
  // A heading the file did not reach leaves the old gtext entry in place.
  for (int64_t k = 1; k <= 6 && k <= w.gtext.ubound(); ++k)
    if (const auto& h = f.headings[static_cast<size_t>(k - 1)]) w.gtext[k] = *h;
  g.Qprotein_mode_data = true;
  w.karrowlength = 5;
  w.karrowwidth = 1;
  w.rmodelength = 5.5f;
  w.kmodethickness = 1;
  w.kthreshold = 5;
  w.min_mode_length = 16;
}

// With 40 pixels per residue, lo 190 and margin 200, residue 240 starts at 51 * 40 + 200 = 2240.
int64_t ChartLayout::bar_x(const ChartRow& r, int64_t j) const {
  return itrunc(static_cast<double>(j - r.lo + 1) * per_residue + r.margin);
}

ChartLayout chart_layout(const std::vector<double>& amplitudes, int64_t nresidues_before,
                         int64_t width4, int64_t height4) {
  static constexpr std::array<std::array<int64_t, 2>, 7> kRanges{
      {{9, 31}, {36, 63}, {80, 101}, {104, 128}, {130, 155}, {164, 192}, {200, 230}}};
  ChartLayout c;
  c.text_size = std::min<int64_t>(64, itrunc(static_cast<double>(width4) / 100 + 32));
  c.nresidues = nresidues_before;
  for (size_t j = 1; j < amplitudes.size(); ++j) {
    const double a = amplitudes[j];
    // Written as a negation so that NaN is skipped too. The last j to pass is the highest residue
    // with an amplitude.
    if (!(a > 0)) continue;
    c.nresidues = static_cast<int64_t>(j);
    c.vmax = std::max(c.vmax, a);
  }
  c.row_unit = static_cast<double>(height4) / 18;
  for (size_t r = 0; r < kRanges.size(); ++r) {
    ChartRow row;
    row.letter = static_cast<char>('A' + r);
    row.first = kRanges[r][0];
    row.last = kRanges[r][1];
    row.lo = r == 0 ? 1 : std::max<int64_t>(1, row.first - 10);
    row.hi = std::min(row.last + 10, c.nresidues);
    // A row starting beyond nresidues has hi below lo and adds nothing, as widest starts at 0; the
    // divisor below is thus at least 10.
    c.widest = std::max(c.widest, row.hi - row.lo);
    const auto k = static_cast<double>(2 * r + 1);
    // Baselines fall at 3, 5, ... 15 units: for height4 1800 the unit is 100 and the first row
    // sits at 300.
    row.baseline = itrunc(k * c.row_unit + 2 * c.row_unit);
    c.rows.push_back(row);
  }
  c.per_residue = static_cast<double>(width4) / static_cast<double>(c.widest + 10);
  // Needs a second pass because per_residue depends on the widest of all rows.
  for (size_t r = 0; r < c.rows.size(); ++r) c.rows[r].margin = (r == 0 ? 7 : 5) * c.per_residue;
  return c;
}

bool fuzz_protein_modes(std::string_view text) {
  core::Globals g;
  g.maxatoms = 400;
  g.maxresidues = 60;
  g.size_to_capacity();
  // The redims must precede apply_protein_modes, which takes its limits from the arrays' upper
  // bounds.
  g.residue_number_pointer.redim(g.maxatoms);
  g.residue_color.redim(g.maxresidues);
  g.residue_mode_trms.redim(g.maxresidues);
  core::MainWindowState w;
  w.gtext.redim(6);
  const ProteinModeFile f = read_protein_mode_file(text, !text.empty() && text[0] & 1, g.maxatoms);
  // The protein's size and residue numbers come from the bytes too.
  g.natoms = text.empty() ? 0 : static_cast<unsigned char>(text[0]) % 8;
  // Subtracting 20 lets bytes give residue numbers below 1 as well as above 60, reaching both
  // sides of the range test; a byte of 30 gives residue 10.
  for (int64_t i = 1; i <= g.natoms; ++i)
    g.residue_number_pointer[i] =
        static_cast<int64_t>(i < static_cast<int64_t>(text.size()) ? text[static_cast<size_t>(i)]
                                                                   : 0) -
        20;
  if (!protein_mode_mismatch(g, f).empty()) return false;
  apply_protein_modes(g, w, f);
  return true;
}

}  // namespace vextal::fields
