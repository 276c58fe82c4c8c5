// The residue view through the window: crambin opened as a molecule PDB, residue mode on, the
// inset stepped with n1, n2 and n3, turned and framed by the mouse, probed by its pixels.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/menu_bar.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "render/atom_style.h"
#include "render/mainwindow_renderers.h"
#include "render/residue_frame.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/controls_text.h"
#include "ui/picture.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

// The innermost face disc's colour: each channel + 44, capped.
base::Color lifted(base::Color c) { return render::ring_color(c, 4.0, 11, 0); }

struct ResidueMode : ::testing::Test {
  test::TestWindow w;
  void SetUp() override {
    test::set_drawing_defaults(*w);
    w->Canvas1().setWidth(550);
    w->Canvas1().setHeight(421);
    ui::script_open_file(vextal::test::data_path("pdb/1crn_crambin.pdb"));
    Menu().choose(menu_item("open_molecule_pdb_file", 0));
    vextal::test::clear_messages();
    menu_item("number_heavies").setChecked(false);
    w->rotate_button().setValue(true);
    w->state().Qprotein_mode = true;
  }
  void TearDown() override { w->state().Qprotein_mode = false; }

  base::Color pixel(int64_t x, int64_t y) { return w->Canvas1().picture().Pixel(x, y); }
  // The inset slot that holds molecule atom `atom`, 0 for none.
  int64_t slot_of(int64_t atom) {
    const core::Globals& g = globals();
    for (int64_t k = 1; k <= g.nresidueatoms; ++k)
      if (g.mgn[k] == atom) return k;
    return 0;
  }
  int64_t atom_named(const std::string& label) {
    const core::Globals& g = globals();
    for (int64_t i = 1; i <= g.natoms; ++i)
      if (g.residuename[i] == label) return i;
    return 0;
  }
  void step_to_arg10() {
    w->n1_input().setText("11");
    w->n1_input_MouseEnter();
  }
  void expect_near(base::Color c, base::Color want, const char* what) {
    EXPECT_NEAR(c.red(), want.red(), 2) << what;
    EXPECT_NEAR(c.green(), want.green(), 2) << what;
    EXPECT_NEAR(c.blue(), want.blue(), 2) << what;
  }
};

TEST_F(ResidueMode, Arg10InsetPlacesDepthOrderAndSelection) {
  EXPECT_TRUE(render::MainWindowRenderers::built_renderers().residue);
  step_to_arg10();
  core::Globals& g = globals();
  ASSERT_EQ(g.nresidueatoms, 16);
  EXPECT_EQ(w->n1_input().Text(), "10");
  EXPECT_EQ(w->state().gtext[1], "ARG10");
  const int64_t ca = atom_named("ARG10(CA)");
  ASSERT_EQ(ca, 61);
  const struct {
    const char* label;
    int64_t x, y;
  } places[] = {{"ARG10(CA)", 234, 182},
                {"ARG10(C)", 195, 237},
                {"ARG10(O)", 200, 228},
                {"ALA9(CA)", 75, 119}};
  for (const auto& p : places) {
    const int64_t k = slot_of(atom_named(p.label));
    ASSERT_GT(k, 0) << p.label;
    EXPECT_EQ(g.igx[k], p.x) << p.label;
    EXPECT_EQ(g.igy[k], p.y) << p.label;
  }
  // Carbon + 44 at the centres; the carbonyl carbon (nearer) lies over its oxygen.
  const base::Color face = base::rgb(171, 171, 171);
  expect_near(pixel(75, 119), face, "ALA9 CA");
  expect_near(pixel(195, 237), face, "ARG10 C over O");

  // The bond lines of the inset: 15 heavy pairs, 7 of them also thick.
  const int64_t n = g.nresidueatoms;
  const auto bonds =
      render::residue_bonds(g, w->state(), render::drawing_order(g.mgz, n), n, false);
  int heavy = 0, thick = 0;
  for (const auto& place : bonds)
    for (const render::ResidueBond& b : place) {
      ++heavy;
      thick += b.strokes.count == 2;
    }
  EXPECT_EQ(heavy, 15);
  EXPECT_EQ(thick, 7);

  // The selection is read at the molecule atom.
  g.selected[ca] = true;
  w->drawmolfancy();
  expect_near(pixel(234, 182), lifted(g.carbon_selected), "selected CA");
}

