#pragma once
// The PCM solvents a Gaussian job can name: 184 names with their static dielectric constants,
// and the lookup of the solvent a route option or a popup row names.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::jobs {

struct Solvent {
  std::string_view name;  ///< written into the route after "Solvent=" letter for letter
  double epsilon;         ///< static dielectric constant (relative permittivity)
};

/// The 184 solvents in ascending order of their names (case-blind, character codes).
std::span<const Solvent> solvent_table();

/// The solvents by ascending dielectric constant, the order the solvent lists offer them in.
std::vector<Solvent> solvents_by_epsilon();

/// The solvent `text` names ("SCRF=(PCM,Solvent=Water)"): the table's spelling of it, with
/// g.epsilon_solvent set to its constant. A name lying inside a longer one that the text also
/// names does not count ("Ethanol" in "Methanol"). When no table name occurs, epsilon_solvent
/// becomes 0 and the result is what follows the first "solvent=" up to ")" or ",", when that
/// has at least 3 characters, else "???".
std::string solvent_name(core::Globals& g, std::string_view text);

}  // namespace vextal::jobs
