#pragma once
// The ModRedundant lines of the Gaussian deck: freezing atoms, releasing them, the scan and
// freeze entries of two to four selected atoms, and bringing a saved deck's text in line
// with the list. Also the MOPAC scan list of values appended to a deck.

#include <cstdint>
#include <string>
#include <string_view>

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::jobs {

inline constexpr std::string_view kN1AboveN2 =
    "n1 must be less than or equal to n2.  We exit now so you can fix this.";
inline constexpr std::string_view kNeedGaussianMode =
    "You must be in Gaussian mode to use this menu item.";
inline constexpr std::string_view kSelectTwo = "You have to select at least two atoms first dummy";
inline constexpr std::string_view kSelectAtMostFour =
    "You can select a maximum of four atoms.  Please correct and try again.";
inline constexpr std::string_view kZeroStep = "Please make sure n3 is not equal to zero";

/// Which atoms a freeze entry picks: 1 the selected ones, 2 every atom not named H (any
/// case), 3 atoms n1..n2.
bool freeze_picks(const core::Globals& g, int64_t entry, int64_t i, int64_t n1, int64_t n2);

/// Adds "X i F" for every atom the entry picks into the first free slot (text shorter than two
/// characters), unless some slot holds the line already (any case). A full list drops the line.
void freeze_atoms(core::Globals& g, int64_t entry, int64_t n1, int64_t n2);

/// Empties the list, clears Qaddredundant, and resets the Z-matrix optimisation flags (1, less
/// the coordinates the first three atoms do not have).
void release_mod_redundants(core::Globals& g);

/// The route with ModRedundant as an option of its Opt keyword (one is added when it has none).
std::string route_with_modredundant(std::string_view route);
/// add_modredundant: while Qaddredundant, the text split at `eol` with ModRedundant added to
/// the Opt keyword of a route line that names no ModRedundant job, each line followed by `eol`,
/// then every slot's line that the text does not hold (any case). Without Qaddredundant the
/// text comes back.
std::string add_modredundant(const core::Globals& g, std::string_view text, std::string_view eol);

/// The scan ("B 1 19 S 10 -0.10000") or freeze ("B 23 32 F") entry of the selected atoms, and
/// the title describing the coordinate.
struct ScanEntry {
  std::string message;  ///< the refusal; empty when entry and title are set
  std::string entry, title;
};
ScanEntry scan_entry(const core::Globals& g, bool freeze, double n1, double n2);

/// Stores an entry: the first free slot while Qaddredundant, else a fresh list holding only it.
void store_scan_entry(core::Globals& g, const std::string& entry);

/// The deck with the MOPAC scan values n1 to n2 by |n3| appended, one empty line between.
/// message is set (and text empty) for a zero step or more than 10,000 values.
struct ScanList {
  std::string text, message;
};
ScanList mopac_scan_list(std::string_view deck, double n1, double n2, double n3,
                         std::string_view eol);

/// analyze_stochiometry: C, H, O, N, S, F, Cl, Br, I first, then by atomic number; each
/// symbol followed by its count ("H2O1").
std::string analyze_stochiometry(core::Globals& g);

/// heat_of_formation: from the total energy E (hartree) and the atoms' reference energies, in
/// kJ/mol, stored in energy_hof. An atom without a reference energy gives 0 and leaves
/// energy_hof alone.
double heat_of_formation(core::Globals& g, double E);

/// The popup rows show_gaussian_state gives the job panel for the method and route read.
struct GaussianPanelState {
  std::string hamiltonian;
  bool select_hamiltonian = false;
  bool has_basis = false;
  std::string basis;
  std::string option;
};
GaussianPanelState gaussian_panel_state(std::string_view method, std::string_view route);

}  // namespace vextal::jobs
