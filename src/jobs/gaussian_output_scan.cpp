// Relaxed scans: the echoed ModRedundant section with the scanned coordinate, the scan points
// with their optimised energies, the tab table of every energy, and the summary.

#include <algorithm>
#include <cmath>

#include "base/convert.h"
#include "core/globals.h"
#include "base/text.h"
#include "base/numeric.h"
#include "jobs/gaussian_output_blocks.h"
#include "render/number_format.h"

namespace vextal::jobs::gaussian {

namespace {

// Bounds the point number read from the text, because point() sizes its vector by that number.
constexpr int64_t kMaxScanPoint = 10000;

// Zero means no scan coordinate; scanned_coordinate and scan_table_closed both give up on it.
size_t kind_atoms(char kind) { return kind == 'B' ? 2 : kind == 'A' ? 3 : kind == 'D' ? 4 : 0; }

/// "D 3 4 9 10 S 12 30.000": the kind and atoms of a section line whose action after the
/// atoms is S (a frozen "B 8 52 F" is no scan).
bool scanned_coordinate(std::string_view line, GaussianScan& scan) {
  const auto f = fields(line);
  if (f.empty() || f[0].size() != 1) return false;
  const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(f[0][0])));
  const size_t n = kind_atoms(kind);
  // The kind, n atoms and the action are needed: for D that is six fields, with the S at f[5].
  if (n == 0 || f.size() < n + 2) return false;
  if (f[n + 1] != "S" && f[n + 1] != "s") return false;
  // Written only once the whole line has been accepted, so a rejected line leaves the earlier kind
  // and atoms alone. An atom field that is no number becomes 0, which scan_table_closed turns
  // down.
  scan.kind = kind;
  scan.atoms = {};
  for (size_t i = 0; i < n; ++i) scan.atoms[i] = base::itrunc(number_at(f[i + 1]));
  return true;
}

// Points are stored under their own number, so point 3 makes the vector four long and slot 0
// belongs to no point. Growing may move the elements: use the reference before the next call.
GaussianScanPoint& point(GaussianScan& scan, int64_t k) {
  if (static_cast<int64_t>(scan.points.size()) <= k) scan.points.resize(static_cast<size_t>(k + 1));
  return scan.points[static_cast<size_t>(k)];
}

}  // namespace

void modredundant_step(ReadState& st, const Line& line) {
  GaussianScan& scan = st.out.scan;
  int64_t n = line.has(Marker::ModRedundant)
                  ? 0
                  : st.modredundant_counter + 1;
  // Until a scanned coordinate is found, a new header drops the lines of the section before.
  // Afterwards they stay, and a later section overwrites them slot by slot.
  if (n == 0 && scan.modredundant_lines.size() > 0 && !st.scan_line_found) scan.modredundant_lines.clear();
  if (n >= 1 && n <= 9) {
    if (trimmed(line.text).size() < 6) {
      // Ends the section: with two entries and then a blank line, n goes from 3 to 100, and the
      // next line is 101.
      n = 100;
    } else {
      st.modredundant_last = n;
      if (static_cast<int64_t>(scan.modredundant_lines.size()) < n)
        scan.modredundant_lines.resize(static_cast<size_t>(n));
      scan.modredundant_lines[static_cast<size_t>(n - 1)] = std::string(line.text);
      // The first scanned coordinate holds for the rest of the read.
      if (!st.scan_line_found && scanned_coordinate(line.text, scan)) st.scan_line_found = true;
    }
  }
  if (n >= 101 && n <= 399 && base::find_nocase(line.text, "scan") != std::string_view::npos) {
    std::string t(line.text);
    t.erase(std::remove(t.begin(), t.end(), '!'), t.end());
    std::string u(trimmed(t));
    std::string lower = u;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Both copies lose the same four characters, so an offset found in the lower-case one stays
    // valid in the other.
    for (size_t at; (at = lower.find("scan")) != std::string::npos;) {
      u.erase(at, 4);
      lower.erase(at, 4);
    }
    // The slot right after the last section line: with two lines kept, k is 3 and the text goes to
    // index 2. Nine lines at most come before it, which fits the ten that the summary prints.
    const auto k = static_cast<size_t>(st.modredundant_last + 1);
    if (scan.modredundant_lines.size() < k) scan.modredundant_lines.resize(k);
    scan.modredundant_lines[k - 1] = "scan starts at coordinate " + std::string(trimmed(u));
    // Past both ranges, so nothing more is taken until the next header; returning here keeps n
    // from overwriting it.
    st.modredundant_counter = 1000;
    return;
  }
  st.modredundant_counter = n;
}

