/*
 * Turns the atom and ribbon arrays held in core::Globals into text, read from index 1 up to the
 * stored counts. Each writer gathers its output in a local Lines and returns the string, so
 * nothing here changes the globals or touches a file. The ribbon writer relies on its caller
 * having asked ribbon_arrays_problem first. Both forms of gen_coordinate_array go through one
 * shared builder, and tabulor_coordinates wraps that builder's block between its comment lines.
 */
#include "io/coordinate_exports.h"

#include <algorithm>
#include <cmath>

#include "base/convert.h"
#include "base/text.h"
#include "core/globals.h"

namespace vextal::io {
namespace {

constexpr std::string_view kMask = "-####0.0000000";
constexpr char kQuote = '"';

struct Lines {
  std::string text;
  void add(std::string_view line) {
    text += line;
    text += '\n';
  }
};

std::string coord(double v) { return base::format(v, kMask); }

// The symbol goes between the quotes as it is stored, so a leading blank is kept: " H" for atom 1
// gives atom(1) = " H".
void atom_line(Lines& out, int64_t i, const std::string& symbol) {
  out.add("      atom(" + base::str(i) + ") = " + kQuote + symbol + kQuote);
}

void axis_line(Lines& out, char axis, int64_t i, double v) {
  out.add(std::string("      ") + axis + "(" + base::str(i) + ") = " + coord(v));
}

// The negated comparison also catches NaN, which compares false with everything, so NaN and
// magnitudes up to 0.000001 both become "0.0".
std::string element(double v) {
  if (!(std::fabs(v) > 0.000001)) return "0.0";
  return base::Trim(base::format(v, "-#.000000"));
}

}  // namespace

std::string fortran_file_name(std::string_view title) {
  std::string name = std::string(title) + ".f";
  // The limit counts the suffix: a 14-character title makes 16 and stays whole, while a
  // 15-character one makes 17 and is cut to 14 + 2 = 16.
  if (base::Len_chars(name) > 16) name = base::Left_chars(name, 14) + ".f";
  return name;
}

std::string tabulor_file_name(std::string_view title) {
  std::string name = std::string(title) + ".txt";
  // The longest name that passes has 18 characters: a 15-character title makes 19 and is cut to 14
  // + 4 = 18.
  if (base::Len_chars(name) >= 19) name = base::Left_chars(name, 14) + ".txt";
  return name;
}

std::string fortran_coordinates(std::string_view title, const core::Globals& g) {
  const std::string t(title);
  const std::string n = base::str(g.natoms);
  Lines out;
  out.add("//      cartesian coordinates for " + t);
  out.add("//");
  out.add("      natoms = " + n);
  // The start values lie on the wrong sides so that the first ordinary z replaces both. With no
  // atoms they stay, the difference is 200000 in size, and the end line is written instead of the
  // reprise.
  double zmax = -100000, zmin = 100000;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    atom_line(out, i, g.atom[i]);
    axis_line(out, 'x', i, g.x[i]);
    axis_line(out, 'y', i, g.y[i]);
    axis_line(out, 'z', i, g.z[i]);
    zmax = std::max(zmax, g.z[i]);
    zmin = std::min(zmin, g.z[i]);
  }
  // The spread decides, not the single values: z from 0.02 to 0.07 spreads over 0.05, so the atoms
  // are listed again with x and y only.
  if (std::fabs(zmax - zmin) < 0.1) {
    out.add("//");
    out.add("//    reprise without Z coordinates (which are small or zero)");
    out.add("//");
    out.add("//      x,y cartesian coordinates for " + t);
    out.add("//");
    out.add("      natoms = " + n);
    for (int64_t i = 1; i <= g.natoms; ++i) {
      atom_line(out, i, g.atom[i]);
      axis_line(out, 'x', i, g.x[i]);
      axis_line(out, 'y', i, g.y[i]);
    }
  } else {
    out.add("//  end of data set for " + t);
  }
  out.add("//      Basic version of cartesian coordinates for " + t);
  out.add("//");
  out.add("//");
  out.add("      natoms = " + n);
  // This loop gives every atom zero coordinates and the symbol H. The lines after it may therefore
  // leave out whatever already has those values, and they must follow the loop or it would
  // overwrite them.
  out.add(" for ii = 1 to natoms");
  out.add(" x(ii)=0.0");
  out.add(" y(ii)=0.0");
  out.add(" z(ii)=0.0");
  out.add(" atom(ii)=\"H\"");
  out.add(" next");
  out.add("// following are nonzero coordinates and non-H atom assignments");
  for (int64_t i = 1; i <= g.natoms; ++i) {
    // Symbols read from outputs carry the element table's leading blank (" H").
    if (!base::equals_nocase(base::Trim(g.atom[i]), "H")) atom_line(out, i, g.atom[i]);
    axis_line(out, 'x', i, g.x[i]);
    axis_line(out, 'y', i, g.y[i]);
    // A z within 0.00001 of zero gets no line and keeps the 0.0 set by the loop; x and y are
    // written even when zero.
    if (std::fabs(g.z[i]) > 0.00001) axis_line(out, 'z', i, g.z[i]);
  }
  out.add("//  end of data set for " + t);
  return out.text;
}

