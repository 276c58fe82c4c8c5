#include "app/lifecycle_options.h"

#include <gtest/gtest.h>

#include <string>

#include "lifecycle_fixture.h"

namespace vextal::app {
namespace {

using test::LifecycleWindow;

TEST(ClearOptions, ClearsEveryAtomAndForcedBondNotOnlyTheFirst1024) {
  // With 1024 as the bound, atoms above it kept their selection, pi marks, valence codes and
  // forced bonds into the next molecule. An empty molecule kept every forced bond.
  for (const int64_t natoms : {int64_t{2000}, int64_t{0}}) {
    SCOPED_TRACE(natoms);
    LifecycleWindow m;
    m.g.natoms = natoms;
    for (int64_t i : {1, 1024, 1025, 2000, 8000}) {
      m.g.selected[i] = true;
      m.g.verivu_pi_atoms[i] = true;
      m.g.atom_valence[i] = "3P";
    }
    for (core::BitMatrix* f :
         {&m.w.forced_singles, &m.w.forced_doubles, &m.w.forced_nobond, &m.w.forced_H_bond}) {
      f->set(5, 1500, true);
      f->set(1500, 5, true);
      f->set(1200, 1300, true);
    }

    clearoptions(m.g, m.w);

    for (int64_t i : {1, 1024, 1025, 2000, 8000}) {
      EXPECT_FALSE(m.g.selected[i]) << i;
      EXPECT_FALSE(m.g.verivu_pi_atoms[i]) << i;
      EXPECT_EQ(m.g.atom_valence[i], "") << i;
    }
    EXPECT_EQ(m.w.forced_singles.count() + m.w.forced_doubles.count() + m.w.forced_nobond.count() +
                  m.w.forced_H_bond.count(),
              0);
    EXPECT_EQ(m.g.natoms, natoms);
  }
}

TEST(ClearOptions, SwitchesEveryOptionOffWithThePlainCaptions) {
  LifecycleWindow m;
  m.w.image_magnification = 2;
  m.w.image_y_shift = 12;
  m.w.Qn1n2planar = true;
  m.w.Qn1n2sequential = true;
  m.w.Qselectbymouse = true;
  m.w.Qabout = true;
  m.w.Qsplash = true;
  m.w.itime = 1;
  m.w.Qcreation_mode = true;
  m.g.Qshowdipole = true;
  m.g.Qcharges = true;
  m.g.Qshow_valence = true;

  const OptionReset r = clearoptions(m.g, m.w);
  const WindowEdits& e = r.edits;

  EXPECT_EQ(m.w.image_magnification, 1.0);
  EXPECT_EQ(m.w.image_y_shift, 0);
  EXPECT_FALSE(m.w.Qn1n2planar || m.w.Qn1n2sequential || m.w.Qselectbymouse);
  EXPECT_FALSE(m.w.Qabout || m.w.Qsplash || m.w.Qcreation_mode);
  EXPECT_EQ(m.w.itime, 100);  // a canvas click does not bring the start splash back
  EXPECT_FALSE(m.g.Qshowdipole || m.g.Qcharges || m.g.Qshow_valence);

  EXPECT_EQ(e.caption_of("force_planar"), "Force n1-n2 to be locally planar");
  EXPECT_EQ(e.caption_of("force_sequential"), "Force n1-n2 to be positioned in sequence");
  EXPECT_EQ(e.caption_of("renumber_n1_via_mouse"), "Renumber atoms starting at n1 via mouse click");
  EXPECT_EQ(e.caption_of("switch_to_create"), "Switch to Create Mode");
  EXPECT_EQ(e.caption_of("show_valence"), "Show valencies");
  EXPECT_EQ(e.caption_of("draw_dipole", 0), "Draw dipole moment vector");
  EXPECT_EQ(e.caption_of("draw_dipole", 1), "Draw dipole moment vector for n1 - n2");
  // All three charts, the basis sets too: left checked, that chart would be drawn back over
  // the next molecule at every refresh.
  for (const char* item : {"renumber_n1_via_mouse", "pdb_show_amino", "show_periodic_table",
                           "show_basis_sets", "draw_dipole_position"}) {
    EXPECT_EQ(e.checked_of(item), false) << item;
  }
  // The dipole items' check marks and captions 2 and 3 are left alone.
  for (int64_t i = 0; i <= 3; ++i) EXPECT_EQ(e.checked_of("draw_dipole", i), std::nullopt);
  EXPECT_EQ(e.caption_of("draw_dipole", 2), std::nullopt);

  // Leaving creation mode hides the palette, and the window restores its job panel.
  EXPECT_TRUE(r.left_creation_mode);
  ASSERT_NE(e.last("creation_canvas", ControlProperty::Visible), nullptr);
  EXPECT_EQ(e.last("creation_canvas", ControlProperty::Visible)->number, 0);

  // Twice is once.
  const core::MainWindowState w_once = m.w;
  const OptionReset again = clearoptions(m.g, m.w);
  EXPECT_FALSE(again.left_creation_mode);
  EXPECT_EQ(m.w.itime, w_once.itime);
  EXPECT_EQ(again.edits.caption_of("switch_to_create"), e.caption_of("switch_to_create"));
}

}  // namespace
}  // namespace vextal::app
