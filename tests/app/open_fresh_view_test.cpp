// Each open shows the new molecule at once, fitted to the canvas whatever zoom and pan the last
// one had, and nothing of the last molecule's deck header, energy and dipole lines or panel
// read-outs stays with it.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/menu_bar.h"
#include "base/color.h"
#include "core/globals.h"
#include "fields/set_scaling_factor.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/controls_canvas.h"
#include "ui/controls_text.h"
#include "ui/picture.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using vextal::test::data_path;

constexpr base::Color kWhite{0xFFFFFF};
constexpr base::Color kGrid{0xB2B2FE};

void open_with(const char* item, int64_t index, const std::string& file) {
  ui::script_open_file(data_path(file));
  Menu().choose(index < 0 ? menu_item(item) : *Menu().find(item, index));
}

void open_gaussian_output(const std::string& file) {
  ui::script_modal(
      [](ui::Window& d) { dynamic_cast<fields::set_scaling_factor&>(d).Accept(1).Push(); });
  open_with("open_gaussian_output", 0, file);
}

// The atoms whose centre lies on the canvas, and those of them on a painted pixel (neither
// background nor grid).
struct Shown {
  int64_t on_canvas = 0, painted = 0;
};
Shown atoms_shown(MainWindow& w) {
  const core::Globals& g = globals();
  const ui::Picture& p = w.Canvas1().picture();
  Shown s;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    const int64_t x = g.igx[i], y = g.igy[i];
    if (x < 0 || y < 0 || x >= p.Width() || y >= p.Height()) continue;
    ++s.on_canvas;
    const base::Color c = p.Pixel(x, y);
    s.painted += c != kWhite && c != kGrid;
  }
  return s;
}

class OpenFreshView : public ::testing::Test {
 protected:
  void SetUp() override {
    test::set_drawing_defaults(*w);
    globals().scale_factor = 1;
    vextal::test::clear_messages();
  }
  test::TestWindow w;
};

TEST_F(OpenFreshView, EveryOpenShowsTheNewMoleculeOnTheCanvas) {
  const struct {
    const char* what;
    std::function<void()> open;
  } opens[] = {
      {"large PDB", [] { open_with("open_molecule_pdb_file", 0, "pdb/1u19_rhodopsin.pdb"); }},
      {"small PDB after it",
       [] { open_with("open_molecule_pdb_file", 0, "pdb/water_3atoms.pdb"); }},
      {"large PDB after water",
       [] { open_with("open_molecule_pdb_file", 0, "pdb/1u19_rhodopsin.pdb"); }},
      {"deck", [] { open_with("FileOpen", -1, "mopac/dvb_cart.mop"); }},
      {"generic XYZ", [] { open_with("open_generic_xyz", 1, "xyz/ob_test3d.xyz"); }},
      {"Gaussian output", [] { open_gaussian_output("gaussian/g09_dvb_gopt.out"); }},
      {"PDB with charges", [] { open_with("open_molecule_pdb_file", 1, "pdb/acrolein.pdb"); }},
  };
  for (const auto& o : opens) {
    SCOPED_TRACE(o.what);
    // The user had zoomed far in and dragged the last molecule off to one side.
    w->state().image_magnification = 6;
    w->state().image_x_shift = 4000;
    w->state().image_y_shift = -3000;
    o.open();
    ASSERT_GE(globals().natoms, 3);
    const Shown shown = atoms_shown(*w);
    EXPECT_EQ(shown.on_canvas, globals().natoms);
    // A few atoms of a crowded protein sit on a highlight or a bond gap.
    EXPECT_GE(shown.painted * 100, globals().natoms * 95) << shown.painted;
  }
}

TEST_F(OpenFreshView, NothingOfTheLastMoleculeStaysWithTheNext) {
  const auto line = [](const std::string& text, int n) {
    size_t from = 0;
    for (int k = 1; k < n; ++k) from = text.find('\n', from) + 1;
    return text.substr(from, text.find('\n', from) - from);
  };
  const struct {
    const char* what;
    std::function<void()> before;
  } befores[] = {
      {"CNDO/2 run",
       [] {
         open_with("FileOpen", -1, "mopac/water_zmat.mop");
         ui::script_save_file(std::nullopt);
         Menu().choose(menu_item("run_cndo2", 0));
       }},
      {"Gaussian output", [] { open_gaussian_output("gaussian/g09_dvb_gopt.out"); }},
  };
  for (const auto& b : befores) {
    SCOPED_TRACE(b.what);
    b.before();
    ASSERT_FALSE(w->state().gtext[1].empty());
    const std::string old_deck = w->TextField().Text();
    open_with("open_molecule_pdb_file", 0, "pdb/acrolein.pdb");
    ASSERT_EQ(globals().natoms, 8);
    const std::string deck = w->TextField().Text();
    EXPECT_EQ(line(deck, 2), "acrolein.pdb");
    for (int n = 1; n <= 3; ++n) {
      if (!line(old_deck, n).empty()) {
        EXPECT_NE(line(deck, n), line(old_deck, n)) << n;
      }
    }
    EXPECT_FALSE(line(deck, 1).empty());
    for (int64_t k = 1; k <= 6; ++k) EXPECT_EQ(w->state().gtext[k], "") << k;
    EXPECT_EQ(w->Cycle().Text(), "");
    EXPECT_EQ(w->Gradient().Text(), "");
    EXPECT_EQ(w->hof().Text(), "");
  }
}

}  // namespace
}  // namespace vextal::app
