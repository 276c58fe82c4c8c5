#pragma once
// n1 through n2 to XY plane: the molecule turned so a run of consecutive atoms lies as flat as
// it can parallel to the XY plane, centred at the origin.

#include <string_view>

#include "core/commands.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::edit {

inline constexpr std::string_view kPlaneRunTooShort =
    "Can't orient molecule, please make sure that n2 - n1 > 2";
inline constexpr std::string_view kPlaneRunNoPlane =
    "Can't orient molecule: atoms n1 through n2 lie on one line";

/// Tries the plane through atoms n1, n2 and each atom between them, keeps the one from which the
/// run's atoms lie least far (sum of squared distances), turns the molecule into it with
/// orient(n1, k, n2) and centres it. Refusals change nothing: n1 or n2 outside 1..natoms,
/// n2 - n1 < 3, or no atom between them off the line n1-n2.
core::CommandOutcome n1_n2_XY_plane(core::Globals& g, core::MainWindowState& w,
                                    std::string_view n1_text, std::string_view n2_text);

}  // namespace vextal::edit
