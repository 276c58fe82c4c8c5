/*
 * Turns the molecule held in Globals into Cartesian deck text and settles the net charge its
 * keyword line carries. The full-deck writers share one path, deck_text, which frames one
 * put_atom_line call per atom with the header and closing lines; they differ in the keyword line
 * they hand it. XYZ_To_Text also stores the charge and a title placeholder in Globals, so those
 * steps come before the text is built.
 */
#include "core/deck_cartesian_write.h"

#include <cmath>

#include "base/convert.h"
#include "base/text.h"
#include "core/deck_field_write.h"
#include "core/globals.h"

namespace vextal::core {

namespace {

void put_coordinate(std::string& text, double v, std::string_view lead) {
  static const base::NumberFormat kCoordinate("-###0.00000000");
  // The format object is static because each atom line needs it three times.
  kCoordinate.append_padded(text, lead, v, 17);
}

void put_flag(std::string& text, int64_t f) {
  text += "  ";
  deck::put_flag_digits(text, f);
}

// The atom line of atom i onto the end of `text`, without its line end.
void put_atom_line(std::string& text, const Globals& g, int64_t i) {
  const std::string& symbol = g.atom[i];
  deck::put_symbol(text, symbol);
  put_coordinate(text, g.x[i], "  ");
  put_flag(text, g.oppx[i]);
  put_coordinate(text, g.y[i], "   ");
  put_flag(text, g.oppy[i]);
  put_coordinate(text, g.z[i], "   ");
  put_flag(text, g.oppz[i]);
  // The Qmopac2005 form ends after the z flag, whatever the column switches say.
  if (g.Qmopac2005) return;
  deck::put_charge_and_label(text, g.Qcharges, g.atomcharge[i], symbol, i);
  // With both switches on, the valence code takes the single last column and the residue name is
  // dropped.
  if (g.Qshow_valence) {
    text += "     ";
    text += g.atom_valence[i];
  } else if (g.Qlistresidue) {
    text += "     ";
    text += g.residuename[i];
  }
}

// Room for the atom lines: the widest common line with its residue or valence column.
size_t atom_lines_bound(const Globals& g) {
  // Only a reservation, so a longer line still fits; a negative natoms must become 0 before the
  // cast, or it would turn into a huge size.
  return static_cast<size_t>(g.natoms > 0 ? g.natoms : 0) * (96 + g.rtrn.size());
}

bool word_break(char c) { return c == ' ' || c == '\t' || c == ','; }

void put_title_placeholder(Globals& g) {
  if (g.Qmopac2005 && base::Len(base::Trim(g.secondline)) <= 1) g.secondline = "[No Title]";
}

// Rounded to the nearest whole charge; a sum that is no usable number counts as neutral.
int64_t rounded_charge(double sum) {
  // This test must precede llround, whose result is unspecified for NaN or a value outside its
  // range.
  if (!std::isfinite(sum) || std::fabs(sum) > 1e15) return 0;
  return std::llround(sum);
}

// The deck with the keyword line given: header, atom lines, closing lines.
std::string deck_text(const Globals& g, std::string_view keyword_line) {
  const std::string& e = g.rtrn;
  std::string text;
  text.reserve(keyword_line.size() + g.secondline.size() + g.thirdline.size() +
               atom_lines_bound(g) + 8 * e.size() + 8);
  text += keyword_line;
  text += e;
  text += g.secondline;
  text += e;
  text += g.thirdline;
  text += e;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    put_atom_line(text, g, i);
    text += e;
  }
  text += "  ";
  text += e;
  text += " ";
  text += e;
  return text;
}

}  // namespace

std::string cartesian_atom_line(const Globals& g, int64_t i) {
  std::string line;
  put_atom_line(line, g, i);
  return line;
}

std::string cartesian_deck_text(const Globals& g) { return deck_text(g, g.firstline); }

// Scans a copy for each CHARGE that starts a word and is followed by an equals sign, with spaces
// allowed around it. With c = -2, "PM3 CHARGE = 1 XYZ" matches at 4, the value spans 13 to 14, and
// the result is "PM3 CHARGE = -2 XYZ".
std::string keyword_line_with_charge(std::string_view line, int64_t c) {
  const std::string value = base::str(c);
  std::string out(line);
  bool found = false;
  size_t from = 0;
  while (true) {
    const size_t at = base::find_nocase(out, "CHARGE", from);
    if (at == std::string::npos) break;
    // Moving on before the checks lets every "continue" below make progress.
    from = at + 6;
    if (at > 0 && !word_break(out[at - 1])) continue;
    size_t k = at + 6;
    while (k < out.size() && out[k] == ' ') ++k;
    if (k >= out.size() || out[k] != '=') continue;
    ++k;
    while (k < out.size() && out[k] == ' ') ++k;
    size_t end = k;
    while (end < out.size() && !word_break(out[end])) ++end;
    out.replace(k, end - k, value);
    // The new value may differ in length from the old, so the search resumes after what was
    // written.
    from = k + value.size();
    found = true;
  }
  if (!found) out += " CHARGE=" + value;
  return out;
}

CartesianDeck XYZ_To_Text(Globals& g, const CartesianWriteOptions& options) {
  CartesianDeck deck;
  // May change g.charge, which is read further down to choose the net charge.
  if (options.assign_charge_and_multiplicity) options.assign_charge_and_multiplicity(g);
  for (int64_t i = 1; i <= g.natoms; ++i)
    if (std::fabs(g.z[i]) > 0.1) deck.clear_assume_xy_plane = true;

  // Returns before the title and charge steps; without a writer the text stays empty.
  if (options.gaussian_mode) {
    deck.gaussian = true;
    if (options.gaussian_writer) deck.text = options.gaussian_writer(g);
    return deck;
  }

  put_title_placeholder(g);
  const bool verivu = base::InStr(g.firstline, "verivu") > 0;
  const bool charge_column = g.Qcharges && !g.Qmopac2005;

  double sum = 0;
  if (charge_column)
    for (int64_t i = 1; i <= g.natoms; ++i) sum += g.atomcharge[i];

  std::string keywords = g.firstline;
  // A nonzero g.charge wins over the partial charges: with 0 there and a sum of 0.98, c is 1.
  const int64_t c = g.charge != 0 ? g.charge : (charge_column ? rounded_charge(sum) : 0);
  if (c != 0) {
    if (verivu) {
      // The MNDO-CI popup has the nine rows -4..+4; a charge beyond them has no row to show.
      if (c >= -4 && c <= 4) deck.charge_popup_row = static_cast<int>(c + 4);
    } else {
      deck.charge_field = base::str(c);
    }
    keywords = keyword_line_with_charge(keywords, c);
    // Once stored, this value takes precedence over the sum on the next call unless something
    // resets it.
    g.charge = c;
    deck.net_charge = c;
  }

  deck.text = deck_text(g, keywords);
  return deck;
}

}  // namespace vextal::core
