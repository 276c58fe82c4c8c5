#pragma once
// Marking the MNDO-CI pi system (from the selection, from an atom range, or clearing it) and
// the starting MNDO-CI lines written for a marked system, with the charge guessed from the
// partial charges, or from the valence-electron parity and the charged groups.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::verivu {

inline constexpr const char* kLeaveCreationForPi =
    "To view verivu pi atoms you need to switch to normal mode.  We will do this for you.";
inline constexpr const char* kPiRangeRefusal =
    "please make sure that  n1>0 and n2>0 and n2>n1 and n2<=natoms";
inline constexpr const char* kSelectPiAtomsFirst =
    "You must select the pi atoms first.  Your selection should include only those atoms which "
    "you want included in the verivu calculation.  Other pi atoms should be left out.";
inline constexpr const char* kSeparatePiSystems =
    "There are two non-contiguous pi systems.  You should consider running these separately.";
inline constexpr const char* kChargeUnknown =
    "This is a charged system, but we can't figure out the charge.  Please fill in the charge at "
    "left.";

struct PiMarking {
  std::string message;   ///< a refusal, or the warning about separate systems
  bool proceed = false;  ///< the marks stand: write the starting lines
  int64_t npi = 0;       ///< atoms marked
};

/// Index 0: the selected atoms other than hydrogens ("h" is one, "H1" is not) become the marks
/// and everything is deselected; fewer than two such atoms is refused and changes nothing.
/// Index 1: atoms n1..n2 (field texts, cut toward zero; 0 < n1 < n2 <= natoms) are marked and
/// everything deselected. Index 2: the marked atoms become the selection and the marks go.
/// A marked system of two or more parts (atoms joined below 1.8 Angstrom) gets the warning.
PiMarking mark_pi_system(core::Globals& g, int64_t index, std::string_view n1, std::string_view n2);

/// Parts of the marked system: marked atoms joined by steps below 1.8 Angstrom.
int64_t pi_system_parts(const core::Globals& g);

struct StartingLines {
  std::string message;            ///< the charge guess's message, when it has one
  std::optional<int64_t> charge;  ///< nullopt: undetermined ("CHARGE=??")
  /// Row of the MNDO-CI charge popup to choose (charge + 4 for -1, 0, +1); nullopt to leave it.
  std::optional<int64_t> charge_row;
};

/// Writes verivu_pilist and the deck's lines 1 to 3 for the marked system of `g`: line 1 the
/// starting MNDO-CI line with its CI sizes and charge, line 2 "n={000,000}," and the pi list,
/// line 3 extended by the old title while it is under 10 characters. The charge is the partial
/// charges' sum rounded to the nearest integer while Qcharges, else 0 for an even number of
/// valence electrons, else guessed from the group flags of `w`; 9 or more is undetermined.
StartingLines write_starting_lines(core::Globals& g, const core::MainWindowState& w);

}  // namespace vextal::verivu
