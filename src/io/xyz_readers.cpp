#include "io/xyz_readers.h"

#include <algorithm>
#include <cmath>

#include "base/convert.h"
#include "base/line_endings.h"
#include "base/number_field.h"
#include "base/text.h"
#include "core/capacity.h"
#include "core/globals.h"
#include "io/reader_text.h"

namespace vextal::io {

namespace {

bool contains_nocase(std::string_view s, std::string_view t) {
  return base::find_nocase(s, t) != std::string_view::npos;
}

bool looks_like_archive(std::string_view line) {
  return contains_nocase(line, "summary") || contains_nocase(line, "calculation") ||
         contains_nocase(line, "mopac");
}

// An empty text gives no lines here, where split_at alone would give one empty piece.
std::vector<std::string_view> lines_of(std::string_view text, std::string_view eol) {
  if (text.empty()) return {};
  return split_at(text, eol);
}

bool all_digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool is_count_line(std::string_view line) { return all_digits(base::Trim(line)); }

int64_t atom_room(const core::Globals& g) {
  return std::min({g.maxatoms, g.atom.ubound(), g.x.ubound(), g.oppx.ubound(), g.n4.ubound()});
}

// Atoms 1..n with every coordinate to be optimised, and their force-field data.
void put_atoms(core::Globals& g, std::vector<XyzAtom>& atoms) {
  const auto n = static_cast<int64_t>(atoms.size());
  for (int64_t i = 1; i <= n; ++i) {
    XyzAtom& a = atoms[size_t(i - 1)];
    g.n4[i] = i;
    g.atom[i] = std::move(a.atom);
    g.x[i] = a.x;
    g.y[i] = a.y;
    g.z[i] = a.z;
    g.oppx[i] = g.oppy[i] = g.oppz[i] = 1;
  }
  g.natoms = n;
  g.assign_vanderwalls();
}

}  // namespace

GenericXyzResult read_generic_xyz(std::string_view text, std::string_view eol, int64_t max_atoms) {
  GenericXyzResult r;
  if (base::looks_binary(text)) {
    r.message = std::string(base::kNotTextFile);
    return r;
  }
  const std::vector<std::string_view> raw = lines_of(text, eol);
  const auto n = static_cast<int64_t>(raw.size());
  std::vector<std::string> norm;
  std::vector<size_t> count;
  norm.reserve(raw.size());
  count.reserve(raw.size());
  for (std::string_view line : raw) {
    norm.push_back(normalise_line(line, true));
    count.push_back(fields_of(norm.back()).size());
  }
  const auto count_of = [&](int64_t k) { return k >= 1 && k <= n ? count[size_t(k - 1)] : 0; };

  // Three sample lines about the middle.
  const double half = static_cast<double>(n) / 2.0;
  const auto first = static_cast<int64_t>(std::trunc(half - 1));
  const auto last = static_cast<int64_t>(std::trunc(half + 1));
  size_t sample[3] = {0, 0, 0};
  for (int64_t k = first, i = 0; k <= last && i < 3; ++k, ++i) sample[i] = count_of(k);
  if (sample[0] != sample[1] || sample[1] != sample[2]) {
    r.message = std::string(kColumnsChange);
    return r;
  }
  const size_t c = sample[0];

  // Columns count from 1, and the spare slot past column c stays 0 so that labels[col + 1] can be
  // read at the last column.
  std::vector<int64_t> points(c + 2, 0), labels(c + 2, 0);
  int64_t m = 0;
  for (int64_t k = 1; k <= n; ++k) {
    if (count[size_t(k - 1)] != c) continue;
    ++m;
    const std::vector<std::string_view> f = fields_of(norm[size_t(k - 1)]);
    for (size_t col = 1; col <= c; ++col) {
      const std::string_view v = f[col - 1];
      // A point marks a coordinate, so a bare 0 does not count; a letter C, N or H or the value 1,
      // 6 or 8 marks a label.
      if (v.find('.') != std::string_view::npos) ++points[col];
      if (v.find_first_of("CNHcnh") != std::string_view::npos) ++labels[col];
      const double num = base::val(v);
      if (num == 1 || num == 6 || num == 8) ++labels[col];
    }
  }
  // Up to four lines may differ in field count, such as headers and a blank last line: of 20
  // lines, 16 matching ones pass and 15 do not.
  if (m + 4 < n) {
    r.message = std::string(kColumnsChange);
    return r;
  }

  // An XYZ file's first line is its atom count, no keyword; its second is then the title.
  const bool counted = n >= 1 && is_count_line(raw[0]);
  for (int64_t k = 1; k <= n; ++k) {
    const std::string_view line = raw[size_t(k - 1)];
    const bool atom_line = count[size_t(k - 1)] == c;
    if (k == 1) r.firstline = atom_line || counted ? "PM3 NOINTER PRECISE 1SCF" : std::string(line);
    if (k == 2) {
      r.secondline = std::string(line);
      if (!counted && (atom_line || norm[1].empty())) {
        r.secondline = r.firstline;
        r.firstline = "PM3 NOINTER PRECISE 1SCF";
      }
    }
    if (k == 3) r.thirdline = atom_line ? "   " : std::string(line);
    if (looks_like_archive(line)) {
      r.message = std::string(kArcFile);
      return r;
    }
  }

  std::vector<size_t> numbers;
  for (size_t col = 1; col <= c; ++col) {
    // half comes from the whole line count, headers included: in a file of 8 lines a column needs
    // points in at least 5 of them.
    if (static_cast<double>(points[col]) > half) numbers.push_back(col);
    // A column gives way to a right neighbour with more label hits: an index column with 3 hits
    // beside a symbol column with 9 drops to 0. Equal counts both stay.
    if (labels[col + 1] > labels[col]) labels[col] = 0;
  }
  if (numbers.size() != 3) {
    r.message = "We have found " + std::to_string(numbers.size()) +
                " real columns, where only 3 (x,y,z) are allowed?";
    return r;
  }
  size_t label_col = 0, label_cols = 0;
  // A file may repeat the element in a further column; the first label column names the atom.
  for (size_t col = 1; col <= c; ++col) {
    if (static_cast<double>(labels[col]) > half) {
      if (label_col == 0) label_col = col;
      ++label_cols;
    }
  }
  if (label_cols < 1) {
    r.message = std::string(kNoLabelColumn);
    return r;
  }
  if (m > max_atoms) {
    r.message = core::atom_capacity_message(max_atoms, m);
    return r;
  }

  r.atoms.reserve(static_cast<size_t>(m));
  for (int64_t k = 1; k <= n; ++k) {
    // Whatever has c fields is taken as an atom, a title included; words where coordinates belong
    // then refuse the whole file.
    if (count[size_t(k - 1)] != c) continue;
    const std::vector<std::string_view> f = fields_of(norm[size_t(k - 1)]);
    XyzAtom a;
    a.atom = label_or_element(f[label_col - 1]);
    const std::optional<double> x = base::finite_number(f[numbers[0] - 1]),
                                y = base::finite_number(f[numbers[1] - 1]),
                                z = base::finite_number(f[numbers[2] - 1]);
    if (!x || !y || !z) {
      r.atoms.clear();
      r.message = "This file cannot be read: " + named_line(k, raw[size_t(k - 1)]) +
                  " holds no three finite coordinates" + ".";
      return r;
    }
    a.x = *x;
    a.y = *y;
    a.z = *z;
    r.atoms.push_back(std::move(a));
  }
  r.ok = true;
  return r;
}

ProteinXyzResult read_protein_xyz(std::string_view text, const ProteinXyzInput& in) {
  ProteinXyzResult r;
  if (base::looks_binary(text)) {
    r.message = std::string(base::kNotTextFile);
    return r;
  }
  r.rtrn = std::string(cr_or_lf(text));
  r.Qlistresidue = in.Qlistresidue;
  r.Qkeepcharges = in.Qkeepcharges;
  // The views in lines point into this copy, so it has to stay alive and unchanged while they are
  // used; r.rtrn keeps the original line end.
  const std::string unified = base::replace_line_endings(text, "\n");
  const std::vector<std::string_view> lines = split_at(unified, "\n");
  const auto n = static_cast<int64_t>(lines.size());

  std::vector<std::string> norm(lines.size());
  std::vector<size_t> count(lines.size());
  for (size_t k = 0; k < lines.size(); ++k) {
    norm[k] = normalise_line(lines[k]);
    count[k] = fields_of(norm[k]).size();
  }
  const auto count_of = [&](int64_t k) { return k >= 1 && k <= n ? count[size_t(k - 1)] : 0; };
  for (int64_t k : {8, 9}) {
    if (k > n) continue;
    const std::vector<std::string_view> f = fields_of(norm[size_t(k - 1)]);
    if (!f.empty() && f.back().size() >= 3) r.Qlistresidue = true;
  }
  if (!r.Qlistresidue) {
    r.message = std::string(kMissingResidues);
    return r;
  }
  if (count_of(6) < count_of(7) && count_of(5) < count_of(7)) {
    r.reason = "the atom lines do not start at line 4";
    return r;
  }
  r.Qcharges = count_of(7) >= 10;
  bool charges_present = r.Qcharges;

  int64_t long_lines = 0, beyond = 0;
  for (int64_t k = 1; k <= n; ++k) {
    const std::string_view line = lines[size_t(k - 1)];
    if (k == 1) r.firstline = std::string(line);
    if (k == 2) r.secondline = std::string(line);
    if (k == 3) r.thirdline = std::string(line);
    // Three coordinates written with points already meet this, and with Qkeepcharges set the
    // charge sum further down is accepted whatever its value.
    if (k == 4 && std::count(line.begin(), line.end(), '.') >= 3) r.Qkeepcharges = true;
    if (looks_like_archive(line)) {
      r.Qmaybearc = true;
      r.reason = "the text looks like MOPAC output";
      return r;
    }
    const size_t x = count[size_t(k - 1)];
    // Fields run label, x, flag, y, flag, z, flag, then a charge if there is an eighth. Lines with
    // fewer than 7 or exactly 11 fields are passed over.
    if (k >= 4 && x >= 7 && x <= 10) {
      if (beyond > 0 || static_cast<int64_t>(r.atoms.size()) >= in.max_atoms) {
        ++beyond;  // only counted, for the message
        continue;
      }
      const std::vector<std::string_view> f = fields_of(norm[size_t(k - 1)]);
      ProteinXyzAtom a;
      a.atom = std::string(f[0]);
      const std::optional<double> px = base::finite_number(f[1]), py = base::finite_number(f[3]),
                                  pz = base::finite_number(f[5]);
      // A label in the charge column is no charge; a number that is not finite is refused.
      std::optional<double> q = x > 7 ? base::finite_number(f[7]) : std::optional<double>(0.0);
      // q can be empty only when x is above 7, so f[7] exists here.
      if (!q && !meant_as_number(f[7])) q = 0.0;
      if (!px || !py || !pz || !q) {
        r.atoms.clear();
        r.message = "This file cannot be read: " + named_line(k, lines[size_t(k - 1)]) +
                    (!q ? " holds no finite charge" : " holds no three finite coordinates") + ".";
        return r;
      }
      a.x = *px;
      a.oppx = truncated(base::val(f[2]));
      a.y = *py;
      a.oppy = truncated(base::val(f[4]));
      a.z = *pz;
      a.oppz = truncated(base::val(f[6]));
      if (x > 7) {
        a.charge = *q;
        if (*a.charge != 0) charges_present = true;
      }
      // charges_present can turn on midway and applies from that line on: once a charge of 0.12 is
      // met the residue comes from field 10, while earlier lines with charge 0 used field 9. A
      // missing field gives an empty name.
      a.residue = std::string(field(f, charges_present ? 10 : 9));
      r.atoms.push_back(std::move(a));
    } else if (k >= 4 && x > 11) {
      ++long_lines;
    }
  }

  if (beyond > 0) {
    r.atoms.clear();
    r.message = core::atom_capacity_message(in.max_atoms, in.max_atoms + beyond);
    return r;
  }
  double sum = 0;
  if (long_lines <= 2 && charges_present) {
    for (const ProteinXyzAtom& a : r.atoms) sum += a.charge.value_or(0);
    for (int m = -4; m <= 4; ++m) {
      // The bands around -4 to 4 overlap, so a sum strictly between -4.8 and 4.8 passes and 4.9
      // does not, unless Qkeepcharges was already set.
      if (std::fabs(sum - m) < 0.8 || r.Qkeepcharges) {
        r.Qcharges = true;
        r.Qkeepcharges = true;
      }
    }
  }
  if (long_lines <= 2 && r.Qcharges) r.charge_display = base::format(sum, "+0.00000");
  // Two long lines can still get a charge_display just above, yet the read is refused;
  // collect_protein_XYZ hands the display on either way.
  if (long_lines > 1) {
    r.reason = "too many long lines";
    return r;
  }
  if (r.atoms.empty()) {
    r.reason = "no atom line";
    return r;
  }
  r.ok = true;
  return r;
}

core::ReaderVerdict Collect_GenericXYZ(core::Globals& g, std::string_view text) {
  g.loadelements();
  // The text is cut at g.rtrn, which therefore has to hold its line end before the call.
  GenericXyzResult r = read_generic_xyz(text, g.rtrn, atom_room(g));
  if (!r.ok) return {false, r.message};
  g.firstline = std::move(r.firstline);
  g.secondline = std::move(r.secondline);
  g.thirdline = std::move(r.thirdline);
  put_atoms(g, r.atoms);
  return {true, {}};
}

ReadOutcome Collect_SiestaXYZ(core::Globals& g, std::string_view text) {
  g.loadelements();
  SiestaXyzResult r = read_siesta_xyz(text, g.rtrn, atom_room(g));
  if (!r.ok) return {false, r.message, r.reason};
  put_atoms(g, r.atoms);
  return {true, {}, {}};
}

int64_t protein_xyz_room(const core::Globals& g) {
  return std::min({atom_room(g), g.residuename.ubound(), g.atomcharge.ubound(), g.Qoppatom.ubound()});
}

void apply_protein_xyz(core::Globals& g, ProteinXyzResult&& r) {
  g.rtrn = r.rtrn;
  g.firstline = std::move(r.firstline);
  g.secondline = std::move(r.secondline);
  g.thirdline = std::move(r.thirdline);
  // Capped again here, so a result read with another limit still fits the arrays.
  const auto n = std::min(static_cast<int64_t>(r.atoms.size()), protein_xyz_room(g));
  for (int64_t i = 1; i <= n; ++i) {
    ProteinXyzAtom& a = r.atoms[size_t(i - 1)];
    g.n4[i] = i;
    g.atom[i] = std::move(a.atom);
    g.x[i] = a.x;
    g.y[i] = a.y;
    g.z[i] = a.z;
    g.oppx[i] = a.oppx;
    g.oppy[i] = a.oppy;
    g.oppz[i] = a.oppz;
    // A line of 7 fields has no charge, and atomcharge[i] then keeps its earlier value.
    if (a.charge) g.atomcharge[i] = *a.charge;
    g.residuename[i] = std::move(a.residue);
  }
  g.natoms = n;
  g.Qcharges = r.Qcharges;
  g.Qkeepcharges = r.Qkeepcharges;
  g.assign_vanderwalls();
  for (int64_t i = 1; i <= n; ++i) g.Qoppatom[i] = g.oppx[i] > 0 && g.oppy[i] > 0 && g.oppz[i] > 0;
  // The window switches ribbon mode on itself (its job fields are kept first).
  g.Qlistresidue = true;
  if (g.services.select_ribbons) g.services.select_ribbons();
}

ProteinXyzOutcome collect_protein_XYZ(core::Globals& g, std::string_view text) {
  ProteinXyzInput in;
  in.Qlistresidue = g.Qlistresidue;
  in.Qkeepcharges = g.Qkeepcharges;
  in.max_atoms = protein_xyz_room(g);
  ProteinXyzResult r = read_protein_xyz(text, in);
  ProteinXyzOutcome out;
  out.charge_display = r.charge_display;
  // Passed on before the ok test because text that looks like MOPAC output is itself a refusal;
  // the flag is raised here but not lowered.
  if (r.Qmaybearc) g.Qmaybearc = true;
  if (!r.ok) {
    out.message = r.message;
    out.reason = r.reason;
    return out;
  }
  apply_protein_xyz(g, std::move(r));
  out.ok = true;
  return out;
}

}  // namespace vextal::io
