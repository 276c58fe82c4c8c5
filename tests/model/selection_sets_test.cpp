#include "interact/selection_sets.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "interact/selection_pick.h"
#include "model/selection_fixture.h"

namespace vextal::interact {
namespace {

using Set = std::set<int64_t>;
using test::SelectionMolecule;

// Four atoms drawn at the corners of a 10-pixel square from (10, 10); a fifth far away.
SelectionMolecule square() {
  SelectionMolecule m({{"C"}, {"C"}, {"C"}, {"C"}, {"C"}});
  const int64_t pos[5][2] = {{10, 10}, {20, 10}, {10, 20}, {20, 20}, {90, 90}};
  for (int i = 0; i < 5; ++i) {
    m.g.igx[i + 1] = pos[i][0];
    m.g.igy[i + 1] = pos[i][1];
  }
  return m;
}

SelectionOutcome drag(SelectionMolecule& m, int64_t x0, int64_t y0, int64_t x1, int64_t y1,
                      int64_t scale = 1) {
  m.w.xdown = x0;
  m.w.ydown = y0;
  return selectbyarea(m.g, m.w, x1, y1, scale);
}

TEST(SelectByArea, TogglesAtomsInsideEdgesIncluded) {
  SelectionMolecule m = square();
  m.select({1, 2});
  m.w.Qhide[3] = true;  // hidden atoms are toggled like the others
  const SelectionOutcome out = drag(m, 10, 10, 20, 20);
  EXPECT_EQ(m.selection(), (Set{3, 4}));
  EXPECT_TRUE(out.run_enabling_pass);
  EXPECT_FALSE(out.redraw);
  drag(m, 20, 20, 10, 10);  // corners the other way round take the same atoms
  EXPECT_EQ(m.selection(), (Set{1, 2}));

  SelectionMolecule col = square();
  drag(col, 10, 0, 10, 15);  // zero width: the pixel column x = 10 down to y = 15
  EXPECT_EQ(col.selection(), (Set{1}));
  EXPECT_TRUE(col.g.Qselected);
}

TEST(SelectByArea, EmptyMoleculeAndScaledFrame) {
  SelectionMolecule empty;
  empty.g.Qselected = true;
  EXPECT_TRUE(drag(empty, 0, 0, 50, 50).run_enabling_pass);
  EXPECT_FALSE(empty.g.Qselected);

  SelectionMolecule m = square();
  for (int64_t i = 1; i <= 5; ++i) {
    m.g.igx[i] *= 4;
    m.g.igy[i] *= 4;
  }
  drag(m, 9, 9, 15, 15, 4);
  EXPECT_EQ(m.selection(), (Set{1}));
}

TEST(SelectByArea, ResidueAndRibbonViewsActOnTheAtomsTheirPlacesStandFor) {
  // Slots 1..4 hold the drawn places. In residue mode slots 1 and 2 are inset atoms of molecule
  // atoms 5 and 3 (slots 3 and 4 are stale); in ribbon mode slots 1..3 are residue-atom entries
  // of atoms 4, none and 2. A click picks through the same slots (in ribbon mode slot 2 names
  // no atom: slot 1, 10 pixels off, is the nearest).
  struct Case {
    bool ribbons;
    Set area;
    int64_t click;  // the atom a click on slot 2 picks
  };
  for (const Case& c : {Case{false, {5, 3}, 3}, Case{true, {4, 2}, 4}}) {
    SelectionMolecule m = square();
    if (c.ribbons) {
      m.g.Qribbon_mode = true;
      m.g.nselected_residue_atoms = 3;
      m.g.residue_entry_atom.redim(3);
      m.g.residue_entry_atom[1] = 4;
      m.g.residue_entry_atom[2] = 99;
      m.g.residue_entry_atom[3] = 2;
    } else {
      m.w.Qprotein_mode = true;
      m.g.nresidueatoms = 2;
      m.g.mgn[1] = 5;
      m.g.mgn[2] = 3;
    }
    drag(m, 0, 0, 30, 30);
    EXPECT_EQ(m.selection(), c.area) << c.ribbons;
    EXPECT_EQ(pick_atom(m.g, m.w, 20, 10), c.click) << c.ribbons;
  }
}

TEST(SelectNone, ClearsTheFlagsAndQselected) {
  SelectionMolecule m = square();
  m.select({1, 5});
  m.g.Qselected = true;
  selectnone(m.g);
  EXPECT_TRUE(m.selection().empty());
  EXPECT_FALSE(m.g.Qselected);
}

// O, H, h, C, Ca, N, F, XX, O
SelectionMolecule elements() {
  return SelectionMolecule({{"O"}, {"H"}, {"h"}, {" C "}, {"Ca"}, {"N"}, {"F"}, {"XX"}, {"o"}});
}

TEST(WholeSet, ElementCommands) {
  const struct {
    const char* name;
    bool select;  // else deselect from everything selected
    int64_t index;
    const char *n1, *n2;
    Set expected;
  } cases[] = {
      {"H atoms", true, 1, "", "", {2, 3}},
      {"C atoms, not Ca", true, 6, "", "", {4}},
      {"F atoms", true, 9, "", "", {7}},
      {"range 6-8", true, 0, "6", "8", {1, 4, 6, 9}},
      {"range 1-1", true, 0, "1", "1", {2, 3}},
      {"range 6.7-6.2 reads 6-6", true, 0, "6.7", "6.2", {4}},
      {"range 90-102: the dummy XX names no element", true, 0, "90", "102", {}},
      {"range 100-102", true, 0, "100", "102", {}},
      {"index past the table", true, 400, "", "", {}},
      {"deselect H", false, 1, "", "", {1, 4, 5, 6, 7, 8, 9}},
      {"deselect range 6-8", false, 0, "6", "8", {2, 3, 5, 7, 8}},
      {"deselect all", false, kDeselectAllIndex, "abc", "", {}},
  };
  for (const auto& c : cases) {
    SelectionMolecule m = elements();
    if (!c.select)
      for (int64_t i = 1; i <= m.g.natoms; ++i) m.g.selected[i] = true;
    const SelectionOutcome out = c.select ? select_atoms(m.g, c.index, c.n1, c.n2)
                                          : deselect_atoms(m.g, c.index, c.n1, c.n2);
    EXPECT_EQ(m.selection(), c.expected) << c.name;
    EXPECT_TRUE(out.redraw) << c.name;
    EXPECT_TRUE(out.message.empty()) << c.name;
    EXPECT_EQ(m.g.Qselected, !c.expected.empty()) << c.name;
  }
}

TEST(WholeSet, BadAtomicNumberRangeIsRefused) {
  const struct {
    const char *n1, *n2;
  } cases[] = {{"8", "6"}, {"", "6"}, {"0", "6"}, {"6", "103"}, {"x", "y"}, {"-1", "5"}};
  for (const auto& c : cases)
    for (bool select : {true, false}) {
      SelectionMolecule m = elements();
      m.select({5});
      const SelectionOutcome out =
          select ? select_atoms(m.g, 0, c.n1, c.n2) : deselect_atoms(m.g, 0, c.n1, c.n2);
      EXPECT_EQ(out.message, kAtomicNumberRangeMessage) << c.n1 << "," << c.n2;
      EXPECT_TRUE(out.refused);
      EXPECT_FALSE(out.redraw);
      EXPECT_EQ(m.selection(), (Set{5}));
    }
  SelectionMolecule empty;
  EXPECT_EQ(select_atoms(empty.g, 0, "0", "0").message, kAtomicNumberRangeMessage);
}

TEST(WholeSet, AllOppositeAndQselected) {
  SelectionMolecule m = elements();
  m.w.Qhide[2] = true;
  select_all_atoms(m.g);
  EXPECT_EQ(m.selection().size(), 9u);
  EXPECT_TRUE(m.g.Qselected);
  select_opposite(m.g);
  EXPECT_TRUE(m.selection().empty());
  EXPECT_FALSE(m.g.Qselected);
  m.select({1, 2});
  select_opposite(m.g);
  EXPECT_EQ(m.selection(), (Set{3, 4, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(select_opposite(m.g).redraw);
  EXPECT_EQ(m.selection(), (Set{1, 2}));
}

TEST(WholeSet, SelectOptimizedReadsTheFlagsOfTheDeckKind) {
  SelectionMolecule m({{"C"}, {"C"}, {"C"}, {"C"}});
  const int64_t flags[4][3] = {{0, 0, 1}, {-1, 0, 0}, {0, 0, 0}, {1, 1, 1}};
  for (int i = 0; i < 4; ++i) {
    m.g.oppx[i + 1] = flags[i][0];
    m.g.oppy[i + 1] = flags[i][1];
    m.g.oppz[i + 1] = flags[i][2];
  }
  m.g.oppt4321[2] = 1;  // an internal flag only
  m.select({3});
  m.g.Qxyz = true;
  select_optimized(m.g);
  EXPECT_EQ(m.selection(), (Set{1, 4}));
  m.g.Qxyz = false;
  select_optimized(m.g);
  EXPECT_EQ(m.selection(), (Set{2}));
  EXPECT_TRUE(m.g.Qselected);
}

}  // namespace
}  // namespace vextal::interact
