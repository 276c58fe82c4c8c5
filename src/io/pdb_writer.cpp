/*
 * Checks every coordinate first and builds text afterwards, so a value that does not fit ends the
 * call while the text is still empty. The columns of an atom line come from the widths of the
 * pieces joined in order, so changing one piece moves everything after it.
 */
#include "io/pdb_writer.h"

#include <cmath>
#include <map>

#include "base/convert.h"
#include "base/text.h"
#include "core/globals.h"

namespace vextal::io {

namespace {

// A text wider than the field comes back whole; without the test the unsigned subtraction would
// wrap.
std::string right(std::string_view s, size_t width) {
  std::string out(width > s.size() ? width - s.size() : 0, ' ');
  out += s;
  return out;
}

// Eight columns: the blank one in front of the field, then the seven of the field.
std::string coordinate(double v) {
  // 12.345 becomes "+12.345", seven characters, and keeps its sign; "+123.456" is eight and loses
  // it, while 1234.567 and -123.456 fill all eight columns.
  std::string t = base::format(v, "+#0.000");
  if (t.size() > 7 && t[0] == '+') t.erase(0, 1);
  return right(t, 8);
}

// Judged after rounding, as printed: 9999.9994 passes as 9999.999, but 9999.9996 would need
// 10000.000 and fails.
bool fits(double v) {
  const double r = std::round(v * 1000.0) / 1000.0;
  return std::isfinite(v) && r >= kPdbLowest && r <= kPdbHighest;
}

}  // namespace

PdbText create_pdb_format(const core::Globals& g, std::string_view eol) {
  PdbText out;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    for (const double v : {g.x[i], g.y[i], g.z[i]}) {
      if (fits(v)) continue;
      out.refusal = "Atom " + std::to_string(i) + " (" + g.atom[i] +
                    ") has a coordinate that the PDB format cannot hold (" + base::str(v) +
                    "; the columns take -999.999 to 9999.999).";
      return out;
    }
  }
  std::string& t = out.text;
  const auto line = [&](std::string_view s) {
    t += s;
    t += eol;
  };
  line("REMARK   3");
  line("REMARK   3 REFINEMENT.");
  line("REMARK   3   PROGRAM     : Vextal 5.3 + Quantum Method (see below)");
  line("REMARK   3   AUTHORS     : Orvak (Vextal) + others (QM)");
  line("REMARK   3   " + g.firstline);
  line("REMARK   3   " + g.secondline);
  line("REMARK   3   " + g.thirdline);
  line("REMARK   4 XXXX COMPLIES WITH FORMAT V. 2.1, 25-OCT-1996");
  std::map<std::string, int64_t> counts;  // by symbol text, lower case
  for (int64_t i = 1; i <= g.natoms; ++i) {
    const std::string& symbol = g.atom[i];
    std::string name;  // columns 13-16
    if (symbol.size() > 2) {
      name = symbol.substr(0, 4);
      name.resize(4, ' ');
    } else {
      name = right(symbol, 2);
      const int64_t n = ++counts[base::Lowercase(name)];
      name += n < 10 ? std::to_string(n) + " " : n < 100 ? std::to_string(n) : "  ";
    }
    // Seven characters, four of serial, a blank, four of name and fourteen fixed ones make 30, so
    // the first coordinate field starts at column 31.
    std::string a = "ATOM   " + right(std::to_string(i), 4) + " " + name + " UNK0    1    ";
    a += coordinate(g.x[i]);
    a += coordinate(g.y[i]);
    a += coordinate(g.z[i]);
    a += "  1.00  0.00";
    line(a);
  }
  line("END");
  return out;
}

}  // namespace vextal::io
