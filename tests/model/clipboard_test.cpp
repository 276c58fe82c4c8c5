// The atom clipboard: a copy leaves the molecule in place, a relative copy carries its atoms'
// places against atoms 1, 2, 3 into another molecule, and a paste past the capacity is refused.

#include "edit/clipboard.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/molecule.h"

namespace vextal::edit {
namespace {

using test::Molecule;

TEST(Clipboard, CopyKeepsTheMoleculeAndPasteRelativeMatchesTheFrame) {
  Molecule a{{"C", 1, 1, 1}, {"C", 2.5, 1, 1}, {"C", 3, 2.4, 1}, {"O", 4, 3, 2}, {"N", 0, 0, 5}};
  EXPECT_EQ(copy_selected_atoms(a.g, a.w), kCopyNeedsSelection);
  EXPECT_EQ(a.w.n_atoms_copied, 0);
  a.g.selected[4] = a.g.selected[5] = true;
  ASSERT_EQ(copy_selected_atoms(a.g, a.w), "");
  EXPECT_EQ(a.w.n_atoms_copied, 2);
  EXPECT_TRUE(a.w.Q123_relative_copy);
  EXPECT_EQ(a.g.x[1], 1);  // not moved
  EXPECT_EQ(a.w.atomcopy[1], "O");

  // The same first three atoms moved elsewhere: the pasted O lands where it stood against them.
  Molecule b{{"C", -5, 0, 0}, {"C", -5, 1.5, 0}, {"C", -6.4, 2, 0}};
  b.w.n_atoms_copied = a.w.n_atoms_copied;
  b.w.Q123_relative_copy = true;
  b.w.xcopy = a.w.xcopy, b.w.ycopy = a.w.ycopy, b.w.zcopy = a.w.zcopy, b.w.atomcopy = a.w.atomcopy;
  ASSERT_EQ(paste_atoms(b.g, b.w, true), "");
  ASSERT_EQ(b.g.natoms, 5);
  EXPECT_TRUE(b.g.selected[4] && b.g.selected[5] && !b.g.selected[1]);
  for (int64_t i = 1; i <= 3; ++i) EXPECT_NEAR(b.g.rij(i, 4), a.g.rij(i, 4), 1e-9) << i;
  EXPECT_NEAR(b.g.rij(4, 5), a.g.rij(4, 5), 1e-9);

  // Copying atom 1 too gives an absolute copy.
  a.g.selected[1] = true;
  ASSERT_EQ(copy_selected_atoms(a.g, a.w), "");
  EXPECT_FALSE(a.w.Q123_relative_copy);
  EXPECT_EQ(a.w.xcopy[1], 1);

  b.g.maxatoms = 6;
  b.w.n_atoms_copied = 2;
  EXPECT_NE(paste_atoms(b.g, b.w, false), "");
  EXPECT_EQ(b.g.natoms, 5);
}

}  // namespace
}  // namespace vextal::edit
