#pragma once
// Hyper-symmetrize: the molecule centred (optionally turned first so atoms n2 and n3 lie along
// X) and every coordinate snapped to a multiple of n1/100 Angstrom.

#include <cstdint>
#include <string_view>

#include "core/commands.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::edit {

inline constexpr std::string_view kHyperNeedsCartesian =
    "You can only hyper-symmetrize in cartesian coordinates";
inline constexpr std::string_view kHyperBadAtoms =
    "You have requested to orient atoms n2 and n3 along x, but filled the boxes with bad numbers";
inline constexpr std::string_view kHyperBadStep = "n1 must be set to a value greater than 1";

/// index 0: centre and snap; index 1: first orient(n2, n3, t) with t = n3 + 1 (n2 - 1 when n3 is
/// the last atom). Refusals change nothing: a deck that is not Cartesian, n1 <= 1 (a step of
/// 0.01 Angstrom or less), and for index 1 any triple orient refuses (or n2 = n3).
core::CommandOutcome hyper_symmetrize(core::Globals& g, core::MainWindowState& w, int64_t index,
                                      std::string_view n1_text, std::string_view n2_text,
                                      std::string_view n3_text);

}  // namespace vextal::edit
