#include "interact/selection_bonds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/selection_fixture.h"

namespace vextal::interact {
namespace {

using Set = std::set<int64_t>;
using test::SelectionMolecule;

// A pair on X at distance d, atom 1 selected or picked.
struct PairCase {
  const char *a, *b;
  double d;
  bool joined;
};

TEST(NearestNeighbours, PairLimits) {
  const PairCase cases[] = {
      {"C", "H", 1.14, true},  {"C", "H", 1.15, false}, {"C", "h", 1.14, true},
      {"H", "C", 1.15, false}, {"C", "C", 1.89, true},  {"C", "C", 1.95, false},
      {"H", "H", 0.74, true},
  };
  for (const PairCase& c : cases) {
    SelectionMolecule m({{c.a, 0, 0, 0}, {c.b, c.d, 0, 0}});
    m.select({1});
    const SelectionOutcome out = select_nearest_bonded(m.g);
    EXPECT_EQ(m.g.selected[2], c.joined) << c.a << "-" << c.b << " " << c.d;
    EXPECT_TRUE(out.redraw);
    EXPECT_TRUE(m.g.Qselected);
  }
}

TEST(NearestNeighbours, OneShellPerUse) {
  SelectionMolecule m;
  test::build_ethane(m);
  m.add({"O", -1.5, -1.5, 0});  // 2.12 from C1: a neighbour of no atom
  m.w.Qhide[3] = true;          // hidden atoms are reached like the others
  m.select({3});
  select_nearest_bonded(m.g);
  EXPECT_EQ(m.selection(), (Set{1, 3}));
  select_nearest_bonded(m.g);
  EXPECT_EQ(m.selection(), (Set{1, 2, 3, 4, 5}));
  select_nearest_bonded(m.g);
  EXPECT_EQ(m.selection(), (Set{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(NearestNeighbours, NothingSelectedIsRefused) {
  SelectionMolecule m({{"C"}});
  m.g.Qselected = true;  // stale
  const SelectionOutcome out = select_nearest_bonded(m.g);
  EXPECT_EQ(out.message, kNeighboursNeedSelection);
  EXPECT_FALSE(out.redraw);
  EXPECT_FALSE(m.g.Qselected);
}

TEST(Fragment, PairLimits) {
  const PairCase cases[] = {
      {"C", "C", 1.89, true},  {"C", "C", 1.90, false},  {"C", "H", 1.22, true},
      {"C", "H", 1.23, false}, {"C", "Br", 1.94, false}, {"O", "H", 1.8, false},
      {"H", "H", 0.74, true},  {"C", " h ", 1.2, true},
  };
  for (const PairCase& c : cases) {
    SelectionMolecule m({{c.a, 0, 0, 0}, {c.b, c.d, 0, 0}});
    grow_fragment(m.g, 2, true);
    EXPECT_EQ(m.g.selected[1], c.joined) << c.a << "-" << c.b << " " << c.d;
  }
}

TEST(Fragment, ClosureWhateverTheNumbering) {
  // A chain numbered against the bonds (5-4-3-2-1 along X, 1.5 apart) and a water molecule.
  SelectionMolecule m;
  for (int k = 5; k >= 1; --k) m.add({"C", 1.5 * k, 0, 0});
  m.add({"O", 20, 0, 0});
  m.add({"H", 20.9572, 0, 0});
  m.add({"H", 19.76, 0.9266, 0});
  grow_fragment(m.g, 1, true);
  EXPECT_EQ(m.selection(), (Set{1, 2, 3, 4, 5}));
  grow_fragment(m.g, 7, true);
  EXPECT_EQ(m.selection(), (Set{6, 7, 8}));
  // Without clearing, an atom already selected grows its own fragment too.
  m.g.selected[1] = false;
  m.select({3});
  grow_fragment(m.g, 8, false);
  EXPECT_EQ(m.selection(), (Set{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(m.g.Qselected);
  grow_fragment(m.g, 99, true);  // no such atom: nothing changes
  EXPECT_EQ(m.selection().size(), 8u);
}

// Two short pi chains (atoms 1-3 and 5-7) joined by a saturated carbon 4, with hydrogens 8 on
// atom 1 and 9 far away; the typing marks 1, 2, 3, 5, 6, 7 and hydrogen 8.
SelectionMolecule pi_chains() {
  return SelectionMolecule({{"C", 0, 0, 0},
                            {"C", 1.4, 0, 0},
                            {"C", 2.8, 0, 0},
                            {"C", 4.3, 0, 0},
                            {"C", 5.8, 0, 0},
                            {"C", 7.2, 0, 0},
                            {"N", 8.6, 0, 0},
                            {"H", -1.0, 0.3, 0},
                            {"C", 30, 0, 0}});
}

void type_pi(core::Globals& g) {
  for (int64_t i = 1; i <= g.natoms; ++i) g.selected[i] = i != 4 && i != 9;
}

TEST(PiSystem, GrowsOverPiAtomsOnly) {
  SelectionMolecule m = pi_chains();
  m.select({9});  // cleared unless it belongs to the system
  select_contig_pi_system(m.g, 8, false, type_pi);
  EXPECT_EQ(m.selection(), (Set{1, 2, 3, 8}));  // a picked hydrogen, no other hydrogen
  select_contig_pi_system(m.g, 6, false, type_pi);
  EXPECT_EQ(m.selection(), (Set{5, 6, 7}));
  select_contig_pi_system(m.g, 9, false, type_pi);
  EXPECT_EQ(m.selection(), (Set{9}));

  // Through space closer than 1.897 Angstrom two systems join.
  m.g.x[4] = 100;
  m.g.x[5] = 4.2;
  m.g.x[6] = 5.6;
  m.g.x[7] = 7.0;
  select_contig_pi_system(m.g, 1, false, type_pi);
  EXPECT_EQ(m.selection(), (Set{1, 2, 3, 5, 6, 7}));
}

TEST(PiSystem, RefusedTypingUsesThePreviousSelection) {
  SelectionMolecule m = pi_chains();
  const PiTyping refuses = [](core::Globals&) {};
  m.select({2, 3, 6});
  select_contig_pi_system(m.g, 1, false, refuses);
  EXPECT_EQ(m.selection(), (Set{1, 2, 3}));
  m.select({2, 3, 6});
  select_contig_pi_system(m.g, 1, true, refuses);  // label-fragment mode cleared them first
  EXPECT_EQ(m.selection(), (Set{1}));
}

}  // namespace
}  // namespace vextal::interact
