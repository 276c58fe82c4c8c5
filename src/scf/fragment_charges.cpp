/*
 * Reads an assigned charge from typed text, corrects a fragment's atom charges to that total and
 * reports on the whole molecule. The correction works on the fragment's own copy and writes the
 * result through to the molecule's charge array. The total, the dipole and the report read that
 * same array, so they show corrected charges only once the correction has run.
 */
#include "scf/fragment_charges.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/convert.h"
#include "base/platform.h"
#include "base/text.h"
#include "core/globals.h"
#include "scf/fragment_listing.h"
#include "scf/fragment_set.h"

namespace vextal::scf {

namespace {

constexpr double kDebyePerElectronAngstrom = 4.8032068;

// The parentheses are part of the match: "ala(ca)" counts, a bare "CA" does not.
bool holds_ca(const std::string& label) {
  std::string u = label;
  for (char& ch : u) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return u.find("(CA)") != std::string::npos;
}

}  // namespace

std::optional<int64_t> typed_fragment_charge(std::string_view text) {
  const std::string t = base::LTrim(text);
  if (t.empty()) return std::nullopt;
  size_t k = 0;
  if (t[k] == '+' || t[k] == '-') ++k;
  const size_t digits_from = k;
  while (k < t.size() && std::isdigit(static_cast<unsigned char>(t[k]))) ++k;
  // One digit on either side of the point is enough: ".5" and "5." are numbers, a lone "." or sign
  // is not.
  bool any = k > digits_from;
  if (k < t.size() && t[k] == '.') {
    const size_t after = ++k;
    while (k < t.size() && std::isdigit(static_cast<unsigned char>(t[k]))) ++k;
    any = any || k > after;
  }
  if (!any) return std::nullopt;
  if (k < t.size() && (t[k] == 'e' || t[k] == 'E')) {
    size_t e = k + 1;
    if (e < t.size() && (t[e] == '+' || t[e] == '-')) ++e;
    const size_t exponent_from = e;
    while (e < t.size() && std::isdigit(static_cast<unsigned char>(t[e]))) ++e;
    // The exponent is taken only when it has digits, so "2e" reads as 2 and "1.5e1" as 15.
    if (e > exponent_from) k = e;
  }
  // Only the scanned prefix reaches strtod, which keeps out forms it would accept itself, such as
  // "inf" or hexadecimal. An overflowing exponent gives infinity and is refused; "99.9" gives 99.
  const double v = std::strtod(t.substr(0, k).c_str(), nullptr);
  if (!std::isfinite(v) || std::trunc(v) < -99 || std::trunc(v) > 99) return std::nullopt;
  return static_cast<int64_t>(std::trunc(v));
}

NormalisedCharges normalise_fragment_charges(CurrentFragment& c, const Fragment& f, int64_t q,
                                             double sum, bool to_end_atom, core::Globals& g) {
  NormalisedCharges out;
  out.sum = sum;
  const double d = sum - static_cast<double>(q);
  // The negated test also returns early for a sum that is not a number, leaving the charges alone.
  if (!(std::fabs(d) > 0.0001) || c.nfatoms < 1) return out;
  int64_t end = 0;
  if (to_end_atom) {
    for (int64_t i = 1; i <= c.nfatoms && end == 0; ++i)
      if (holds_ca(c.residuename_fragment[i])) end = i;
    // Runs only when no label matched, so a "(CA)" atom wins over an "F" that comes earlier.
    for (int64_t i = 1; i <= c.nfatoms && end == 0; ++i)
      if (base::equals_nocase(c.atomf[i], "F")) end = i;
  }
  // A sum of 0.3 against q = 0 over three atoms takes 0.1 from each, or the whole 0.3 from the end
  // atom if one was found.
  const double each = d / static_cast<double>(c.nfatoms);
  if (end != 0) c.atomfcharge[end] -= d;
  out.sum = 0;
  for (int64_t i = 1; i <= c.nfatoms; ++i) {
    if (end == 0) c.atomfcharge[i] -= each;
    // The fragment's atom list counts from 0 and the copy from 1; the list needs at least nfatoms
    // entries.
    g.atomcharge[f.atoms[static_cast<size_t>(i - 1)]] = c.atomfcharge[i];
    out.sum += c.atomfcharge[i];
    ++out.written;
    base::platform().yield_point();
  }
  out.changed = true;
  return out;
}

double system_charge(const core::Globals& g, int64_t natoms) {
  double s = 0;
  for (int64_t i = 1; i <= natoms; ++i) s += g.atomcharge[i];
  return s;
}

// When the charges do not add up to zero, the result changes with the molecule's position. Charges
// +1 and -1 placed 1 Angstrom apart give 4.8032068.
double molecule_dipole_moment(const core::Globals& g, int64_t natoms) {
  double mx = 0, my = 0, mz = 0;
  for (int64_t i = 1; i <= natoms; ++i) {
    mx += g.atomcharge[i] * g.x[i];
    my += g.atomcharge[i] * g.y[i];
    mz += g.atomcharge[i] * g.z[i];
  }
  return std::sqrt(mx * mx + my * my + mz * mz) * kDebyePerElectronAngstrom;
}

// The assigned charge is printed as passed in, next to a sum taken afresh from the atoms, so a
// difference between them shows.
std::string system_report(const core::Globals& g, int64_t natoms, double assigned_charge,
                          double dipole) {
  std::string out = "Total System:";
  out += kListingEol;
  out += "charge on system = " + base::format(assigned_charge, "-#0.00000");
  out += kListingEol;
  out += "sum of atom charges = " + base::format(system_charge(g, natoms), "-#0.00000");
  out += kListingEol;
  out += "dipole moment = " + base::str(dipole);
  out += kListingEol;
  out += kListingColumns;
  out += kListingEol;
  for (int64_t j = 1; j <= natoms; ++j) {
    out += atom_row(j, g.atom[j], g.x[j], g.y[j], g.z[j]) + charge_column(g.atomcharge[j]);
    out += kListingEol;
    base::platform().yield_point();
  }
  return out;
}

}  // namespace vextal::scf
