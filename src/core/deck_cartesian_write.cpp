#include "core/deck_cartesian_write.h"

#include <cmath>

#include "base/convert.h"
#include "base/text.h"
#include "core/globals.h"

namespace vextal::core {

namespace {

std::string pad_left(std::string s, size_t width) {
  if (s.size() < width) s.insert(0, width - s.size(), ' ');
  return s;
}

std::string coordinate(double v, const char* lead) {
  return pad_left(lead + base::format(v, "-###0.00000000"), 17);
}

std::string flag(int64_t f) { return "  " + base::format(static_cast<double>(f), "#"); }

bool word_break(char c) { return c == ' ' || c == '\t' || c == ','; }

void put_title_placeholder(Globals& g) {
  if (g.Qmopac2005 && base::Len(base::Trim(g.secondline)) <= 1) g.secondline = "[No Title]";
}

// Rounded to the nearest whole charge; a sum that is no usable number counts as neutral.
int64_t rounded_charge(double sum) {
  if (!std::isfinite(sum) || std::fabs(sum) > 1e15) return 0;
  return std::llround(sum);
}

}  // namespace

std::string cartesian_atom_line(const Globals& g, int64_t i) {
  const std::string& symbol = g.atom[i];
  std::string line = symbol.size() < 2 ? " " + symbol : symbol;
  line += coordinate(g.x[i], "  ") + flag(g.oppx[i]);
  line += coordinate(g.y[i], "   ") + flag(g.oppy[i]);
  line += coordinate(g.z[i], "   ") + flag(g.oppz[i]);
  if (g.Qmopac2005) return line;
  line += "     ";
  if (g.Qcharges) line += base::format(g.atomcharge[i], "+0.0000") + "   ";
  line += symbol + base::str(i);
  if (g.Qshow_valence)
    line += "     " + g.atom_valence[i];
  else if (g.Qlistresidue)
    line += "     " + g.residuename[i];
  return line;
}

std::string cartesian_deck_text(const Globals& g) {
  const std::string& e = g.rtrn;
  std::string text = g.firstline + e + g.secondline + e + g.thirdline + e;
  for (int64_t i = 1; i <= g.natoms; ++i) text += cartesian_atom_line(g, i) + e;
  return text + "  " + e + " " + e;
}

std::string keyword_line_with_charge(std::string_view line, int64_t c) {
  const std::string value = base::str(c);
  std::string out(line);
  bool found = false;
  size_t from = 0;
  while (true) {
    const size_t at = base::find_nocase(out, "CHARGE", from);
    if (at == std::string::npos) break;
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
    from = k + value.size();
    found = true;
  }
  if (!found) out += " CHARGE=" + value;
  return out;
}

CartesianDeck XYZ_To_Text(Globals& g, const CartesianWriteOptions& options) {
  CartesianDeck deck;
  if (options.assign_charge_and_multiplicity) options.assign_charge_and_multiplicity(g);
  for (int64_t i = 1; i <= g.natoms; ++i)
    if (std::fabs(g.z[i]) > 0.1) deck.clear_assume_xy_plane = true;

  if (options.gaussian_mode) {
    deck.gaussian = true;
    if (options.gaussian_writer) deck.text = options.gaussian_writer(g);
    return deck;
  }

  put_title_placeholder(g);
  const bool verivu = base::InStr(g.firstline, "verivu") > 0;
  const bool charge_column = g.Qcharges && !g.Qmopac2005;

  const std::string& e = g.rtrn;
  std::string atoms;
  double sum = 0;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    atoms += cartesian_atom_line(g, i) + e;
    if (charge_column) sum += g.atomcharge[i];
  }

  std::string keywords = g.firstline;
  const int64_t c = g.charge != 0 ? g.charge : (charge_column ? rounded_charge(sum) : 0);
  if (c != 0) {
    if (verivu) {
      // The MNDO-CI popup has the nine rows -4..+4; a charge beyond them has no row to show.
      if (c >= -4 && c <= 4) deck.charge_popup_row = static_cast<int>(c + 4);
    } else {
      deck.charge_field = base::str(c);
    }
    keywords = keyword_line_with_charge(keywords, c);
    g.charge = c;
    deck.net_charge = c;
  }

  deck.text = keywords + e + g.secondline + e + g.thirdline + e + atoms + "  " + e + " " + e;
  return deck;
}

}  // namespace vextal::core
