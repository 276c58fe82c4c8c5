#include "core/deck_cartesian_read.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/convert.h"
#include "base/line_endings.h"
#include "base/numeric.h"
#include "base/text.h"
#include "core/deck_text.h"
#include "core/globals.h"

namespace vextal::core {

namespace {

struct ParsedAtom {
  std::string symbol;
  double x = 0, y = 0, z = 0;
  int64_t ox = 0, oy = 0, oz = 0;
  bool has_charge = false;  // the line had a column after the flags
  double charge = 0;
  bool has_valence = false;
  std::string valence;
  bool has_residue = false;
  std::string residue;
};

DeckReadResult refuse(DeckRefusal why, std::string message, int64_t line = 0) {
  DeckReadResult r;
  r.refusal = why;
  r.message = std::move(message);
  r.line = line;
  return r;
}

std::vector<std::string_view> fields_of_line(const std::vector<std::string_view>& lines, size_t j,
                                             std::string& store) {
  store = j >= 1 && j <= lines.size() ? deck::clean_line(lines[j - 1]) : std::string();
  return deck::split_fields(store);
}

// A valence code in the column after the label (only decks written with valence codes carry
// one there).
bool takes_valence(const Globals& g, const deck::AtomTail& t) {
  return g.Qshow_valence && t.has_extra && deck::is_valence_code(t.extra);
}

// The compare marker of line 3: "natoms_first_structure = n" splits the deck into two
// structures of n and natoms - n atoms. A count the deck cannot hold is no marker.
bool apply_compare_marker(Globals& g, const std::string& line3, int64_t natoms) {
  if (base::InStr(line3, "natoms_first_structure") == 0) return false;
  const int64_t eq = base::InStr(line3, "=");
  if (eq == 0) return false;
  const int64_t n = base::itrunc(base::val(base::Mid(line3, eq + 1)));
  if (n > natoms) return false;
  g.natoms_first_structure = n;
  if (n < 1) return false;
  g.Qcompare_structures = true;
  g.Qribbon_mode = false;
  return true;
}

}  // namespace

DeckReadResult Collect_Cartesian(Globals& g, std::string_view text) {
  const std::vector<std::string_view> lines = deck::split_lines(text);
  const size_t nlines = lines.size();
  std::string scratch;

  // Field counts of lines 4..9 decide the deck kind and the residue column.
  int64_t fc[10] = {};
  bool residue_mode = g.Qlistresidue;
  for (size_t j = 4; j <= 9; ++j) {
    const auto f = fields_of_line(lines, j, scratch);
    fc[j] = static_cast<int64_t>(f.size());
    if ((j == 8 || j == 9) && f.size() >= 7) {
      const deck::AtomTail t = deck::split_tail(f, 8);
      if (t.has_extra && !deck::is_number_field(t.label) && !takes_valence(g, t))
        residue_mode = true;
    }
  }
  // MOPAC output is told first: its banner lines would pass for a Z-matrix's field counts.
  for (size_t j = 1; j <= nlines; ++j) {
    if (!deck::is_archive_marker(lines[j - 1])) continue;
    g.Qmaybearc = true;
    return refuse(DeckRefusal::archive,
                  "Line " + std::to_string(j) +
                      " is MOPAC output: this is an archive or output file, not an input deck.",
                  static_cast<int64_t>(j));
  }
  // The short forms of a Z-matrix's first lines grow by one field a line. Lines 5 and 6 must
  // be atom lines for that to tell: a blank line typed among a Cartesian deck's first atoms
  // proves nothing.
  if (fc[5] >= 7 && fc[6] >= 7 && fc[7] > fc[6] && fc[7] > fc[5])
    return refuse(DeckRefusal::zmatrix_deck,
                  "This is a Z-matrix (internal coordinate) deck, not a Cartesian one.");

  const int64_t cap = deck::capacity(g);
  std::vector<ParsedAtom> atoms;
  atoms.reserve(static_cast<size_t>(std::min<int64_t>(cap, static_cast<int64_t>(nlines))));
  int64_t count = 0, overlong = 0, first_overlong = 0;
  bool keep = g.Qkeepcharges;

  for (size_t j = 1; j <= nlines; ++j) {
    const std::string_view line = lines[j - 1];
    if (j == 4 && deck::has_three_points(line)) keep = true;
    if (j <= 3) continue;

    const auto f = fields_of_line(lines, j, scratch);
    const size_t n = f.size();
    if (n <= 6) continue;
    if (n == 11 && residue_mode) continue;
    if (n >= 11) {
      if (++overlong == 1) first_overlong = static_cast<int64_t>(j);
      continue;
    }
    // Ten fields are charge, label and a last column, as the writer puts them; a line of ten
    // numbers is a Z-matrix atom.
    if (n == 10 && deck::is_number_field(f[8])) continue;
    // Coordinates are numbers (or empty, where a run of blanks left an empty field): a line of
    // prose (the directions page, a note typed into the deck) is no atom at the origin.
    const auto coordinate = [](std::string_view v) { return v.empty() || deck::is_number_field(v); };
    if (!coordinate(f[1]) || !coordinate(f[3]) || !coordinate(f[5])) continue;
    if (++count > cap) continue;  // only counted, for the message

    ParsedAtom a;
    a.symbol = std::string(f[0]);
    a.x = base::val(f[1]);
    a.ox = base::itrunc(base::val(f[2]));
    a.y = base::val(f[3]);
    a.oy = base::itrunc(base::val(f[4]));
    a.z = base::val(f[5]);
    a.oz = base::itrunc(base::val(f[6]));
    const deck::AtomTail t = deck::split_tail(f, 8);
    if (n >= 8) {
      a.has_charge = true;
      a.charge = t.has_charge ? t.charge : 0;
    }
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.z) ||
        !std::isfinite(a.charge))
      return refuse(DeckRefusal::bad_number,
                    "Line " + std::to_string(j) + " holds a number too large to be read.",
                    static_cast<int64_t>(j));
    const bool valence = takes_valence(g, t);
    if (valence) {
      a.has_valence = true;
      a.valence = std::string(t.extra);
    }
    if (residue_mode) {
      a.has_residue = true;
      if (t.has_extra && !valence) a.residue = std::string(t.extra);
    }
    atoms.push_back(std::move(a));
  }

  if (overlong >= 2)
    return refuse(DeckRefusal::overlong_lines,
                  std::to_string(overlong) +
                      " lines have more fields than an atom line (the first is line " +
                      std::to_string(first_overlong) + "): this is no Cartesian deck.",
                  first_overlong);
  if (count > cap) {
    DeckReadResult r = refuse(DeckRefusal::too_many_atoms,
                              "This deck has " + std::to_string(count) +
                                  " atoms; Vextal holds at most " + std::to_string(cap) + ".");
    r.atom_lines = count;
    return r;
  }
  if (count == 0) return refuse(DeckRefusal::no_atoms, "This deck has no atom lines.");

  // Charges: an atom whose line has no charge column keeps the charge it had.
  bool seen = false;
  double total = 0;
  for (int64_t i = 1; i <= count; ++i) {
    const ParsedAtom& a = atoms[static_cast<size_t>(i - 1)];
    if (a.has_charge && a.charge != 0) seen = true;
    total += a.has_charge ? a.charge : g.atomcharge[i];
  }
  const bool accepted = seen && deck::charges_accepted(total, keep);

  DeckReadResult r;
  r.ok = true;
  r.atom_lines = count;
  g.rtrn = std::string(base::detect_line_ending(text));
  if (nlines >= 1) g.firstline = std::string(lines[0]);
  if (nlines >= 2) g.secondline = std::string(lines[1]);
  if (nlines >= 3) {
    g.thirdline = std::string(lines[2]);
    r.compare_mode_on = apply_compare_marker(g, g.thirdline, count);
  }
  g.Qlistresidue = residue_mode;
  g.Qkeepcharges = keep || accepted;
  g.Qcharges = accepted;
  if (accepted) {
    r.show_charge_total = true;
    r.charge_total = base::format(total, deck::kChargeTotalMask);
  }
  for (int64_t i = 1; i <= count; ++i) {
    ParsedAtom& a = atoms[static_cast<size_t>(i - 1)];
    g.atom[i] = std::move(a.symbol);
    g.x[i] = a.x;
    g.y[i] = a.y;
    g.z[i] = a.z;
    g.oppx[i] = a.ox;
    g.oppy[i] = a.oy;
    g.oppz[i] = a.oz;
    g.n4[i] = i;
    if (a.has_charge) g.atomcharge[i] = a.charge;
    if (a.has_valence) g.atom_valence[i] = std::move(a.valence);
    if (a.has_residue) g.residuename[i] = std::move(a.residue);
  }
  g.natoms = count;
  g.assign_vanderwalls();
  for (int64_t i = 1; i <= count; ++i)
    g.Qoppatom[i] = g.oppx[i] > 0 && g.oppy[i] > 0 && g.oppz[i] > 0;
  return r;
}

}  // namespace vextal::core
