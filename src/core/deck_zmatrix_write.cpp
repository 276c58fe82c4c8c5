#include "core/deck_zmatrix_write.h"

#include "base/convert.h"
#include "base/text.h"
#include "core/globals.h"

namespace vextal::core {

namespace {

std::string pad_left(std::string s, size_t width) {
  if (s.size() < width) s.insert(0, width - s.size(), ' ');
  return s;
}

std::string flag(int64_t f) { return (f >= 0 ? "  " : " ") + base::str(f); }

std::string reference(int64_t n) { return pad_left(base::str(n), 5); }

}  // namespace

std::string zmatrix_atom_line(const Globals& g, int64_t i) {
  const std::string& symbol = g.atom[i];
  std::string line = symbol.size() < 2 ? " " + symbol : symbol;
  line += pad_left("  " + base::format(g.r43[i], "-###.0000000"), 15) + flag(g.oppr43[i]);
  line += pad_left("   " + base::format(g.a432[i], "-##0.0000000"), 15) + flag(g.oppa432[i]);
  line += pad_left("   " + base::format(g.t4321[i], "-##0.0000000"), 15) + flag(g.oppt4321[i]);
  line += reference(g.n3[i]) + reference(g.n2[i]) + reference(g.n1[i]);
  if (g.Qmopac2005) return line;
  line += "     ";
  if (g.Qcharges) line += base::format(g.atomcharge[i], "+0.0000") + "   ";
  line += symbol + base::str(i);
  if (g.Qlistresidue) line += "     " + g.residuename[i];
  return line;
}

std::string Internal_To_Text(Globals& g) {
  if (g.Qmopac2005 && base::Len(base::Trim(g.secondline)) <= 1) g.secondline = "[No Title]";
  const std::string& e = g.rtrn;
  std::string text = g.firstline + e + g.secondline + e + g.thirdline + e;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    // What the first three atoms have no use for is written, and kept, as "not optimised".
    if (i == 1) g.oppr43[1] = 0;
    if (i <= 2) g.oppa432[i] = 0;
    if (i <= 3) g.oppt4321[i] = 0;
    text += zmatrix_atom_line(g, i) + e;
  }
  // The reader ends the atoms at the first short line from line 6 on: after a lone atom a
  // second blank line keeps the trailer from being read as atoms.
  if (g.natoms == 1 && !g.trailer.empty()) text += "  " + e;
  return text + "  " + e + " " + g.trailer + e;
}

}  // namespace vextal::core
