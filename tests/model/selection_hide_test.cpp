/*
 * Checks the commands that hide and show atoms, and the pass that hides hydrogens left beside
 * hidden atoms. Visibility lives in the per-atom Qhide flags, with Qhidden as their summary, and
 * the tests require the two to agree after each command. The commands change the molecule and
 * window records directly and return an outcome that tells the caller what to refresh.
 */
#include "interact/selection_hide.h"

#include <gtest/gtest.h>

#include <set>

#include "interact/selection_flags.h"
#include "model/selection_fixture.h"

namespace vextal::interact {
namespace {

using Set = std::set<int64_t>;
using test::SelectionMolecule;

SelectionMolecule four() { return SelectionMolecule({{"C"}, {"C"}, {"C"}, {"C"}}); }

// Index 0 hides the selected atoms and index 1 the unselected ones. Either way the new flags are
// added to the old: with 1 and 2 selected and 2 hidden before, index 1 adds 3 and 4 and leaves 2
// hidden.
TEST(HideSelected, HidesAndNeverShows) {
  const struct {
    const char* name;
    int64_t index;
    Set selected, hidden_before, hidden_after;
  } cases[] = {
      {"selected, none selected", 0, {}, {}, {}},
      {"selected", 0, {1, 3}, {4}, {1, 3, 4}},
      {"unselected, none selected", 1, {}, {}, {1, 2, 3, 4}},
      {"unselected, all selected", 1, {1, 2, 3, 4}, {}, {}},
      {"unselected keeps a hidden selected atom hidden", 1, {1, 2}, {2}, {2, 3, 4}},
  };
  for (const auto& c : cases) {
    SelectionMolecule m = four();
    for (int64_t i : c.selected) m.g.selected[i] = true;
    for (int64_t i : c.hidden_before) m.w.Qhide[i] = true;
    // These modes start switched on so that the checks below prove the command ends them, even
    // when it hides nothing.
    m.g.Qselected = !c.selected.empty();
    m.w.Qdrawselected = true;
    m.w.Qselectbymouse = true;
    const SelectionOutcome out = hide_selected_Action(m.g, m.w, c.index);
    EXPECT_EQ(m.hidden(), c.hidden_after) << c.name;
    EXPECT_TRUE(m.selection().empty()) << c.name;
    EXPECT_FALSE(m.g.Qselected) << c.name;
    EXPECT_FALSE(m.w.Qdrawselected) << c.name;
    EXPECT_FALSE(m.w.Qselectbymouse) << c.name;
    EXPECT_TRUE(out.end_renumber_mode && out.run_enabling_pass && out.redraw) << c.name;
    // Show All is enabled exactly while something is hidden.
    EXPECT_EQ(m.w.Qhidden, !c.hidden_after.empty()) << c.name;
    EXPECT_EQ(any_hidden(m.g, m.w), !c.hidden_after.empty()) << c.name;
  }
}

TEST(ShowAll, ClearsEveryFlagAndKeepsTheSelection) {
  SelectionMolecule m = four();
  m.w.Qhide[2] = true;
  m.w.Qhide[7000] = true;  // left by a larger molecule read before
  m.w.Qhidden = true;
  m.select({1});
  const ShowAllOutcome out = show_all_Action(m.g, m.w);
  EXPECT_TRUE(m.hidden().empty());
  // hidden() looks no further than natoms, here 4, so the flag at 7000 needs its own check. If it
  // survived, a larger molecule opened later would start with that atom hidden.
  EXPECT_FALSE(m.w.Qhide[7000]);
  EXPECT_FALSE(m.w.Qhidden);
  EXPECT_EQ(m.selection(), (Set{1}));
  EXPECT_TRUE(out.uncheck_hide_nonpolar_hydrogens && out.redraw && out.run_enabling_pass);
  SelectionMolecule empty;
  EXPECT_TRUE(show_all_Action(empty.g, empty.w).redraw);
}

// The limit of 1.2 is exclusive, and the hydrogen symbol is matched in either case.
TEST(DanglingHydrogens, DistanceAndVisibility) {
  const struct {
    const char* name;
    const char *a, *b;
    double d;
    bool a_hidden, b_hidden_after;
  } cases[] = {
      {"H at 1.2 from a hidden C stays", "C", "H", 1.2, true, false},
      {"H at 1.19 from a hidden C hides", "C", "h", 1.19, true, true},
      {"H next to a visible atom stays", "C", "H", 1.0, false, false},
      {"a non-hydrogen is never hidden", "O", "C", 0.5, true, false},
  };
  for (const auto& c : cases) {
    SelectionMolecule m({{c.a, 0, 0, 0}, {c.b, c.d, 0, 0}});
    m.w.Qhide[1] = c.a_hidden;
    hide_dangling_hydrogens(m.g, m.w);
    EXPECT_EQ(m.w.Qhide[2], c.b_hidden_after) << c.name;
    // Only Qhide was set up, so the pass itself must bring Qhidden up to date, also when it hides
    // no hydrogen.
    EXPECT_EQ(m.w.Qhidden, c.a_hidden || c.b_hidden_after) << c.name;
  }
}

TEST(DanglingHydrogens, OneHiddenEarlierCountsForLaterOnes) {
  // H2 0.74 Angstrom apart; one of them 1.0 from hidden atom 1, the other farther than 1.2.
  SelectionMolecule m({{"C", 0, 0, 0}, {"H", 1.0, 0, 0}, {"H", 1.74, 0, 0}});
  // Atoms are taken in number order: 2 is hidden for its distance of 1.0 from atom 1, and then 3
  // for its 0.74 from atom 2.
  m.w.Qhide[1] = true;
  hide_dangling_hydrogens(m.g, m.w);
  EXPECT_EQ(m.hidden(), (Set{1, 2, 3}));

  SelectionMolecule swapped({{"C", 0, 0, 0}, {"H", 1.74, 0, 0}, {"H", 1.0, 0, 0}});
  // Here atom 2 is judged while 3 is still visible, and the pass does not come back to it once 3
  // is hidden.
  swapped.w.Qhide[1] = true;
  hide_dangling_hydrogens(swapped.g, swapped.w);
  EXPECT_EQ(swapped.hidden(), (Set{1, 3}));

  // A hidden atom numbered after the hydrogen counts as well.
  SelectionMolecule after({{"H", 0, 0, 0}, {"C", 1.0, 0, 0}});
  after.w.Qhide[2] = true;
  hide_dangling_hydrogens(after.g, after.w);
  EXPECT_EQ(after.hidden(), (Set{1, 2}));
}

}  // namespace
}  // namespace vextal::interact
