#pragma once
// What a bonded fragment is: its atoms counted by element, the formula, the side-chain
// composition code, the residue name the code stands for, and the formal charge a charged
// residue carries with its usual number of hydrogens.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::scf {

/// The element table of g (1..102) looked up by trimmed symbol, without regard to case. Made
/// once for a whole analysis.
class ElementIndex {
 public:
  explicit ElementIndex(const core::Globals& g);
  /// The atomic number of a label (trimmed, any case), 0 for one that is no symbol ("C1").
  int number(const std::string& label) const;
  /// The trimmed symbol of element z (1..102).
  const std::string& symbol(int z) const { return m_symbols[static_cast<size_t>(z)]; }

 private:
  std::unordered_map<std::string, int> m_by_symbol;
  std::string m_symbols[103];
};

struct FragmentIdentity {
  std::string formula;            ///< "O(1)H(2)": elements by atomic number, hydrogen last
  std::string code;               ///< carbons besides C-alpha, N, O, S, each at least two digits
  std::string name;               ///< the residue name, "H2O", or the code when no residue has it
  std::optional<int64_t> charge;  ///< -1 or +1 for a charged residue with its hydrogens
  int64_t hydrogens = 0;
};

/// Identifies the fragment made of the given atoms (1-based atom numbers of g). Labels that
/// are no element symbol count nowhere. The code's carbon field is the carbon count less one
/// (the alpha carbon) unless a fluorine stands in for it; with no carbon and no fluorine it is
/// "-1". A code names a residue only when it equals that residue's code as a whole.
FragmentIdentity identify_fragment(const core::Globals& g, const ElementIndex& elements,
                                   std::span<const int64_t> atoms);

}  // namespace vextal::scf
