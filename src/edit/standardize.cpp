/*
 * Rounds a Z-matrix deck and rewrites its atom lines in fixed columns, leaving the rest of the
 * text alone. Standardize reads the text on a copy, rounds the values, replaces the lines the
 * reader reported as atoms, and reads the new text again on a second copy. Only when that second
 * read succeeds does the caller's molecule change, so its values are those the written deck gives.
 */
#include "edit/standardize.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "base/convert.h"
#include "core/deck_read.h"
#include "core/deck_zmatrix_read.h"
#include "core/geometry_internal.h"
#include "core/globals.h"

namespace vextal::edit {

namespace {

std::string pad_left(std::string s, size_t width) {
  if (s.size() < width) s.insert(0, width - s.size(), ' ');
  return s;
}

// Nearest multiple of `step`, halves away from zero, never -0.
double round_to(double v, double per_unit) {
  // per_unit is the reciprocal of the step: 100 gives steps of 0.01 (1.087 becomes 1.09) and 0.1
  // gives steps of 10 (109.47 becomes 110).
  const double r = std::round(v * per_unit) / per_unit;
  // Negative zero compares equal to zero, so -3 rounded to tens comes out as plain 0 and is not
  // printed with a minus sign.
  return r == 0 ? 0.0 : r;
}

std::string number(double v, int integer_digits_min) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.7f", v);
  std::string s = buf;
  if (integer_digits_min == 0) {
    // No leading zero before the point: "0.9600000" is written ".9600000".
    if (s.starts_with("0.")) s.erase(0, 1);
    // The same for negative values, where the sign stays: "-0.9600000" becomes "-.9600000".
    if (s.starts_with("-0.")) s.erase(1, 1);
  }
  return s;
}

struct Line {
  std::string body, end;
};

std::vector<Line> split_lines(std::string_view text) {
  std::vector<Line> lines;
  size_t i = 0;
  while (i < text.size()) {
    const size_t e = text.find_first_of("\r\n", i);
    if (e == std::string_view::npos) {
      lines.push_back({std::string(text.substr(i)), ""});
      break;
    }
    // CR followed by LF counts as one line end of two characters; a lone CR or LF is an end of its
    // own. Each end is stored with its line, so joining body and end again restores the text
    // exactly.
    const size_t len = text[e] == '\r' && e + 1 < text.size() && text[e + 1] == '\n' ? 2 : 1;
    lines.push_back({std::string(text.substr(i, e - i)), std::string(text.substr(e, len))});
    i = e + len;
  }
  return lines;
}

StandardizeResult refuse(std::string_view text, const std::string& message) {
  StandardizeResult out;
  out.refused = true;
  out.message = message.empty() ? "This text does not read as a Z-matrix deck." : message;
  out.text = std::string(text);
  return out;
}

}  // namespace

std::string standard_atom_line(const core::Globals& g, int64_t i) {
  const std::string& sym = g.atom[i];
  // A one-letter symbol gets a blank in front, so "C" and "Cl" both fill two columns.
  std::string line = sym.size() < 2 ? " " + sym : sym;
  // pad_left only adds blanks and never cuts, so a value too long for its field pushes the later
  // columns to the right.
  line += pad_left("  " + number(g.r43[i], 0), 15);
  line += "  " + std::to_string(g.oppr43[i]);
  line += pad_left("   " + number(g.a432[i], 1), 15);
  line += "  " + std::to_string(g.oppa432[i]);
  line += pad_left("   " + number(g.t4321[i], 1), 15);
  line += "  " + std::to_string(g.oppt4321[i]);
  // The reference atoms are written in the order n3, n2, n1, which the reader has to get back when
  // the new deck is read again.
  line += "   " + pad_left(std::to_string(g.n3[i]), 4) + " " + pad_left(std::to_string(g.n2[i]), 4) +
          " " + pad_left(std::to_string(g.n1[i]), 4) + " ";
  line += "     " + sym + std::to_string(i);
  return line;
}

StandardizeResult Standardize(core::Globals& g, std::string_view text) {
  StandardizeResult out;
  core::Globals copy = g;
  const core::DeckReadResult read = core::Collect_Internals(copy, text);
  if (!read.ok) return refuse(text, read.message);
  for (int64_t a = 1; a <= copy.natoms; ++a) {
    copy.r43[a] = round_to(copy.r43[a], 100);
    copy.a432[a] = round_to(copy.a432[a], 0.1);
    copy.t4321[a] = round_to(copy.t4321[a], 0.1);
  }
  // Exactly the lines the reader took as atoms are written anew; every other line stays.
  std::vector<Line> lines = split_lines(text);
  // There must be one line number per atom, since the loop below indexes the list by atom.
  if (read.atom_line_numbers.size() != static_cast<size_t>(copy.natoms))
    return refuse(text, "");
  for (int64_t atom = 1; atom <= copy.natoms; ++atom) {
    // Line numbers count from 1 while the vector counts from 0. A number outside the split text
    // refuses the deck instead of overwriting some other line.
    const int64_t k = read.atom_line_numbers[static_cast<size_t>(atom - 1)];
    if (k < 1 || static_cast<size_t>(k) > lines.size())
      return refuse(text, "");
    lines[static_cast<size_t>(k - 1)].body = standard_atom_line(copy, atom);
  }
  std::string written;
  for (const Line& l : lines) written += l.body + l.end;

  // The molecule takes the rounded Z-matrix, or nothing when the new deck would not read.
  core::Globals taken = g;
  const core::DeckReadResult again = core::Collect_Internals(taken, written);
  if (!again.ok) return refuse(text, again.message);
  (void)core::internal_to_xyz(taken);
  taken.Qint = true;
  taken.Qxyz = false;
  // The only write to the caller's molecule; each refusal has returned before this point.
  g = std::move(taken);
  out.text = std::move(written);
  return out;
}

}  // namespace vextal::edit
