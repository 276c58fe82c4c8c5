#include "core/deck_zmatrix_read.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/convert.h"
#include "base/line_endings.h"
#include "base/numeric.h"
#include "core/capacity.h"
#include "core/deck_atom_line.h"
#include "core/deck_text.h"
#include "core/globals.h"

namespace vextal::core {

using deck::refuse;
using deck::refuse_line;

namespace {

// An atom line as read; the reference atoms are the Z-matrix deck's own columns.
struct ParsedAtom : deck::ReadAtom {
  int64_t n3 = 0, n2 = 0, n1 = 0;
  int64_t line = 0;  // its deck line, from 1
};

std::string atoms_before(int64_t j) {
  return j == 2 ? "atom 1" : "atoms 1 to " + std::to_string(j - 1);
}

// The references atom j uses must be earlier atoms; the ones it has no use for are dropped.
// Returns the refusal text, or empty when the atom is sound.
std::string check_references(ParsedAtom& a, int64_t j, size_t line) {
  if (j < 4) a.n1 = 0;
  if (j < 3) a.n2 = 0;
  if (j < 2) a.n3 = 0;
  const int64_t used = std::min<int64_t>(j - 1, 3);
  const int64_t refs[3] = {a.n3, a.n2, a.n1};
  const char* names[3] = {"bond atom", "angle atom", "dihedral atom"};
  for (int64_t k = 0; k < used; ++k) {
    if (refs[k] >= 1 && refs[k] < j) continue;
    return "Line " + std::to_string(line) + " (atom " + std::to_string(j) + ") names " + names[k] +
           " " + std::to_string(refs[k]) + ", but it can only refer to " + atoms_before(j) + ".";
  }
  return {};
}

// A reading that refuses the deck keeps the lines, the archive mark and no atoms.
// Taken by reference: the refusal may be made from the reading's own lines, which must still
// be there while it is.
ZmatrixReading refused(ZmatrixReading& r, DeckReadResult why) {
  r.ok = false;
  r.refusal = std::move(why);
  r.atoms.clear();
  r.references.clear();
  return std::move(r);
}

}  // namespace

ZmatrixReading read_zmatrix(const Globals& g, std::string_view text) {
  ZmatrixReading out;
  out.lines = deck::split_lines(text);
  const std::vector<std::string_view>& lines = out.lines;
  const size_t nlines = lines.size();
  out.rtrn = std::string(base::detect_line_ending(text));
  const std::string& rtrn = out.rtrn;
  std::vector<std::string_view> fields;  // of one line at a time, views into the text

  // Field counts of lines 4..9 give the form of the first atom lines and the residue column.
  int64_t fc[11] = {};
  bool residue_mode = g.Qlistresidue;
  for (size_t k = 3; k <= 10 && k <= nlines; ++k) {
    deck::line_fields(lines[k - 1], fields);
    const auto& f = fields;
    fc[k] = static_cast<int64_t>(f.size());
    if (!g.Qlistresidue && k >= 7 && k <= 9 && f.size() > 10) {
      const deck::AtomTail t = deck::split_tail(f, 11);
      if (t.has_extra && !deck::is_number_field(t.label)) residue_mode = true;
    }
  }

  const int64_t cap = deck::capacity(g);
  std::vector<ParsedAtom> atoms;
  int64_t j = 0, ntscan = 0;
  bool keep = g.Qkeepcharges, trailer_started = false;
  std::string trailer;

  for (size_t k = 1; k <= nlines; ++k) {
    const std::string_view line = lines[k - 1];
    if (k == 4 && deck::has_three_points(line)) keep = true;
    if (deck::is_archive_marker(line)) out.archive_marker = true;
    if (k <= 3) continue;

    deck::line_fields(line, fields);
    const auto& f = fields;
    const size_t n = f.size();
    // The cleaned line is its fields joined by single blanks.
    size_t cleaned_size = n > 0 ? n - 1 : 0;
    for (std::string_view v : f) cleaned_size += v.size();
    if (k >= 6 && cleaned_size < 10) trailer_started = true;
    if (trailer_started) {
      if (n > 2) trailer += " " + deck::clean_line(line) + rtrn + " ";
      continue;
    }

    size_t c = 10;
    if (k == 4 && fc[4] < fc[7]) c = 7;
    if (k == 5 && fc[5] < fc[7]) c = 8;
    if (k == 6 && fc[6] < fc[7]) c = 9;
    // Every line of the atom block (line 4 up to the trailer) is an atom line; only a blank
    // line before line 6, which cannot start the trailer, and prose above the first atom are
    // passed over.
    if (n == 0 || (j == 0 && deck::is_prose(f))) continue;
    if (n < c)
      return refused(out,
                     refuse_line(DeckRefusal::bad_line, k, line,
                                 std::to_string(n) + " fields where a Z-matrix line has " +
                                     std::to_string(c)));
    if (++j > cap) continue;  // only counted, for the message

    ParsedAtom a;
    // A NUL byte typed or pasted into the symbol would end it short wherever it is shown.
    if (f[0].find('\0') != std::string_view::npos)
      return refused(out,
                     refuse_line(DeckRefusal::bad_line, k, line, "a NUL byte in the atom symbol"));
    a.symbol = std::string(f[0]);
    a.line = static_cast<int64_t>(k);
    if (auto bad = deck::read_atom_numbers(f, k, line, a.numbers))
      return refused(out, std::move(*bad));
    if (a.numbers.flag[2] == -1) ntscan = j;

    // The short form of line 5 bonds its atom to atom 1 whatever field 8 holds.
    const size_t first_ref = c == 8 ? 9 : 8;
    for (size_t r = first_ref; r <= c; ++r)
      if (!deck::is_integer_field(f[r - 1]))
        return refused(out,
                       refuse(DeckRefusal::bad_reference,
                              "Line " + std::to_string(k) + " (atom " + std::to_string(j) +
                                  ") has \"" + std::string(f[r - 1]) +
                                  "\" where a reference atom number belongs.",
                              static_cast<int64_t>(k)));
    if (c == 8) a.n3 = 1;
    if (c >= 9) {
      a.n3 = base::itrunc(base::val(f[7]));
      a.n2 = base::itrunc(base::val(f[8]));
    }
    if (c == 10) a.n1 = base::itrunc(base::val(f[9]));
    const std::string bad = check_references(a, j, k);
    if (!bad.empty())
      return refused(out,
                     refuse(DeckRefusal::bad_reference, bad, static_cast<int64_t>(k)));

    const deck::AtomTail t = deck::split_tail(f, c + 1);
    if (n >= c + 1) {
      a.has_charge = true;
      a.charge = t.has_charge ? t.charge : 0;
    }
    if (!std::isfinite(a.charge))
      return refused(out,
                     refuse(DeckRefusal::bad_number,
                            "Line " + std::to_string(k) +
                                " holds a charge that is no finite number.",
                            static_cast<int64_t>(k)));
    if (residue_mode) {
      // A line without the residue column ends residue reading for the rest of the deck.
      if (t.has_extra) {
        a.has_residue = true;
        a.residue = std::string(t.extra);
      } else {
        residue_mode = false;
      }
    }
    atoms.push_back(std::move(a));
  }

  if (j > cap) {
    DeckReadResult r = refuse(DeckRefusal::too_many_atoms, atom_capacity_message(cap, j));
    r.atom_lines = j;
    return refused(out, r);
  }
  if (j == 0)
    return refused(out,
                   refuse(DeckRefusal::no_atoms, "This deck has no Z-matrix atom lines."));

  for (ParsedAtom& a : atoms) {
    out.references.push_back({a.n3, a.n2, a.n1, a.line});
    out.atoms.push_back(std::move(static_cast<deck::ReadAtom&>(a)));
  }
  out.ok = true;
  out.ntscan = ntscan;
  out.trailer = std::move(trailer);
  out.keep = keep;
  out.residue_mode = residue_mode;
  return out;
}

DeckReadResult take_zmatrix(Globals& g, ZmatrixReading&& reading) {
  if (reading.archive_marker) g.Qmaybearc = true;
  if (!reading.ok) return std::move(reading.refusal);
  std::vector<deck::ReadAtom>& read = reading.atoms;
  DeckReadResult r =
      deck::accept_deck(g, reading.lines, reading.rtrn, read, reading.keep, reading.residue_mode);
  g.ntscan = reading.ntscan;
  g.trailer = std::move(reading.trailer);
  const int64_t count = static_cast<int64_t>(read.size());
  for (int64_t i = 1; i <= count; ++i) {
    const std::array<int64_t, 4>& ref = reading.references[static_cast<size_t>(i - 1)];
    g.n3[i] = ref[0];
    g.n2[i] = ref[1];
    g.n1[i] = ref[2];
    r.atom_line_numbers.push_back(ref[3]);
  }
  deck::store_atoms(g, read, {{&g.r43, &g.a432, &g.t4321}, {&g.oppr43, &g.oppa432, &g.oppt4321}});
  return r;
}

DeckReadResult Collect_Internals(Globals& g, std::string_view text) {
  return take_zmatrix(g, read_zmatrix(g, text));
}

}  // namespace vextal::core
