#pragma once
// The small queries every selection command shares: reading the n1, n2, n3 fields, checking an
// atom number, the derived flags Globals::Qselected and MainWindowState::Qhidden, and the
// hydrogen test of the bond rules.

#include <cstdint>
#include <string>
#include <string_view>

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::interact {

/// The number a field's text holds: its leading number truncated toward zero ("4.9" gives 4,
/// "-2.7" gives -2); 0 for empty or non-numeric text.
int64_t field_number(std::string_view text);

/// Empty when `value` is an atom number 1..natoms; otherwise the refusal naming the field and
/// the valid range ("n3 must be an atom number from 1 to 8.").
std::string atom_number_refusal(std::string_view field, int64_t value, int64_t natoms);

/// Number of selected atoms among 1..natoms.
int64_t count_selected(const core::Globals& g);

/// Sets Qselected to whether any atom 1..natoms is selected, and returns it. Every command that
/// changes the selection ends here, so the flag never goes stale.
bool update_Qselected(core::Globals& g);

/// Atom i is hidden in window w (false for a number outside the table).
bool is_hidden(const core::MainWindowState& w, int64_t i);

/// Some atom 1..natoms is hidden in w: "Show All Atoms" is enabled exactly then.
bool any_hidden(const core::Globals& g, const core::MainWindowState& w);

/// Sets w.Qhidden to any_hidden and returns it. Every command that sets hidden flags ends here.
bool update_Qhidden(const core::Globals& g, core::MainWindowState& w);

/// The symbol, trimmed of blanks, is "H" in either case.
bool is_hydrogen(std::string_view symbol);

/// Squared distance of atoms i and j, square Angstrom.
double distance2(const core::Globals& g, int64_t i, int64_t j);

}  // namespace vextal::interact
