// The creation palette's grid: which element and operation a click chooses.

#include <gtest/gtest.h>

#include "core/main_window_state.h"
#include "edit/palette_grid.h"

namespace vextal::edit {
namespace {

using A = PaletteAction;

// Checks how a click in the creation palette becomes a choice. The position picks a band and a
// column, and palette_cell turns them into a code, an element and an action, using the n1 text and
// the radius table where the atomic number decides. The code and element then serve
// creation_description, and the valence text serves valence_label.
TEST(PaletteGrid, CellsByBandAndColumn) {
  core::MainWindowState w;
  w.load_atomic_radii();
  const struct {
    // Bands are 20 high, so y 59 is still in carbon's band 2 and y 65 is in band 3. Several pairs
    // sit on both sides of a column edge, such as x 56 and 57.
    int64_t x, y;
    // Decides the element in the rows at y 165: "17" gives Cl, and "8.9" is cut to 8 and gives O.
    const char* n1;
    int64_t code;
    const char* atom;
    A action;
    const char* valence;
  } cases[] = {
      {10, 5, "1", 26, "", A::ChooseRotateDeselect, ""},
      {56, 19, "1", 26, "", A::ChooseRotateDeselect, ""},
      {57, 0, "1", 25, "", A::Deselect, ""},
      {114, 0, "1", 17, "", A::None, ""},
      {60, 25, "1", 27, "", A::None, ""},
      {169, 39, "1", 28, "", A::None, ""},
      {0, 40, "1", 1, "C", A::None, ""},  // band 2: carbon, one to four by column
      {34, 59, "1", 1, "C", A::None, ""},
      {35, 40, "1", 2, "C", A::None, ""},
      {104, 45, "1", 3, "C", A::None, ""},
      {134, 45, "1", 4, "C", A::None, ""},
      {135, 45, "1", 4, "H", A::None, ""},
      {80, 65, "1", 3, "N", A::None, ""},
      {150, 65, "1", 1, "H", A::None, ""},
      {40, 85, "1", 2, "O", A::None, ""},
      {80, 85, "1", 24, "", A::None, ""},  // oxygen's columns 3 and 4: the trash
      {120, 85, "1", 24, "", A::None, ""},
      {150, 85, "1", 4, "O", A::None, ""},
      {0, 100, "1", 1, "Li", A::None, ""},
      {140, 119, "1", 1, "Cl", A::None, ""},
      {50, 125, "1", 1, "Mg", A::None, ""},
      {160, 155, "1", 1, "I", A::None, ""},
      {82, 165, "17", 1, "Cl", A::None, ""},
      {83, 165, "17", 4, "Cl", A::None, ""},
      {10, 165, "8.9", 1, "O", A::None, ""},
      {10, 165, "98", 1, "Cf", A::None, ""},
      {66, 185, "1", 0, "C", A::ClearMolecule, ""},
      {67, 185, "1", 8, "C", A::RemoveSelection, ""},
      {133, 185, "1", 10, "C", A::UndoCreation, ""},
      {0, 200, "1", 26, "", A::ReturnAtOnce, ""},
      {40, 200, "1", 19, "", A::WriteValence, "2L"},
      {160, 219, "1", 23, "", A::WriteValence, "4P"},
      {0, 220, "1", 18, "", A::WriteValence, "1"},
      {50, 239, "1", 20, "", A::WriteValence, "2B"},
      {110, 230, "1", 22, "", A::WriteValence, "4T"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    const PaletteCell cell = palette_cell(c.x, c.y, c.n1, w.arad);
    EXPECT_EQ(cell.code, c.code);
    EXPECT_EQ(cell.atom, c.atom);
    EXPECT_EQ(cell.action, c.action);
    EXPECT_EQ(cell.valence, c.valence);
    // Only one action sets the result; the click at 0,200 is the case for it.
    EXPECT_EQ(cell.result, c.action == A::ReturnAtOnce);
    EXPECT_EQ(cell.message, "");
  }
}

TEST(PaletteGrid, AtomicNumberOutsideTheTableIsRefused) {
  core::MainWindowState w;
  w.load_atomic_radii();
  // 99 is the first number past the table, and 0 and -3 lie below it. Empty and non-numeric text
  // must end in the same refusal, with code 0 and no element.
  for (const char* n1 : {"99", "0", "-3", "", "abc"}) {
    const PaletteCell cell = palette_cell(20, 170, n1, w.arad);
    EXPECT_EQ(cell.code, 0) << n1;
    EXPECT_EQ(cell.atom, "") << n1;
    EXPECT_EQ(cell.message,
              "This program only supports atomic numbers up to 98, please adjust n1 accordingly");
  }
}

TEST(PaletteGrid, DescriptionsAndValenceLabels) {
  EXPECT_EQ(creation_description(1, "N"), "add a N atom to selected atom via single bond");
  EXPECT_EQ(creation_description(4, "Cl"), "replace the next selected atom with Cl");
  EXPECT_EQ(creation_description(24, ""), "select new atoms at left, remove old to trash");
  EXPECT_EQ(creation_description(0, "C"), "");
  EXPECT_EQ(valence_label("3P", "C"), "3P(sp2)");
  // The element is matched without regard to case or a leading space, but as a whole: Cl gets no
  // hybridisation although it begins with C.
  EXPECT_EQ(valence_label("4T", " c"), "4T(sp3)");
  EXPECT_EQ(valence_label("2L", "C"), "2L(sp)");
  EXPECT_EQ(valence_label("2B", "C"), "2B");
  EXPECT_EQ(valence_label("3P", "N"), "3P");
  EXPECT_EQ(valence_label("3P", "Cl"), "3P");
}

}  // namespace
}  // namespace vextal::edit
