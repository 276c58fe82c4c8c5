#pragma once
// Selecting by the atom numbers typed into n1, n2 and n3 (the fields' texts are passed in). A
// number is checked against 1..natoms before it indexes anything; one outside is refused with a
// message naming the field and the valid range, and the selection is left as it was.

#include <string_view>

#include "interact/selection_outcome.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::interact {

inline constexpr std::string_view kBondFieldsMessage =
    "Please select bond as n1 and n2 and select n3 on the fragment to select";
inline constexpr std::string_view kNotBondedMessage =
    "No selection possible as n3 is not bonded to n1 or n2";

/// select_n1_n2 ("Select n1 through n2"): adds atoms n1..n2; with n2 below n1, or the n2 field
/// blank, atom n1 alone. Ends renumber mode (also when refused) and redraws.
SelectionOutcome select_n1_n2(core::Globals& g, std::string_view n1_text, std::string_view n2_text);

/// select_n1_n2_n3 ("Select n1 -> n2 via n3"): replaces the selection with the side of the bond
/// n1-n2 that holds n3: the bond atom that n3 is bonded to (the nearer one when both are, the
/// lower number on a tie) and everything bonded to it through real bonds without passing
/// through the other bond atom. Refused with kBondFieldsMessage when two numbers are equal
/// (selection unchanged); with kNotBondedMessage when n3 is bonded to neither (selection
/// cleared). Ends renumber mode and redraws.
SelectionOutcome select_n1_n2_n3(core::Globals& g, const core::MainWindowState& w,
                                 std::string_view n1_text, std::string_view n2_text,
                                 std::string_view n3_text);

/// The Edit menu's "Select atoms n1-n2": adds atoms n1..n2 (none when n2 is below n1). Leaves the
/// click modes alone.
SelectionOutcome select_n1_n2_plain(core::Globals& g, std::string_view n1_text,
                                    std::string_view n2_text);

}  // namespace vextal::interact
