#pragma once
// What the fragment charge window does with charges besides computing them: bringing a
// fragment's charges to its assigned total, the assigned charge typed into the window, and the
// molecule's total charge, dipole and report.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::scf {

struct CurrentFragment;
struct Fragment;

/// The refusal of a charge text that is no whole number from -99 to 99.
inline constexpr std::string_view kChargeFieldRefusal = "Q= needs a whole number from -99 to 99.";

/// The charge a text begins with, cut toward zero ("1.7" 1, "-1.7" -1); none when the text
/// does not begin with a number or that number cut toward zero lies outside -99..99.
std::optional<int64_t> typed_fragment_charge(std::string_view text);

struct NormalisedCharges {
  bool changed = false;  ///< the sum was more than 1e-4 off the assigned charge
  double sum = 0;        ///< the fragment's charge sum afterwards
  int64_t written = 0;   ///< atom charges written into the molecule
};

/// Brings the copy's charges (sum `sum`) to the assigned charge q when they are more than 1e-4
/// off: all of the difference onto the first atom whose residue label holds "(CA)" (any case),
/// else the first "F", when `to_end_atom`; otherwise, or with neither, spread evenly. Every
/// charge of the fragment is then written into g.atomcharge at its molecule atom.
NormalisedCharges normalise_fragment_charges(CurrentFragment& c, const Fragment& f, int64_t q,
                                             double sum, bool to_end_atom, core::Globals& g);

/// The sum of the charges of atoms 1..natoms (0 for none).
double system_charge(const core::Globals& g, int64_t natoms);
/// The length of the sum of charge times position over atoms 1..natoms, in debye (4.8032068
/// per elementary charge and Angstrom), about the origin.
double molecule_dipole_moment(const core::Globals& g, int64_t natoms);

/// "Total System:", the assigned charge, the sum of the charges, the dipole, the column header,
/// then one 58-character line per atom of the molecule.
std::string system_report(const core::Globals& g, int64_t natoms, double assigned_charge,
                          double dipole);

}  // namespace vextal::scf
