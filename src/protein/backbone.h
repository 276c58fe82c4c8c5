#pragma once
// Backbone atoms of a protein told by their residue labels (ASP85(CA)): the atom name stands in
// parentheses, so a HETATM label closed by "]" never matches.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/deck_lines.h"

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::protein {

/// The label holds "(N)", "(C)", "(O)", "(HN)" or "(HA)" anywhere, any case: the atoms the
/// backbone hiding takes (the alpha carbon "(CA)" stays visible).
bool is_hidden_backbone(std::string_view label);

/// The atoms 1..natoms whose labels is_hidden_backbone takes, in order.
std::vector<int64_t> hidden_backbone_atoms(const core::Globals& g);

/// The class of a residue label for the backbone reordering, first match, any case: O ("(O)",
/// not in water "HOH"), CA, CB, C, N; none for every other label.
enum class BackboneClass { none, O, CA, CB, C, N };
BackboneClass backbone_class(std::string_view label);

struct BackboneCounts {
  int64_t N = 0, CA = 0, C = 0, O = 0, CB = 0, glycines = 0;
};
BackboneCounts count_backbone(const core::Globals& g);

/// The refusal when N, CA, C or O is missing altogether ("Cannot find backbone- ...").
std::string missing_backbone_message(const BackboneCounts& c);
/// The warnings and the glycine note, in the order they are shown; with_cb compares only the
/// CA and O counts for missing atoms.
std::vector<std::string> backbone_warnings(const BackboneCounts& c, bool with_cb);

/// "Move Backbone to Top and Lock" (with_cb false) or "Move CA's and CB's to top" (true): reads
/// the deck, refuses with the missing-backbone message while N, CA, C or O count 0, else moves
/// the backbone (and CB) atoms to the top with flags 0 and gives every other atom flags 1; the
/// warnings come as notes.
core::DeckToolResult move_backbone_to_top(core::Globals& g, std::string_view text, bool with_cb);

}  // namespace vextal::protein