// Compares upper bounds with counts before anything is indexed. With 10 carbonyls and 14 ribbon
// atoms, inca, xca, yca and zca must reach 14, but the oxygen arrays only 10, since later records
// have no oxygen.
std::optional<std::string> ribbon_arrays_problem(const core::Globals& g) {
  const int64_t backbone = std::max<int64_t>(g.ncarbonyls, 0);
  const int64_t all = std::max(g.nribbon_atoms, backbone);
  const bool short_entries =
      g.inca.ubound() < all || g.xca.ubound() < all || g.yca.ubound() < all || g.zca.ubound() < all;
  const bool short_oxygens =
      g.xco.ubound() < backbone || g.yco.ubound() < backbone || g.zco.ubound() < backbone;
  if (short_entries || short_oxygens)
    return "The ribbon model holds fewer entries than its counts name; nothing was written.";
  return std::nullopt;
}

std::string ribbon_coordinates(std::string_view title, const core::Globals& g) {
  Lines out;
  out.add("//      ribbon coordinates for " + std::string(title));
  out.add("//");
  out.add("ncarbonyls = " + base::str(g.ncarbonyls));
  out.add("nribbon_atoms = " + base::str(g.nribbon_atoms));
  out.add("nselected_residue_atoms=" + base::str(g.nselected_residue_atoms));
  out.add(" ");
  // Leaves the opening quote unclosed: the backbone loop adds the oxygen position before closing
  // it, the other loop closes it at once.
  const auto head = [&](int64_t k) {
    return "s(" + base::str(k) + ") =" + kQuote + base::str(g.inca[k]) + "," + base::str(g.xca[k]) +
           "," + base::str(g.yca[k]) + "," + base::str(g.zca[k]);
  };
  for (int64_t k = 1; k <= g.ncarbonyls; ++k)
    out.add(head(k) + "," + base::str(g.xco[k]) + "," + base::str(g.yco[k]) + "," +
            base::str(g.zco[k]) + kQuote);
  // Goes on where the backbone loop stopped, at record 11 after 10 carbonyls. The clamp makes a
  // negative count start at 1, as index 0 is not a record.
  for (int64_t k = std::max<int64_t>(g.ncarbonyls, 0) + 1; k <= g.nribbon_atoms; ++k)
    out.add(head(k) + kQuote);
  return out.text;
}

namespace {

// A null charges pointer means no Q line. The numeric lists open with a 0.0 that belongs to no
// atom, so atom i stands at position i counted from 0: x values 1.5 and 0 give three entries, the
// last one "0.0".
std::string coordinate_array(const base::Array<std::string>& atom, const base::Array<double>& x,
                             const base::Array<double>& y, const base::Array<double>& z,
                             const base::Array<double>* charges, int64_t count) {
  std::string symbols, xs = "x()=array(0.0", ys = "y()=array(0.0", zs = "z()=array(0.0",
                       qs = "Q()=array(0.0";
  for (int64_t i = 1; i <= count; ++i) {
    xs += ", " + element(x[i]);
    ys += ", " + element(y[i]);
    zs += ", " + element(z[i]);
    if (charges) qs += ", " + element((*charges)[i]);
    symbols += atom[i];
    // Commas go only between symbols, so the split does not get an empty last piece.
    if (i < count) symbols += ",";
  }
  Lines out;
  out.add("natoms=" + base::str(count));
  out.add("atom()=string_split(\"" + symbols + "\",\",\")");
  out.add(xs + ")");
  out.add(ys + ")");
  out.add(zs + ")");
  if (charges) out.add(qs + ")");
  return out.text;
}

}  // namespace

std::string gen_coordinate_array(const base::Array<std::string>& atom, const base::Array<double>& x,
                                 const base::Array<double>& y, const base::Array<double>& z,
                                 int64_t count, int64_t) {
  return coordinate_array(atom, x, y, z, nullptr, count);
}

std::string gen_coordinate_array(const base::Array<std::string>& atom, const base::Array<double>& x,
                                 const base::Array<double>& y, const base::Array<double>& z,
                                 const base::Array<double>& charges, int64_t count, int64_t) {
  return coordinate_array(atom, x, y, z, &charges, count);
}

std::string tabulor_coordinates(std::string_view title, const core::Globals& g) {
  const std::string t(title);
  Lines out;
  out.add("//      cartesian coordinates for " + t);
  out.add("//");
  // The block already ends in a line break and add puts another after it, which makes the empty
  // line before the closing comment.
  out.add(g.Qcharges ? gen_coordinate_array(g.atom, g.x, g.y, g.z, g.atomcharge, g.natoms, 6)
                     : gen_coordinate_array(g.atom, g.x, g.y, g.z, g.natoms, 6));
  out.add("//  end of coordinate set for " + t);
  return out.text;
}

}  // namespace vextal::io
