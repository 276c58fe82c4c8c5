#pragma once
// Backbone atoms of a protein told by their residue labels (ASP85(CA)): the atom name stands in
// parentheses, so a HETATM label closed by "]" never matches.

#include <cstdint>
#include <string_view>
#include <vector>

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::protein {

/// The label holds "(N)", "(C)", "(O)", "(HN)" or "(HA)" anywhere, any case: the atoms the
/// backbone hiding takes (the alpha carbon "(CA)" stays visible).
bool is_hidden_backbone(std::string_view label);

/// The atoms 1..natoms whose labels is_hidden_backbone takes, in order.
std::vector<int64_t> hidden_backbone_atoms(const core::Globals& g);

}  // namespace vextal::protein
