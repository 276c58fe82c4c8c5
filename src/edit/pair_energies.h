#pragma once
// Non-bonded strain: the pair energy of two atoms (exp-6 van der Waals, optionally Coulomb),
// the energy of one methyl group's hydrogens against the rest, the non-bonded pair test, and
// the ranked table of the strongest repulsions and attractions (Globals::atreps) that the
// repulsion displays draw.

#include <cstdint>
#include <string>
#include <vector>

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::edit {

/// Pair energy of atoms i and j (1..natoms), kcal/mol, from atom_rstar and atom_eps; mode 1
/// adds the Coulomb term (relative permittivity 4, ten times for H with O) while the molecule
/// has charges. Two atoms at one place give +infinity.
double vdwij(const core::Globals& g, int64_t i, int64_t j, int64_t mode);

/// The van der Waals energy (kcal/mol) of the hydrogens within 1.304 Angstrom of atom i
/// (squared distance below 1.7) against every atom outside that group.
double methyl_repulsion(const core::Globals& g, int64_t i);

/// The bonded neighbours of every atom 1..natoms (ascending), an atom counting as a neighbour
/// when closer than sqrt(rij2test) and bonded by bond_analysis.
std::vector<std::vector<int64_t>> bonded_neighbours(const core::Globals& g,
                                                    const core::MainWindowState& w);

/// Atoms i and j are neither bonded (bond_analysis at their distance) nor bonded to a common
/// atom. `neighbours` is bonded_neighbours of the same molecule.
bool Qnotcommon(const core::Globals& g, const core::MainWindowState& w,
                const std::vector<std::vector<int64_t>>& neighbours, int64_t i, int64_t j);
/// The same, finding the neighbours of the two atoms on the spot.
bool Qnotcommon(const core::Globals& g, const core::MainWindowState& w, int64_t i, int64_t j);

/// The window settings genatreps reads: check marks 6, 7 and 10 of show_repulsions_attractions,
/// the n1 and n2 fields, and the window's Qoptmethyls and Qcreation_mode.
struct AtrepsSettings {
  bool limit_to_n1_n2 = false;          ///< item 6
  bool exclude_electrostatics = false;  ///< item 7
  bool hydrogen_bonds_only = false;     ///< item 10
  bool optmethyls = false;
  bool creation_mode = false;
  std::string n1_text, n2_text;
};

/// Rebuilds rows 1..natreps of Globals::atreps (natreps raised to at least 10, the table grown
/// to hold it): odd rows the strongest attractions, even rows the strongest repulsions, each
/// row (energy x 100000 truncated and saturated, lower atom, higher atom).
void genatreps(core::Globals& g, const core::MainWindowState& w, const AtrepsSettings& s);

}  // namespace vextal::edit
