#pragma once
// Forcing a single bond, a double bond or no bond between the two selected atoms: the mark
// goes into the window's pair tables, which the renderers read on every redraw.

#include <string>
#include <string_view>

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::edit {

enum class ForcedBond { single, double_bond, none };

inline constexpr std::string_view kTooFewSelected = "Error:  you selected less than two atoms";
inline constexpr std::string_view kTooManySelected = "Error:  you selected more than two atoms";

/// Marks the pair of selected atoms (both orders) in the table of `kind` and clears it in the
/// other two. Returns the refusal message (nothing changed) or empty.
std::string force_bond(const core::Globals& g, core::MainWindowState& w, ForcedBond kind);

/// Auto assign forced bonds: every pair of atoms 1..natoms is unforced, then a pair closer than
/// sqrt(rij2test) is forced double when bond_analysis gives above 1.25 and single when above
/// 0.25. Pairs with an atom above natoms keep their marks.
void auto_set_forced_bonds(const core::Globals& g, core::MainWindowState& w);

/// Remove bond between atoms n1 and n2: the pair is forced to no bond (both orders), its single
/// and double marks cleared. Returns the refusal for a field that names no atom (nothing
/// changed); n1 = n2 does nothing.
std::string remove_bond_n1_n2(const core::Globals& g, core::MainWindowState& w,
                              std::string_view n1_text, std::string_view n2_text);

}  // namespace vextal::edit
