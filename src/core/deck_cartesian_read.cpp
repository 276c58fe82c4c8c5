#include "core/deck_cartesian_read.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/convert.h"
#include "base/line_endings.h"
#include "base/numeric.h"
#include "base/text.h"
#include "core/capacity.h"
#include "core/deck_atom_line.h"
#include "core/deck_text.h"
#include "core/globals.h"

namespace vextal::core {

using deck::refuse;
using deck::refuse_line;

namespace {

// Line j's fields (from 1; none beyond the text) into `fields`, which every line reuses.
const std::vector<std::string_view>& fields_of_line(const std::vector<std::string_view>& lines,
                                                    size_t j,
                                                    std::vector<std::string_view>& fields) {
  if (j >= 1 && j <= lines.size())
    deck::line_fields(lines[j - 1], fields);
  else
    fields.clear();
  return fields;
}

// A valence code in the column after the label (only decks written with valence codes carry
// one there).
bool takes_valence(const CartesianReadingBasis& b, const deck::AtomTail& t) {
  return b.show_valence && t.has_extra && deck::is_valence_code(t.extra);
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

CartesianReadingBasis cartesian_reading_basis(const Globals& g) {
  CartesianReadingBasis b;
  b.listresidue = g.Qlistresidue;
  b.show_valence = g.Qshow_valence;
  b.keepcharges = g.Qkeepcharges;
  b.capacity = deck::capacity(g);
  return b;
}

namespace {

// A reading that refuses the deck keeps the lines and no atoms.
// Taken by reference: the refusal may be made from the reading's own lines, which must still
// be there while it is.
CartesianReading refused(CartesianReading& r, DeckReadResult why) {
  r.ok = false;
  r.refusal = std::move(why);
  r.atoms.clear();
  r.valence.clear();
  r.has_valence.clear();
  return std::move(r);
}

}  // namespace

CartesianReading read_cartesian(const Globals& g, std::string_view text) {
  CartesianReading out;
  out.basis = cartesian_reading_basis(g);
  const CartesianReadingBasis& basis = out.basis;
  out.lines = deck::split_lines(text);
  const std::vector<std::string_view>& lines = out.lines;
  const size_t nlines = lines.size();
  std::vector<std::string_view> scratch;

  // Field counts of lines 4..9 decide the deck kind and the residue column.
  int64_t fc[10] = {};
  bool residue_mode = basis.listresidue;
  for (size_t j = 4; j <= 9; ++j) {
    const auto& f = fields_of_line(lines, j, scratch);
    fc[j] = static_cast<int64_t>(f.size());
    if ((j == 8 || j == 9) && f.size() >= 7) {
      const deck::AtomTail t = deck::split_tail(f, 8);
      if (t.has_extra && !deck::is_number_field(t.label) && !takes_valence(basis, t))
        residue_mode = true;
    }
  }
  // MOPAC output is told first: its banner lines would pass for a Z-matrix's field counts.
  for (size_t j = 1; j <= nlines; ++j) {
    if (!deck::is_archive_marker(lines[j - 1])) continue;
    out.archive = true;
    return refused(out,
                   refuse(DeckRefusal::archive,
                          "Line " + std::to_string(j) +
                              " is MOPAC output: this is an archive or output file, not an "
                              "input deck.",
                          static_cast<int64_t>(j)));
  }
  // The short forms of a Z-matrix's first lines grow by one field a line. Lines 5 and 6 must
  // be atom lines for that to tell: a blank line typed among a Cartesian deck's first atoms
  // proves nothing. A line 7 too short for a Z-matrix atom is a Cartesian line gone wrong (a
  // stray blank splitting a number), not the third short line of a Z-matrix.
  if (fc[5] >= 7 && fc[6] >= 7 && fc[7] > fc[6] && fc[7] > fc[5]) {
    if (fc[7] >= 10)
      return refused(out,
                     refuse(DeckRefusal::zmatrix_deck,
                            "This is a Z-matrix (internal coordinate) deck, not a Cartesian one."));
    return refused(out,
                   refuse_line(DeckRefusal::bad_line, 7, lines[6],
                               std::to_string(fc[7]) + " fields where a Cartesian line has " +
                                   std::to_string(fc[6])));
  }

  const int64_t cap = basis.capacity;
  std::vector<deck::ReadAtom>& atoms = out.atoms;
  const size_t room = static_cast<size_t>(std::min<int64_t>(cap, static_cast<int64_t>(nlines)));
  atoms.reserve(room);
  int64_t count = 0, overlong = 0, first_overlong = 0;
  bool keep = basis.keepcharges;
  // The atom block runs from line 4 to the first blank line after an atom: every line of it
  // but prose above the first atom must read as an atom line, or the deck is refused. After it,
  // lines of seven to ten fields are still atoms and shorter ones are passed over.
  bool in_block = true;
  for (size_t j = 1; j <= nlines; ++j) {
    const std::string_view line = lines[j - 1];
    if (j == 4 && deck::has_three_points(line)) keep = true;
    if (j <= 3) continue;

    const auto& f = fields_of_line(lines, j, scratch);
    const size_t n = f.size();
    if (n == 0) {
      if (count > 0) in_block = false;
      continue;
    }
    // Over-long lines are counted wherever they stand: one is tolerated, two refuse the deck.
    if (n == 11 && residue_mode) continue;
    if (n >= 11) {
      if (++overlong == 1) first_overlong = static_cast<int64_t>(j);
      continue;
    }
    const bool zmatrix_line = n == 10 && deck::is_number_field(f[8]);
    if (in_block) {
      if (count == 0 && deck::is_prose(f)) continue;
      if (zmatrix_line && count == 0)
        return refused(out,
                       refuse(DeckRefusal::zmatrix_deck,
                              "This is a Z-matrix (internal coordinate) deck, not a Cartesian one.",
                              static_cast<int64_t>(j)));
      if (n <= 6)
        return refused(out,
                       refuse_line(DeckRefusal::bad_line, j, line,
                                   std::to_string(n) + " fields where a Cartesian line has 7"));
      if (zmatrix_line)
        return refused(out,
                       refuse_line(DeckRefusal::bad_line, j, line,
                                   "ten numbers, as on a Z-matrix line, among Cartesian lines"));
    } else {
      if (n <= 6) continue;
      // Ten fields are charge, label and a last column, as the writer puts them; a line of
      // ten numbers is a Z-matrix atom.
      if (zmatrix_line) continue;
      // A line of prose after the atoms (a note below the deck) is no atom at the origin.
      const auto coordinate = [](std::string_view v) {
        return v.empty() || deck::is_number_field(v);
      };
      if (!coordinate(f[1]) || !coordinate(f[3]) || !coordinate(f[5])) continue;
    }
    if (++count > cap) continue;  // only counted, for the message

    deck::ReadAtom a;
    // A NUL byte typed or pasted into the symbol would end it short wherever it is shown.
    if (f[0].find('\0') != std::string_view::npos)
      return refused(out,
                     refuse_line(DeckRefusal::bad_line, j, line, "a NUL byte in the atom symbol"));
    a.symbol = std::string(f[0]);
    if (auto bad = deck::read_atom_numbers(f, j, line, a.numbers))
      return refused(out, std::move(*bad));
    const deck::AtomTail t = deck::split_tail(f, 8);
    if (n >= 8) {
      a.has_charge = true;
      a.charge = t.has_charge ? t.charge : 0;
    }
    if (!std::isfinite(a.charge))
      return refused(out,
                     refuse(DeckRefusal::bad_number,
                            "Line " + std::to_string(j) +
                                " holds a charge that is no finite number.",
                            static_cast<int64_t>(j)));
    const bool valence = takes_valence(basis, t);
    out.has_valence.push_back(valence ? 1 : 0);
    out.valence.emplace_back(valence ? t.extra : std::string_view());
    if (residue_mode) {
      a.has_residue = true;
      if (t.has_extra && !valence) a.residue = std::string(t.extra);
    }
    atoms.push_back(std::move(a));
  }

  if (overlong >= 2)
    return refused(out,
                   refuse(DeckRefusal::overlong_lines,
                          std::to_string(overlong) +
                              " lines have more fields than an atom line (the first is line " +
                              std::to_string(first_overlong) + "): this is no Cartesian deck.",
                          first_overlong));
  if (count > cap) {
    DeckReadResult r = refuse(DeckRefusal::too_many_atoms, atom_capacity_message(cap, count));
    r.atom_lines = count;
    return refused(out, std::move(r));
  }
  if (count == 0)
    return refused(out, refuse(DeckRefusal::no_atoms, "This deck has no atom lines."));

  out.ok = true;
  out.keep = keep;
  out.residue_mode = residue_mode;
  return out;
}

DeckReadResult take_cartesian(Globals& g, CartesianReading&& reading, std::string_view text) {
  if (!reading.ok) {
    if (reading.archive) g.Qmaybearc = true;
    return std::move(reading.refusal);
  }
  std::vector<deck::ReadAtom>& read = reading.atoms;
  const int64_t count = static_cast<int64_t>(read.size());
  DeckReadResult r = deck::accept_deck(g, reading.lines, base::detect_line_ending(text), read,
                                       reading.keep, reading.residue_mode);
  if (reading.lines.size() >= 3) r.compare_mode_on = apply_compare_marker(g, g.thirdline, count);
  for (int64_t i = 1; i <= count; ++i) {
    const size_t k = static_cast<size_t>(i - 1);
    if (reading.has_valence[k]) g.atom_valence[i] = std::move(reading.valence[k]);
  }
  deck::store_atoms(g, read, {{&g.x, &g.y, &g.z}, {&g.oppx, &g.oppy, &g.oppz}});
  return r;
}

DeckReadResult Collect_Cartesian(Globals& g, std::string_view text) {
  return take_cartesian(g, read_cartesian(g, text), text);
}

}  // namespace vextal::core
