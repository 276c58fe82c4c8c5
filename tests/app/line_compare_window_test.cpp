// The line renderer and the compare renderer on a real main window: a kinase too big for ball
// and stick, drawn and dragged, and a comparison deck of a start and an optimised geometry.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/deck_cartesian_read.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/picture.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using test::TestWindow;
using vextal::test::data_path;

// Writes the canvas as it stands, so it belongs right after the draw or drag to be looked at. With
// the variable unset it does nothing.
void save_canvas(MainWindow& w, const char* name) {
  // Set VEXTAL_CANVAS_SHOTS to a folder to look at the pictures.
  if (const char* dir = std::getenv("VEXTAL_CANVAS_SHOTS"))
    w.Canvas1().picture().SavePNG(std::string(dir) + "/" + name);
}

// Pixels of the canvas that are neither white nor grid blue, and those that are pure black.
struct Ink {
  // Black pixels are counted in both fields, so black == any means that no other colour was drawn.
  int64_t any = 0, black = 0;
};
Ink ink(MainWindow& w) {
  const ui::Picture& p = w.Canvas1().picture();
  Ink out;
  for (int64_t y = 0; y < p.Height(); ++y)
    for (int64_t x = 0; x < p.Width(); ++x) {
      // Colours are compared exactly. A blended pixel at the edge of a line is neither background
      // nor black, so it raises any alone and breaks the equality the line tests rely on.
      const base::Color c = p.Pixel(x, y);
      if (c == base::rgb(255, 255, 255) || c == base::rgb(178, 178, 254)) continue;
      ++out.any;
      if (c == base::rgb(0, 0, 0)) ++out.black;
    }
  return out;
}

TEST(LineRendererWindow, AKinaseOpensInLinesAndADragKeepsThem) {
  TestWindow w;
  test::set_drawing_defaults(*w);
  ui::script_open_file(data_path("pdb/2src_kinase_atp_analog.pdb"));
  w->open_molecule_pdb_file_Action(0);
  ASSERT_EQ(globals().natoms, 3915);
  EXPECT_FALSE(w->state().Qprotein_mode);
  // The flags that let a molecule be drawn are set by hand before the draw is asked for.
  w->state().Qdata = w->state().Qdrawmolecule = true;
  w->drawmolfancy();
  save_canvas(*w, "2src_lines.png");
  EXPECT_EQ(w->state().last_frame_scale, 1);
  ASSERT_NE(w->g0.picture(), nullptr);
  EXPECT_EQ(w->g0.picture()->Width(), w->Canvas1().Width());
  const Ink drawn = ink(*w);
  EXPECT_GT(drawn.black, 1000);
  EXPECT_EQ(drawn.black, drawn.any) << "only black lines";

  w->rotate_button().setValue(true);
  ASSERT_TRUE(w->Canvas1_MouseDown(200, 200));
  // Read after the press and before the first move, so a difference later comes from the drag
  // steps alone.
  const int64_t igx1 = globals().igx[1];
  // Four steps run from (210, 205) to (240, 220), the point where the button is then released.
  for (int k = 1; k <= 4; ++k) w->Canvas1_MouseDrag(200 + 10 * k, 200 + 5 * k);
  save_canvas(*w, "2src_drag.png");
  EXPECT_NE(globals().igx[1], igx1) << "the drag step drew the turned molecule";
  const Ink dragged = ink(*w);
  EXPECT_GT(dragged.black, 1000);
  EXPECT_EQ(dragged.black, dragged.any);
  w->Canvas1_MouseUp(240, 220);
  w->state().TextHasChanged = false;
}

// Builds one deck from two files: the atoms of the start geometry, then those of the optimised
// one. Each block ends at the first blank line, and a line holding only a carriage return counts
// as blank.
std::string dvb_comparison() {
  std::istringstream start(vextal::test::read_data("mopac/dvb_cart.mop"));
  std::istringstream arc(vextal::test::read_data("mopac/dvb_cart.arc"));
  std::string line, atoms;
  // The first three lines of the deck are its header, not atoms.
  for (int k = 0; k < 3; ++k) std::getline(start, line);
  while (std::getline(start, line) && line.find_first_not_of(" \r") != std::string::npos)
    atoms += line + "\n";
  // The empty loop consumes lines up to and including the heading; three more are skipped before
  // the atoms. If the heading were absent, the stream would run out and only the start geometry
  // would be in the result.
  while (std::getline(arc, line) && line.find("FINAL GEOMETRY OBTAINED") == std::string::npos) {
  }
  for (int k = 0; k < 3; ++k) std::getline(arc, line);
  while (std::getline(arc, line) && line.find_first_not_of(" \r") != std::string::npos)
    atoms += line + "\n";
  // The count of 20 marks where the first structure ends: atoms 1 to 20 are the start, the rest
  // the optimised geometry.
  return "PM7 XYZ\ndivinylbenzene start and optimised\nnatoms_first_structure = 20\n" + atoms;
}

TEST(CompareRendererWindow, AComparisonIsDrawnAtFourTimesAndADragInLines) {
  TestWindow w;
  test::set_drawing_defaults(*w);
  core::Globals& g = globals();
  ASSERT_TRUE(core::Collect_Cartesian(g, dvb_comparison()).ok);
  ASSERT_TRUE(g.Qcompare_structures);
  w->state().Qdata = w->state().Qdrawmolecule = true;
  w->drawmolfancy();
  save_canvas(*w, "dvb_compare.png");
  EXPECT_EQ(w->state().last_frame_scale, 4);
  // An x beyond the canvas's right edge can only be a position in the enlarged picture.
  EXPECT_GT(g.igx[1], w->Canvas1().Width()) << "positions in pixels of the big picture";
  const Ink drawn = ink(*w);
  EXPECT_GT(drawn.any, 500);
  // With 500 coloured pixels, for example, fewer than 125 may be black; a drawing in black lines
  // would fail.
  EXPECT_LT(drawn.black, drawn.any / 4) << "structure colours, not black lines";

  w->rotate_button().setValue(true);
  ASSERT_TRUE(w->Canvas1_MouseDown(200, 200));
  w->Canvas1_MouseDrag(220, 210);
  EXPECT_EQ(w->state().last_frame_scale, 1) << "the drag draws lines at canvas size";
  w->Canvas1_MouseUp(220, 210);
  EXPECT_EQ(w->state().last_frame_scale, 4) << "the release returns to the comparison";
  w->state().TextHasChanged = false;
  // The flag is global and would make a later test's molecule count as a comparison.
  g.Qcompare_structures = false;
}

}  // namespace
}  // namespace vextal::app
