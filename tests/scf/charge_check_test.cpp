// The check of the assumed charge and multiplicity against the molecule.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/text.h"
#include "core/deck_zmatrix_read.h"
#include "core/geometry_internal.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "scf/rivuv.h"
#include "support/test_data.h"

namespace vextal::scf {
namespace {

// Runs the engine's own check_charge_and_multiplicity with a stand-alone window state and a hook
// in place of the checked items. The charge and mult set on this struct reach the window state
// only when the engine calls the hook, which also counts its calls. A call on the struct turns a
// list of symbols into arrays and returns the verdict text. The last test skips that call and
// passes atoms read from decks, using the same engine and hook.
struct Check {
  core::Globals g;
  core::MainWindowState w;
  rivuv r;
  int hook_calls = 0;
  int64_t charge = 0, mult = 1;  // what the checked items say

  Check() {
    r.rivuv_memory_set(1);
    // The hook holds this pointer, so a Check must stay where it was built: a copy's hook would
    // still read and count on the first object.
    r.assign_charge_and_multiplicity = [this](core::Globals&, core::MainWindowState& win) {
      ++hook_calls;
      win.molecule_charge = charge;
      win.molecule_multiplicity = mult;
    };
  }
  std::string operator()(const std::vector<std::string>& atoms, bool charge_checked = true,
                         bool mult_checked = true) {
    const auto n = static_cast<int64_t>(atoms.size());
    base::Array<std::string> sym(n);
    // The coordinates are left unfilled, as the verdicts tested here turn on symbols, charge and
    // multiplicity.
    base::Array<double> x(n), y(n), z(n);
    for (int64_t i = 1; i <= n; ++i) sym[i] = atoms[static_cast<size_t>(i - 1)];
    return r.check_charge_and_multiplicity(sym, x, y, z, n, charge_checked, mult_checked, g, w);
  }
};

TEST(ScfChargeCheck, Verdicts) {
  const std::string water_ok =
      "The assigned charge (0) and multiplicity (1) are compatible with this molecule.";
  struct Case {
    std::vector<std::string> atoms;
    int64_t charge, mult;
    std::string want;
  };
  const std::string bad = "Error: A multiplicity of ";
  // Where several symbols are unknown the first is named, so K is reported before XX. The symbol
  // is quoted as passed, blanks included, which gives the double spaces around XX.
  const Case cases[] = {
      {{"O", "H", "H"}, 0, 1, water_ok},
      {{"O", "H", "H"}, 0, 2, bad + "2 and 8 electrons is physically impossible!  Please correct."},
      {{"He"}, 0, 3, bad + "3 and 2 electrons overflows the alpha spins.  Please correct."},
      {{"H"},
       1,
       3,
       bad + "3 and 0 electrons results in an impossible number of beta electrons.  Please "
             "correct."},
      {{"H"},
       1,
       1,
       "The assigned charge (1) and multiplicity (1) are compatible with this "
       "molecule."},
      {{"H"}, 1, 2, bad + "2 and 0 electrons is physically impossible!  Please correct."},
      {{"H"}, 0, 3, bad + "3 and 1 electrons is physically impossible!  Please correct."},
      {{"C", "K", "XX"},
       0,
       1,
       "Error: K is not available in the CNDO/2 method so optimization is not possible."},
      {{"C", " XX "},
       0,
       1,
       "Error:  XX  is not available in the CNDO/2 method so optimization is not possible."},
      {{"cl", " C", "Ar"},
       -1,
       1,
       "The assigned charge (-1) and multiplicity (1) are compatible with this molecule."},
      {{}, 0, 1, water_ok},
  };
  for (const Case& c : cases) {
    Check check;
    check.charge = c.charge;
    check.mult = c.mult;
    EXPECT_EQ(check(c.atoms), c.want) << c.atoms.size();
    // The charge must reach the window state even when the verdict is an error, as for H with
    // charge 1 and multiplicity 3.
    EXPECT_EQ(check.w.molecule_charge, c.charge);
  }
}

TEST(ScfChargeCheck, UncheckedGroupsElementsAndCapacity) {
  const std::string both =
      "Error: You must assign both the assumed charge and multiplicity prior to optimization.";
  Check check;
  // The hook would write 0 over this 5, so finding 5 afterwards shows that a refusal for an
  // unchecked group leaves the state alone.
  check.w.molecule_charge = 5;
  check.charge = 0;
  EXPECT_EQ(check({"O", "H", "H"}, true, false), both);
  EXPECT_EQ(check({"O", "H", "H"}, false, true), both);
  EXPECT_EQ(check.hook_calls, 0);
  EXPECT_EQ(check.w.molecule_charge, 5);

  // The element numbers of the atoms examined, 999 where it stopped.
  check({"Na", "zz", "O"});
  // Sodium is stored as 11 before the unknown zz stops the scan.
  EXPECT_EQ(check.r.an[1], 11);
  EXPECT_EQ(check.r.an[2], 999);

  // Beyond the atom capacity: refused, and the engine keeps its size.
  const int64_t capacity = check.r.nindo_atom;
  // One hydrogen more than the capacity. Unlike a run, the check must not grow the engine to fit.
  const std::string text = check(std::vector<std::string>(static_cast<size_t>(capacity) + 1, "H"));
  EXPECT_EQ(text.rfind("Error: ", 0), 0u) << text;
  EXPECT_EQ(check.r.nindo_atom, capacity);
  EXPECT_EQ(check.r.an.ubound(), capacity);
}

TEST(ScfChargeCheck, DecksWithAtomsOutsideTheTable) {
  const std::pair<const char*, const char*> decks[] = {{"mopac/hcn_dummy_zmat.mop", "XX"},
                                                       {"mopac/unknown_element_error.mop", "Qz"}};
  for (const auto& [file, symbol] : decks) {
    Check check;
    // The order matters: memory is set up first, then the deck is read into Globals, and the
    // internal coordinates are turned into x, y and z. Both decks must pass these steps, so that
    // the unknown symbol is met only by the charge check.
    EXPECT_TRUE(setmemory(4, check.g, check.w, check.r).ok);
    ASSERT_TRUE(core::Collect_Internals(check.g, test::read_data(file)).ok) << file;
    ASSERT_TRUE(core::internal_to_xyz(check.g).ok) << file;
    base::Array<std::string> sym(check.g.natoms);
    // Trimmed because the message repeats the symbol with its blanks.
    for (int64_t k = 1; k <= check.g.natoms; ++k) sym[k] = base::Trim(check.g.atom[k]);
    EXPECT_EQ(check.r.check_charge_and_multiplicity(sym, check.g.x, check.g.y, check.g.z,
                                                    check.g.natoms, true, true, check.g, check.w),
              std::string("Error: ") + symbol +
                  " is not available in the CNDO/2 method so optimization is not possible.");
  }
}

}  // namespace
}  // namespace vextal::scf
