/*
 * Builds the two text reports of a fragment by appending finished lines to one string. Both take
 * their atom lines from atom_columns, which reads the 1-based arrays of the fragment copy and
 * leaves the padding to atom_row; only the fragment listing adds a charge column behind it. Every
 * line passes through line(), so the line end is set in one place.
 */
#include "scf/fragment_listing.h"

#include "base/convert.h"
#include "base/platform.h"
#include "scf/fragment_set.h"

namespace vextal::scf {

namespace {

// Charges use this mask too, so they get the same decimals as the coordinates.
std::string coordinate(double v) { return base::format(v, "-#0.0000"); }

std::string atom_columns(const CurrentFragment& c, int64_t i) {
  return atom_row(i, c.atomf[i], c.xf[i], c.yf[i], c.zf[i]);
}

void line(std::string& out, std::string_view text) {
  out += text;
  out += kListingEol;
}

}  // namespace

std::string atom_row(int64_t number, std::string_view label, double x, double y, double z) {
  // An atom number above 999 loses its leading digits here: 1234 shows as "234", and the columns
  // after it stay in place.
  return right_column(std::to_string(number), 3) + right_column(label, 5) +
         right_column(coordinate(x), 14) + right_column(coordinate(y), 12) +
         right_column(coordinate(z), 12);
}

std::string charge_column(double q) { return right_column(coordinate(q), 12); }

std::string right_column(std::string_view text, size_t width) {
  // This case must come first, since the unsigned subtraction below would wrap around for a longer
  // text. "12345" in a width of 3 becomes "345".
  if (text.size() >= width) return std::string(text.substr(text.size() - width));
  return std::string(width - text.size(), ' ') + std::string(text);
}

std::string fragment_listing(const ListingHeader& h, const CurrentFragment& c) {
  std::string out;
  line(out, "Fragment Number " + std::to_string(h.ifragment));
  line(out, h.Rfrag);
  line(out, h.Sfrag);
  // Without a value the line is left out altogether and the later lines move up.
  if (h.hof) line(out, "heat of formation = " + base::format(*h.hof, "-#0.00000"));
  line(out, "charge on system = " + base::format(static_cast<double>(h.Qfragment), "-#0.00000"));
  line(out, "sum of atom charges = " + base::format(h.charge_sum, "-#0.00000"));
  line(out, "dipole moment = " + base::str(h.dipole));
  line(out, kListingColumns);
  for (int64_t i = 1; i <= c.nfatoms; ++i) {
    line(out, atom_columns(c, i) + charge_column(c.atomfcharge[i]));
    base::platform().yield_point();
  }
  return out;
}

std::string coordinate_listing(int64_t ifragment, std::string_view Rfrag, std::string_view Sfrag,
                               int64_t Qfragment, const CurrentFragment& c) {
  std::string out;
  line(out, "Fragment Number " + std::to_string(ifragment));
  line(out, Rfrag);
  line(out, Sfrag);
  // Written as a plain integer, unlike the fragment listing, which puts the charge through a
  // decimal mask.
  line(out, "charge on system = " + std::to_string(Qfragment));
  line(out, " #   Atom            x            y           z");
  for (int64_t i = 1; i <= c.nfatoms; ++i) line(out, atom_columns(c, i));
  return out;
}

}  // namespace vextal::scf
