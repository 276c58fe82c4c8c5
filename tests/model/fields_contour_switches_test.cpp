// The contour toggles' state changes and the rule that picks the atoms whose charges make up the
// potential.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fields/contour_switches.h"
#include "interact/selection_flags.h"
#include "support/molecule.h"

namespace vextal::fields {
namespace {

using app::ControlProperty;
using test::Molecule;

TEST(ContourAtoms, FirstCheckedRuleDecides) {
  Molecule m({{"C"}, {"C"}, {"O"}, {"H"}, {"H"}});
  m.g.selected[2] = m.g.selected[5] = true;
  struct Case {
    const char* name;
    ContourSubset subset;
    const char *n1, *n2;
    std::vector<int64_t> in;
  };
  const Case cases[] = {
      {"no subset", {}, "", "", {1, 2, 3, 4, 5}},
      {"whole parts of the fields", {true, false, false}, "2.7", "4.2", {2, 3, 4}},
      {"n1 above n2", {true, false, false}, "5", "3", {}},
      {"n2 past the last atom", {true, false, false}, "4", "99", {4, 5}},
      {"selected", {false, true, false}, "", "", {2, 5}},
      {"unselected", {false, false, true}, "", "", {1, 3, 4}},
      {"n1 to n2 before selected", {true, true, false}, "1", "1", {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int64_t> in;
    const int64_t n1 = interact::field_number(c.n1), n2 = interact::field_number(c.n2);
    for (int64_t i = 1; i <= m.g.natoms; ++i)
      if (contour_atom_included(m.g, c.subset, n1, n2, i)) in.push_back(i);
    EXPECT_EQ(in, c.in);
  }
}

TEST(EpsBox, ReadsAtLeastOne) {
  const std::pair<const char*, double> cases[] = {
      {"0.5", 1}, {"", 1}, {"eps", 1}, {"-3", 1}, {"80", 80}, {" 2.5x", 2.5}, {"1e999", 1}};
  for (const auto& [text, eps] : cases) EXPECT_EQ(eps_box_constant(text), eps) << text;
}

TEST(ShowContours, SwitchingOnWithoutTheArrowMakesTheSliderTheEpsilonControl) {
  Molecule m;
  m.g.chksym = "*";
  m.g.Qshowgrids = true;
  m.w.Qcontour_mos = m.w.Qcontour_n1_plane = true;
  const ContourToggle t = Show_Contours(m.g, m.w, false);
  EXPECT_TRUE(m.w.Qdrawmolecule);
  EXPECT_FALSE(m.g.Qshowgrids || m.w.Qcontour_mos || m.w.Qcontour_n1_plane);
  const app::WindowEdits& e = t.edits;
  EXPECT_EQ(e.checked_of("Show_Contours"), true);
  EXPECT_EQ(e.caption_of("show_grids"), "Show Grids");
  EXPECT_EQ(e.caption_of("contour_in_plane_n1"), "Contour in plane of atom n1");
  EXPECT_EQ(e.caption_of("contour_homo_minus_n1"), "Contour Pi Homo - n1");
  EXPECT_EQ(e.checked_of("contour_lumo_plus_n1"), false);
  EXPECT_EQ(e.last("sym_slider", ControlProperty::Maximum)->number, 400);
  EXPECT_EQ(e.last("sym_slider", ControlProperty::Value)->number, 1);
  EXPECT_LT(e.position_of("Show_Contours"), e.position_of("sym_slider"));
  EXPECT_EQ(e.last("StaticText3", ControlProperty::Text)->text, "epsilon:");
  EXPECT_EQ(e.last("SymLevel", ControlProperty::Text)->text, "1");
  EXPECT_EQ(e.last("StaticText8", ControlProperty::Text)->text, "eps");
  EXPECT_EQ(e.last("Cycle", ControlProperty::Text)->text, "1");
  EXPECT_TRUE(t.message.empty());
  EXPECT_FALSE(t.redraw);
}

TEST(ShowContours, WithTheArrowShownTheSliderStaysAndAMessageSaysWhy) {
  Molecule m;
  m.g.Qshowdipole = true;
  const ContourToggle t = Show_Contours(m.g, m.w, false);
  EXPECT_EQ(t.message, kDipoleOnContoursMessage);
  EXPECT_EQ(t.edits.position_of("sym_slider"), -1);
  EXPECT_EQ(t.edits.position_of("StaticText3"), -1);
  EXPECT_EQ(t.edits.last("Cycle", ControlProperty::Text)->text, "1");
}

TEST(ShowContours, SwitchingOffEmptiesTheLevelMessageOnly) {
  Molecule m;
  m.w.important_message[1] = "kept";
  m.w.important_message[2] = "Contours: ...";
  m.g.Qshowgrids = true;
  const ContourToggle t = Show_Contours(m.g, m.w, true);
  EXPECT_EQ(m.w.important_message[2], "");
  EXPECT_EQ(m.w.important_message[1], "kept");
  EXPECT_TRUE(m.g.Qshowgrids);
  ASSERT_EQ(t.edits.list().size(), 1u);
  EXPECT_EQ(t.edits.checked_of("Show_Contours"), false);
}

TEST(ContourMarkers, ShadingAndPlaneToggleWithTheMarker) {
  Molecule m;
  m.g.chksym = "\xE2\x80\xA2";
  struct Case {
    ContourToggle (*toggle)(const core::Globals&, core::MainWindowState&);
    bool core::MainWindowState::*flag;
    const char* item;
    const char* caption;
  };
  const Case cases[] = {
      {contour_shading, &core::MainWindowState::Qcontour_shading, "contour_shading",
       "Contour using Color Shading"},
      {contour_in_plane_n1, &core::MainWindowState::Qcontour_n1_plane, "contour_in_plane_n1",
       "Contour in plane of atom n1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(c.toggle(m.g, m.w).edits.caption_of(c.item), m.g.chksym + c.caption);
    EXPECT_TRUE(m.w.*c.flag);
    EXPECT_EQ(c.toggle(m.g, m.w).edits.caption_of(c.item), c.caption);
    EXPECT_FALSE(m.w.*c.flag);
  }
}

}  // namespace
}  // namespace vextal::fields
