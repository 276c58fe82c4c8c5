#include "core/deck_zmatrix_write.h"

#include <charconv>

#include "base/convert.h"
#include "base/text.h"
#include "core/deck_field_write.h"
#include "core/globals.h"

namespace vextal::core {

namespace {

// Each field put together first and added in one step.
void put_flag(std::string& text, int64_t f) {
  char field[32] = {' ', ' '};
  const auto res = std::to_chars(field + (f >= 0 ? 2 : 1), field + sizeof field, f);
  text.append(field, static_cast<size_t>(res.ptr - field));
}

// The atom number right-aligned in five columns (a longer one is not cut).
void put_reference(std::string& text, int64_t n) {
  char field[32] = {' ', ' ', ' ', ' ', ' '};
  char* const digits = field + 5;
  const auto res = std::to_chars(digits, field + sizeof field, n);
  const size_t length = static_cast<size_t>(res.ptr - digits);
  if (length >= 5)
    text.append(digits, length);
  else
    text.append(field + length, 5);
}

void put_atom_line(std::string& text, const Globals& g, int64_t i) {
  const std::string& symbol = g.atom[i];
  deck::put_symbol(text, symbol);
  static const base::NumberFormat kDistance("-###.0000000"), kAngle("-##0.0000000");
  kDistance.append_padded(text, "  ", g.r43[i], 15);
  put_flag(text, g.oppr43[i]);
  kAngle.append_padded(text, "   ", g.a432[i], 15);
  put_flag(text, g.oppa432[i]);
  kAngle.append_padded(text, "   ", g.t4321[i], 15);
  put_flag(text, g.oppt4321[i]);
  put_reference(text, g.n3[i]);
  put_reference(text, g.n2[i]);
  put_reference(text, g.n1[i]);
  if (g.Qmopac2005) return;
  deck::put_charge_and_label(text, g.Qcharges, g.atomcharge[i], symbol, i);
  if (g.Qlistresidue) {
    text += "     ";
    text += g.residuename[i];
  }
}

}  // namespace

std::string zmatrix_atom_line(const Globals& g, int64_t i) {
  std::string line;
  put_atom_line(line, g, i);
  return line;
}

std::string Internal_To_Text(Globals& g) {
  if (g.Qmopac2005 && base::Len(base::Trim(g.secondline)) <= 1) g.secondline = "[No Title]";
  const std::string& e = g.rtrn;
  std::string text;
  text.reserve(g.firstline.size() + g.secondline.size() + g.thirdline.size() +
               g.trailer.size() + static_cast<size_t>(g.natoms > 0 ? g.natoms : 0) *
                                      (112 + e.size()) + 8 * e.size() + 8);
  text += g.firstline;
  text += e;
  text += g.secondline;
  text += e;
  text += g.thirdline;
  text += e;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    // What the first three atoms have no use for is written, and kept, as "not optimised".
    if (i == 1) g.oppr43[1] = 0;
    if (i <= 2) g.oppa432[i] = 0;
    if (i <= 3) g.oppt4321[i] = 0;
    put_atom_line(text, g, i);
    text += e;
  }
  // The reader ends the atoms at the first short line from line 6 on: after a lone atom a
  // second blank line keeps the trailer from being read as atoms.
  if (g.natoms == 1 && !g.trailer.empty()) {
    text += "  ";
    text += e;
  }
  text += "  ";
  text += e;
  text += " ";
  text += g.trailer;
  text += e;
  return text;
}

}  // namespace vextal::core
