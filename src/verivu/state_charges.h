#pragma once
// The charges of one MNDO-CI state, or the change of charge between two states, loaded from a
// window's state-charge store into the molecule's atomic charges.

#include <string>
#include <string_view>
#include <vector>

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::verivu {

inline constexpr const char* kStateNumberRange = "n1 (and n2) must be a state number from 0 to 9";
inline constexpr const char* kStatesMustDiffer =
    "Please set n1<>n2, otherwise the difference will be zero";

struct StateChargeOutcome {
  /// A refusal, or the notice shown before (difference) or after (one state) the read-out.
  std::string message;
  bool loaded = false;
  std::string label;           ///< the heat-of-formation label's new text
  std::string total;           ///< the heat-of-formation field's new text ("+0.00000")
  std::string canvas_message;  ///< canvas message 1
};

/// "Load Charges for State S(n1)": n1 is the field's text (its leading number cut toward zero;
/// empty is 0). A state must be 0..9 and carry at least one negative charge over atoms
/// 1..natoms; then atomcharge gets the state's charges. A refusal changes nothing.
StateChargeOutcome verivu_Q_n1(core::Globals& g, const core::MainWindowState& w,
                               std::string_view n1);

/// "Load Delta Qs for state n2 - n1": equal numbers are refused first, then both states are
/// tested as above; atomcharge gets Q[S(n2)] minus Q[S(n1)].
StateChargeOutcome verivu_Q_n2_minus_n1(core::Globals& g, const core::MainWindowState& w,
                                        std::string_view n1, std::string_view n2);

}  // namespace vextal::verivu
