#pragma once
// The Gaussian route line built from the job panel: the general head, the two-layer ONIOM
// routes, the excited-state templates (CIS(D), CIS, ZINDO, TD, SAC-CI, EOM-CCSD) and the
// completion (charge and multiplicity, blanks, "predefined", ModRedundant).

#include <cstdint>
#include <optional>
#include <string>

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::jobs {

/// What the Gaussian panel shows: popup texts, field texts untrimmed, n1 and n2 as typed.
struct GaussianPanel {
  std::string method, basis, job, extra;         ///< HamiltonianMenu, SystemMenu, OptionMenu1/2
  std::string charge, multiplicity, opt3, opt4;  ///< EditField1 to EditField4
  std::string n1, n2;                            ///< root and number of states, or layer charges
  bool add_redundant = false;                    ///< Globals.Qaddredundant
};

struct GaussianRoute {
  std::string route;  ///< begins "# "
  int64_t charge = 0, multiplicity = 0;
  bool oniom = false;
  int64_t oniom_high_charge = 0, oniom_low_charge = 0;  ///< set for an ONIOM route only
  std::optional<std::string> n2_text;  ///< the number of states a template raised, for n2
  std::optional<std::string> s1;       ///< the solvent name a template appended
};

/// Builds the route. g.epsilon_solvent is set by the solvent lookups made on the way (the
/// caller sets it to 0 first).
GaussianRoute gaussian_route(core::Globals& g, const GaussianPanel& panel);

}  // namespace vextal::jobs