void scan_point_step(ReadState& st, const Line& line) {
  GaussianScan& scan = st.out.scan;
  const size_t at = line.find(Marker::OnScanPoint);
  if (at != std::string_view::npos) {
    const double k = number_at(line.text.substr(at + 13));
    // Tested as a double before the cast; unreadable text gives 0 and is ignored.
    if (k >= 1 && k <= kMaxScanPoint) {
      scan.current_point = static_cast<int64_t>(k);
      GaussianScanPoint& p = point(scan, scan.current_point);
      // Overwritten each time the point is named again, so it ends with the table count at the
      // latest mention.
      p.iter = st.out.table_count;
      if (st.pending_coord_set) p.coord = st.pending_coord;
    }
  }
  // The optimisation of the current point has converged: its energy is the point's.
  if (scan.current_point >= 1 && line.has(Marker::OptimizationCompleted))
    point(scan, scan.current_point).energy = st.out.scf_energy;
}

// Adds one row to the table whose heading run() wrote. The coordinate is that of the last table
// measured by scan_table_closed, or 0 before there is one.
void scan_energy_taken(ReadState& st, double energy) {
  const double coord = st.pending_coord_set ? st.pending_coord : 0;
  std::string& t = st.out.scan.table_text;
  t += render::fformat(static_cast<double>(st.out.table_count), 5, 0);
  t += "      \t";
  t += render::fformat(coord, 12, 3);
  t += "      \t";
  t += render::fformat(energy, 16, 8);
  t += '\n';
}

void scan_table_closed(ReadState& st, const GaussianGeometry& table) {
  GaussianScan& scan = st.out.scan;
  // Cleared first, so a table that can't be measured leaves no label, while the pending coordinate
  // keeps its last value.
  scan.label.clear();
  const size_t n = kind_atoms(scan.kind);
  if (n == 0) return;
  const auto natoms = static_cast<int64_t>(table.atoms.size());
  // Must come before the measuring, which uses these numbers as indexes into arrays of natoms
  // entries.
  for (size_t i = 0; i < n; ++i)
    if (scan.atoms[i] < 1 || scan.atoms[i] > natoms) return;
  // Measured as the molecule's own measures do, on this table's coordinates.
  core::Globals g;
  for (auto* a : {&g.x, &g.y, &g.z}) a->redim(natoms);
  for (int64_t i = 1; i <= natoms; ++i) {
    const GaussianAtom& a = table.atoms[static_cast<size_t>(i - 1)];
    // The measuring arrays count atoms from 1, the table's from 0.
    g.x[i] = a.x;
    g.y[i] = a.y;
    g.z[i] = a.z;
  }
  const auto& a = scan.atoms;
  std::string head;
  double v = 0;
  if (scan.kind == 'B') {
    v = g.rij(a[0], a[1]);
    scan.label = "scan at B(" + base::str(a[0]) + "," + base::str(a[1]) + ")=" +
                 base::format(v, "-###0.00000") + " A";
  } else if (scan.kind == 'A') {
    v = g.bond_angle(a[0], a[1], a[2]);
    scan.label = "scan at  A(" + base::str(a[0]) + "," + base::str(a[1]) + "," + base::str(a[2]) +
                 ")=" + base::format(v, "-####0.000") + " degrees";
  } else {
    v = g.dihedral(a[0], a[1], a[2], a[3]);
    scan.label = "scan at  D(" + base::str(a[0]) + "," + base::str(a[1]) + "," + base::str(a[2]) +
                 "," + base::str(a[3]) + ")=" + base::format(v, "-####0.000") + " degrees";
  }
  st.pending_coord = v;
  st.pending_coord_set = true;
}

}  // namespace vextal::jobs::gaussian

