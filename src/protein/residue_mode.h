#pragma once
// The residue display mode's check of the residue labels before it is switched on.

#include <string>

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::protein {

struct ResidueLabelCheck {
  /// The labels stop too early (before half of the atoms): the mode stays off.
  bool refused = false;
  /// The refusal or the warning to show; empty when every atom is labelled.
  std::string message;
};

/// An atom is labelled when its residue label is longer than three characters ("HOH" is not).
/// The first unlabelled atom i refuses when i < natoms / 2, else warns.
ResidueLabelCheck check_residue_labels(const core::Globals& g);

}  // namespace vextal::protein
