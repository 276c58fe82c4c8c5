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

}  // namespace vextal::edit