namespace vextal::jobs {

std::string gaussian_scan_summary(const GaussianScan& scan, std::string_view method_label,
                                  std::string_view eol, bool bare_label) {
  std::string s = "The following ModRedundant input section has been read:";
  s += eol;
  for (size_t i = 0; i < std::min<size_t>(scan.modredundant_lines.size(), 10); ++i) {
    // Passes over short lines and slots left empty by a resize.
    if (scan.modredundant_lines[i].size() < 6) continue;
    s += scan.modredundant_lines[i];
    s += eol;
  }
  s += std::string(57, '-');
  s += eol;
  const std::string tab = "\t";
  const bool labelled = method_label.size() >= 3;
  // The separator is added only to a label that has text, and not when the caller wants it bare.
  std::string label = scan.label.empty() || bare_label ? scan.label : ",  " + scan.label;
  const auto& a = scan.atoms;
  for (int64_t n = 1; n <= scan.current_point; ++n) {
    const GaussianScanPoint p = n < static_cast<int64_t>(scan.points.size())
                                    ? scan.points[static_cast<size_t>(n)]
                                    : GaussianScanPoint{};
    const std::string head = "scan increment = " + tab + base::format(static_cast<double>(n), "000");
    // An energy below this limit marks a converged point, which is printed with its own
    // coordinate; others are reported as in progress.
    if (p.energy < kScanPointPending - 1) {
      if (scan.kind == 'B')
        label = ",  B(" + base::str(a[0]) + "," + base::str(a[1]) + ")=" + tab +
                base::format(p.coord, "-###0.00000") + tab + " A";
      else if (scan.kind == 'A')
        label = ",  A(" + base::str(a[0]) + "," + base::str(a[1]) + "," + base::str(a[2]) + ")=" +
                tab + base::format(p.coord, "-####0.000") + tab + " degrees";
      else if (scan.kind == 'D')
        label = ",  D(" + base::str(a[0]) + "," + base::str(a[1]) + "," + base::str(a[2]) + "," +
                base::str(a[3]) + ")=" + tab + base::format(p.coord, "-####0.000") + tab +
                " degrees";
      else
        label.clear();
      const std::string e = base::format(p.energy, "+#####0.0000000");
      if (labelled)
        s += head + ", iter = " + tab + base::str(p.iter) + tab + ", Energy(" + std::string(method_label) +
             ")=  " + tab + e + tab + " au" + label;
      else
        s += head + ", iter = " + base::str(p.iter) + tab + ", Energy =  " + tab + e + tab + " au" + label;
    } else if (labelled) {
      s += head + ", iter = " + tab + base::str(p.iter) + ", " + std::string(method_label) +
           " geometry minimization in progress." + label;
    } else {
      s += head + ", iter = " + tab + base::str(p.iter) + ",  geometry minimization in progress." + label;
    }
    s += eol;
  }
  return s;
}

std::string gaussian_scan_summary_file(const GaussianScan& scan, std::string_view method_label,
                                       std::string_view eol) {
  std::string s = gaussian_scan_summary(scan, method_label, eol);
  s += eol;
  std::string table = scan.table_text;
  // Rows are stored with "\n"; for another line end, such as "\r\n", each one is replaced so that
  // the table matches the summary above it.
  if (eol != "\n") {
    std::string t;
    for (char c : table) {
      if (c == '\n')
        t += eol;
      else
        t += c;
    }
    table = t;
  }
  s += table;
  s += eol;
  return s;
}

std::string gaussian_scan_summary_path(std::string_view filename, std::string_view absolute_path) {
  // A name under three characters counts as unset. With the path "out/run.log" the result is then
  // "out/scan_summary.txt"; a path without a slash gives an empty string.
  if (filename.size() >= 3 && !absolute_path.empty()) return std::string(absolute_path);
  // No name was set: "scan_summary.txt" in the folder the path names, if any.
  const size_t slash = absolute_path.find_last_of('/');
  if (slash == std::string_view::npos) return {};
  return std::string(absolute_path.substr(0, slash + 1)) + "scan_summary.txt";
}

}  // namespace vextal::jobs