TEST_F(ResidueMode, StepsTurnsAndFramesTheInset) {
  core::Globals& g = globals();
  step_to_arg10();
  // n2 steps forward from the n1 field, n3 ten residues on; each draws its own inset.
  w->n2_input_MouseEnter();
  EXPECT_EQ(w->n1_input().Text(), "11");
  EXPECT_EQ(w->state().gtext[1], "SER11");
  EXPECT_EQ(g.mgn[1], atom_named("SER11(N)"));
  w->n3_input_MouseEnter();
  EXPECT_EQ(w->n1_input().Text(), "21");
  EXPECT_EQ(w->state().gtext[1], "THR21");
  EXPECT_EQ(g.mgn[1], atom_named("THR21(N)"));
  EXPECT_EQ(g.mglabel[1], "N");
  const int64_t k = slot_of(atom_named("THR21(CA)"));
  ASSERT_GT(k, 0);
  expect_near(pixel(g.igx[k], g.igy[k]), lifted(g.carbon_color), "THR21 CA");

  // A drag to the right turns the inset about y: the nearest atom moves right, the molecule
  // stays.
  step_to_arg10();
  int64_t nearest = 1;
  for (int64_t i = 2; i <= g.nresidueatoms; ++i)
    if (g.mgz[i] > g.mgz[nearest]) nearest = i;
  const double x_before = g.mgx[nearest];
  const double molecule_x = g.x[1];
  ASSERT_TRUE(w->Canvas1_MouseDown(200, 200));
  w->Canvas1_MouseDrag(210, 200);
  w->Canvas1_MouseUp(210, 200);
  EXPECT_GT(g.mgx[nearest], x_before);
  EXPECT_EQ(g.x[1], molecule_x);
  expect_near(pixel(g.igx[nearest], g.igy[nearest]),
              lifted(render::element_look(g, g.mgatom[nearest], false).color),
              "nearest atom after the turn");

  // With Select on, the rectangle follows the drag in red.
  w->select_button().setValue(true);
  ASSERT_TRUE(w->Canvas1_MouseDown(20, 30));
  w->Canvas1_MouseDrag(60, 90);
  EXPECT_TRUE(w->state().Qdrawarea);
  EXPECT_EQ(pixel(40, 30), base::rgb(200, 0, 0));
  EXPECT_EQ(pixel(20, 60), base::rgb(200, 0, 0));
  w->Canvas1_MouseUp(60, 90);
  EXPECT_FALSE(w->state().Qdrawarea);
}

TEST_F(ResidueMode, CreationModeHandsOverToTheResidueView) {
  core::Globals& g = globals();
  step_to_arg10();
  for (int64_t i = 1; i <= g.nresidueatoms; ++i) g.igx[i] = g.igy[i] = -1;
  w->state().Qcreation_mode = true;
  w->drawmol_creation();
  w->state().Qcreation_mode = false;
  const int64_t k = slot_of(atom_named("ARG10(CA)"));
  EXPECT_EQ(g.igx[k], 234);
  EXPECT_EQ(g.igy[k], 182);
}

TEST_F(ResidueMode, BadInsetsDrawWithoutFault) {
  core::Globals& g = globals();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    std::vector<std::string> symbols;
    double x;       // of inset atom 1 (the rest on a line)
    int64_t mgn;    // of every inset atom
    int64_t count;  // 0: as many as symbols
    size_t label = 0;
  };
  const Case cases[] = {
      {"empty", {}, 0, 1, 0},
      {"one atom", {"C"}, 0, 1, 0},
      {"on one spot", {"C", "O", "N", "H"}, 0, 1, 0},
      {"nan", {"C", "O"}, nan, 1, 0},
      {"1e300", {"C", "O"}, 1e300, 1, 0},
      {"mgn out of range", {"C", "O"}, 0, 40000, 0},
      {"symbols", {"c", "Cl", "h", "D", "xx", ""}, 0, 1, 0},
      {"8000 atoms", {"C"}, 0, 1, 8000},
      {"10 kB labels", {"C", "N"}, 0, 1, 0, 10000},
  };
  menu_item("number_heavies").setChecked(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto n = c.count > 0 ? c.count : static_cast<int64_t>(c.symbols.size());
    for (auto* a : {&g.mgx, &g.mgy, &g.mgz})
      if (a->ubound() < n) a->redim(n);
    for (auto* a : {&g.mgatom, &g.mglabel})
      if (a->ubound() < n) a->redim(n);
    if (g.mgn.ubound() < n) g.mgn.redim(n);
    for (int64_t k = 1; k <= n; ++k) {
      const bool spot = std::string(c.what) == "on one spot";
      g.mgatom[k] = c.symbols[static_cast<size_t>(k - 1) % c.symbols.size()];
      g.mgx[k] = k == 1 ? c.x : spot ? 0 : 1.2 * static_cast<double>(k % 90);
      g.mgy[k] = spot ? 0 : 1.2 * static_cast<double>(k / 90);
      g.mgz[k] = 0;
      g.mglabel[k] = std::string(c.label > 0 ? c.label : 3, 'A');
      g.mgn[k] = c.mgn;
    }
    g.nresidueatoms = n;
    w->Timer1().setMode(2);
    w->state().nresolution = 4;
    w->drawmolfancy();
    EXPECT_EQ(w->Timer1().Mode(), 0);
    EXPECT_EQ(w->state().nresolution, 4);
    if (n == 0) {
      // Background and grid alone.
      EXPECT_EQ(pixel(302, 302), base::rgb(255, 255, 255));
      EXPECT_EQ(pixel(300, 302), base::rgb(178, 178, 254));
    }
  }
  // The countdown: from 24 eleven passes, from 5, 0 and -3 one.
  struct Count {
    int64_t start, passes;
  };
  for (const Count c : {Count{24, 11}, Count{5, 1}, Count{0, 1}, Count{-3, 1}}) {
    w->state().nresolution = c.start;
    w->Timer1().setMode(2);
    int64_t passes = 0;
    while (w->Timer1().Mode() != 0 && passes < 50) {
      w->drawresidue();
      ++passes;
    }
    EXPECT_EQ(passes, c.passes) << c.start;
    EXPECT_EQ(w->state().nresolution, 4);
  }
}

}  // namespace
}  // namespace vextal::app
