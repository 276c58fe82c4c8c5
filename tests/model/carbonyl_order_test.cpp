// The carbonyl block of an automatic binding-site model moved behind the hydrogens added after
// it: the order of the atoms and the three counts, on small molecules whose atoms carry their
// old number in every record.

#include "protein/carbonyl_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/molecule.h"

namespace vextal::protein {
namespace {

TEST(CarbonylOrder, HydrogensMoveInFrontOfTheBlock) {
  const std::vector<std::string> site = {"C", "N", "O", "C", "H"};
  const std::vector<std::string> block = {"C", "O", "C", "O"};
  const struct {
    const char* name;
    std::vector<std::string> added;  // the atoms behind the block
    int64_t normal, total;           // S and T on entry
    std::vector<int64_t> order;      // old numbers at 1, 2, ... afterwards
    int64_t natoms, natoms_normal, natoms_total;  // afterwards
  } cases[] = {
      {"worked example", {"H", "H", "H"}, 5, 9, {1, 2, 3, 4, 5, 10, 11, 12, 6, 7, 8, 9}, 8, 8, 12},
      {"lower case", {"h", "H", "h"}, 5, 9, {1, 2, 3, 4, 5, 10, 11, 12, 6, 7, 8, 9}, 8, 8, 12},
      {"HA is no hydrogen", {"HA", "H", "H"}, 5, 9, {1, 2, 3, 4, 5, 11, 12, 6, 7, 8, 9, 10}, 7, 7, 12},
      {"none added", {}, 5, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 9, 5, 9},
      {"no hydrogen added", {"C"}, 5, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 5, 5, 10},
      // No pair in the block (S = T): every atom stays, the counts all become N.
      {"empty block", {"H", "H"}, 9, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 11, 11, 11},
      {"stale site boundary", {"H"}, 11, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, 10, 10},
      // No block stored: nothing is reordered and no count changes.
      {"no block", {"H"}, 3, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::Molecule m;
    core::Globals& g = m.g;
    std::vector<std::string> symbols = site;
    symbols.insert(symbols.end(), block.begin(), block.end());
    symbols.insert(symbols.end(), c.added.begin(), c.added.end());
    for (const std::string& s : symbols) {
      const int64_t i = m.add({s, 1.0 * static_cast<double>(g.natoms + 1), 0.5, -2});
      g.residuename[i] = "R" + std::to_string(i);
      g.atomcharge[i] = 0.1 * static_cast<double>(i);
      g.oppx[i] = i;
      g.atom_valence[i] = "v" + std::to_string(i);
      g.selected[i] = i % 2 == 0;
    }
    g.natoms_normal = c.normal;
    g.natoms_total = c.total;
    const int64_t n = g.natoms;
    reorder_atoms_to_place_carbonyls_at_end(g, m.w);
    EXPECT_EQ(g.natoms, c.natoms);
    EXPECT_EQ(g.natoms_normal, c.natoms_normal);
    EXPECT_EQ(g.natoms_total, c.natoms_total);
    ASSERT_EQ(static_cast<int64_t>(c.order.size()), n);
    for (int64_t i = 1; i <= n; ++i) {
      const int64_t old = c.order[static_cast<size_t>(i - 1)];
      SCOPED_TRACE(i);
      // Every record goes with its atom, the selection and valence code too.
      EXPECT_EQ(g.atom[i], symbols[static_cast<size_t>(old - 1)]);
      EXPECT_EQ(g.residuename[i], "R" + std::to_string(old));
      EXPECT_DOUBLE_EQ(g.x[i], static_cast<double>(old));
      EXPECT_DOUBLE_EQ(g.atomcharge[i], 0.1 * static_cast<double>(old));
      EXPECT_EQ(g.oppx[i], old);
      EXPECT_EQ(g.atom_valence[i], "v" + std::to_string(old));
      EXPECT_EQ(g.selected[i], old % 2 == 0);
    }
  }
}

}  // namespace
}  // namespace vextal::protein
