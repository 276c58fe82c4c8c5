// Cylinder bonds with high resolution in the window: the optimised divinylbenzene drawn at four
// times the canvas, as spheres and as palette pictures, with each bond's grey on the reduced
// canvas, the frame's status line, the mode read-out of a Gaussian frequency output, and a
// failure inside the frame.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/menu_bar.h"
#include "base/color.h"
#include "core/deck_cartesian_read.h"
#include "mainwindow_support.h"
#include "render/captions.h"
#include "render/cylinder.h"
#include "render/frame_plan.h"
#include "render/frame_style.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/files.h"
#include "ui/graphics.h"
#include "ui/menu.h"
#include "ui/picture.h"

namespace vextal::app {
namespace {

using base::Color;
using vextal::test::messages;

// Renders a 20-atom molecule with cylinder bonds into a picture four times the canvas, then checks
// colours on the reduced canvas. The deck text is cut from a MOPAC archive, read into the globals,
// drawn by the window into g0 and brought down to Canvas1, where the tests sample it at a quarter
// of the picture positions. The menu marks listed here choose the drawing path and are shared
// between windows, so the fixture clears them before and after each test. Later tests call the
// frame routines directly, to pass in a failing hook or to go past the atom limits that they
// enforce.
constexpr const char* kItems[] = {"high_resolution", "Draw_cylindrical_bonds", "draw_fancy_atoms",
                                  "foggy_atoms",     "number_heavies",         "Show_Contours"};

// The final geometry of the MOPAC optimisation as a Cartesian deck.
std::string dvb_final_deck() {
  std::istringstream arc(vextal::test::read_data("mopac/dvb_cart.arc"));
  std::string line, atoms;
  // Skips to the geometry heading. If it is absent the stream ends, the deck gets no atom rows,
  // and the asserts in SetUp stop the test.
  while (std::getline(arc, line) && line.find("FINAL GEOMETRY OBTAINED") == std::string::npos) {
  }
  // Drops the three lines after the heading, so the next read yields the first atom row.
  for (int k = 0; k < 3; ++k) std::getline(arc, line);
  // A blank row ends the atoms. The carriage return counts as blank, or a file with Windows line
  // ends would never show an empty row and the text after the geometry would join the deck.
  while (std::getline(arc, line) && line.find_first_not_of(" \r") != std::string::npos)
    atoms += line + "\n";
  return "PM7 XYZ\ndivinylbenzene optimised\nfinal geometry\n" + atoms;
}

class CylindersHighResolution : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kItems) menu_item(name).setChecked(false);
    test::set_drawing_defaults(*w);
    globals().Qshowgrids = false;
    // The canvas size is fixed because the tests rely on it: 600 by 450 gives the 2400 by 1800
    // picture expected below.
    w->Canvas1().setWidth(600);
    w->Canvas1().setHeight(450);
    vextal::test::clear_messages();
    ASSERT_TRUE(core::Collect_Cartesian(globals(), dvb_final_deck()).ok);
    ASSERT_EQ(globals().natoms, 20);
    w->state().Qdata = w->state().Qdrawmolecule = true;
    // These two marks together select the four-times cylinder frame; drawing fancy atoms is the
    // choice each test adds.
    menu_item("high_resolution").setChecked(true);
    menu_item("Draw_cylindrical_bonds").setChecked(true);
  }
  void TearDown() override {
    for (const char* name : kItems) menu_item(name).setChecked(false);
    w->state().Qshowvibrations = false;
    globals().Qshowdipole = false;
  }
  // Takes canvas pixels. Atom positions in igx and igy are picture pixels after a four-times
  // frame, so callers divide them by four first.
  Color canvas_at(int64_t x, int64_t y) const { return w->Canvas1().picture().Pixel(x, y); }

  test::TestWindow w;
};

TEST_F(CylindersHighResolution, DivinylbenzeneBondsCarryTheirGreysOnTheReducedCanvas) {
  // Spheres, then the palette pictures (Draw fancy atoms) on the same cylinders.
  for (bool fancy : {false, true}) {
    SCOPED_TRACE(fancy ? "fancy atoms" : "spheres");
    menu_item("draw_fancy_atoms").setChecked(fancy);
    w->drawmolfancy();
    const core::Globals& g = globals();
    ASSERT_NE(w->g0.picture(), nullptr);
    EXPECT_EQ(w->g0.picture()->Width(), 2400);
    EXPECT_EQ(w->g0.picture()->Height(), 1800);
    EXPECT_EQ(w->state().last_frame_scale, 4);
    // The streamed front() runs only when the check fails, so it is not reached while the list is
    // empty.
    EXPECT_TRUE(messages().empty()) << messages().front();
    // Every bonded pair's midpoint, a quarter of its picture position: the cylinder's grey.
    std::map<int64_t, int64_t> by_gray;
    for (int64_t a = 1; a <= g.natoms; ++a)
      for (int64_t b = a + 1; b <= g.natoms; ++b) {
        const double dx = g.x[a] - g.x[b], dy = g.y[a] - g.y[b], dz = g.z[a] - g.z[b];
        const double r2 = dx * dx + dy * dy + dz * dz;
        // Compares squared distances, so a root is taken only for near pairs. The negated form
        // also skips a pair whose distance is not a number.
        if (!(r2 < w->state().rij2test)) continue;
        const double order = render::cylinder_bond_order(g, w->state(), a, b, std::sqrt(r2));
        if (!(order > 0.25)) continue;
        const int64_t gray = render::cylinder_gray(order);
        ++by_gray[gray];
        // Dividing the sum by 8 halves it for the midpoint and quarters it for the canvas: picture
        // positions 1000 and 1200 have their midpoint at 1100 and are sampled at 275.
        const Color c = canvas_at((g.igx[a] + g.igx[b]) / 8, (g.igy[a] + g.igy[b]) / 8);
        // One grey level of slack allows for rounding when the picture is reduced.
        EXPECT_LE(std::abs(c.red() - gray), 1) << a << "-" << b << " " << std::hex << c.value();
        EXPECT_EQ(c.red(), c.green()) << a << "-" << b;
        EXPECT_EQ(c.green(), c.blue()) << a << "-" << b;
      }
    // The counts also prove that the loop tested real bonds. Eight dark ones match the six ring
    // bonds and two vinyl double bonds; twelve light ones match ten C-H bonds and the two single
    // links to the ring.
    EXPECT_EQ(by_gray, (std::map<int64_t, int64_t>{{59, 8}, {233, 12}}));
    // The frame's status line: the cylinder view's with the frame's atom size, the picture
    // atoms' with the setting.
    const render::CaptionPlan plan = render::caption_plan(
        g, w->state(), w->draw_settings(), fancy ? render::kCylbondHq3 : render::kCylbondHq);
    EXPECT_EQ(plan.bottom.value_or(""),
              fancy ? "atom size = 50, single width = 20, double width = 35, mag = 1"
                    : "atom size = 55, bond width = 20, depth ratio = 35, mag = 1");
    // In picture pixels, so 80 above the bottom edge of the 1800-high picture.
    EXPECT_EQ(plan.bottom_y, 1720);
  }
}

TEST_F(CylindersHighResolution, FancyAtomsShowTheirTilesOverTheCylinders) {
  menu_item("draw_fancy_atoms").setChecked(true);
  core::Globals& g = globals();
  // Redraws before sampling, because tiles and atom positions both come from the latest frame.
  // Each atom's centre pixel is then compared with the same spot of the tile that tile_of names
  // for it.
  auto check = [&](const char* when, auto tile_of) {
    w->drawmolfancy();
    EXPECT_EQ(w->state().last_frame_scale, 4);
    const int64_t side = render::frame_sizes(render::kCylbondHq3, g, w->state(), false).tile;
    for (int64_t i = 1; i <= g.natoms; ++i) {
      const int64_t t = tile_of(i);
      EXPECT_EQ(canvas_at(g.igx[i] / 4, g.igy[i] / 4),
                test::expected_tile_pixel(*w, i, t, side, render::kCylbondHq3.small_tile_factor))
          << when << ": atom " << i << " tile " << t;
    }
  };
  auto is_h = [&](int64_t i) { return g.atom[i] == "H"; };
  check("plain", [&](int64_t i) { return is_h(i) ? 9 : 11; });
  g.selected[1] = true;
  check("atom 1 selected", [&](int64_t i) { return is_h(i) ? 9 : i == 1 ? 12 : 11; });
  // Deselected before the next case, so that only the pi marks can account for a changed tile.
  g.selected[1] = false;
  for (int64_t i = 1; i <= g.natoms; ++i) g.verivu_pi_atoms[i] = !is_h(i);
  check("the sp2 carbons marked", [&](int64_t i) { return is_h(i) ? 9 : 3; });
  for (int64_t i = 1; i <= g.natoms; ++i) g.verivu_pi_atoms[i] = false;
  EXPECT_TRUE(messages().empty()) << messages().front();
}

TEST_F(CylindersHighResolution, AFailureInsideTheFrameStopsTheTimerAndShowsOneBox) {
  // The picture-atom frame's failures pass to the cylinder frame's catch-all.
  for (bool fancy : {false, true}) {
    SCOPED_TRACE(fancy ? "fancy atoms" : "spheres");
    menu_item("draw_fancy_atoms").setChecked(fancy);
    // A complete frame is drawn first, so the failure below comes from the replaced hook alone.
    w->drawmolfancy();
    vextal::test::clear_messages();
    ui::Graphics& cg = w->Canvas1().graphics();
    // Floods the canvas with a marker colour. Had the failing frame still been copied to the
    // canvas, the two pixels read afterwards would have lost it.
    cg.setForeColor(Color{0x123456});
    cg.FillRect(0, 0, 600, 450);
    // Any non-zero mode would do; it makes the later 0 evidence that the timer was stopped.
    w->Timer1().setMode(2);
    // The frame reaches the dipole hook only with this flag set, so without it nothing would
    // throw.
    globals().Qshowdipole = true;
    // Keeps the window's own hooks and replaces one, so the rest of the frame runs as usual up to
    // the throw.
    render::FrameHooks hooks = w->four_times_hooks();
    hooks.plot_dipole = [](ui::Picture&) { throw std::runtime_error("no dipole"); };
    w->drawmolfancy_cylbond_hq(hooks);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0],
              "memory management failure in drawmolfancy_cylbond_hq, please notify the Vextal "
              "developers");
    EXPECT_EQ(w->Timer1().Mode(), 0);
    EXPECT_EQ(canvas_at(300, 225), Color{0x123456});
    EXPECT_EQ(canvas_at(5, 5), Color{0x123456});
    // Needed before the second pass, whose opening frame would otherwise try to draw a dipole.
    globals().Qshowdipole = false;
  }
}

TEST_F(CylindersHighResolution, DirectCallsBeyondTheCapacityDrawNothing) {
  core::Globals& g = globals();
  // Atom arrays are indexed from 1, and the copies below write up to index 2049.
  ASSERT_GE(g.x.ubound(), 2049);
  for (int64_t i = 21; i <= 2049; ++i) {
    // Repeats the 20 atoms on a grid with steps of 12, eight copies to a row. Atom 21 copies atom
    // 1 one step along x; atom 181 has copy number 9, so it copies atom 1 one step along x and one
    // along y.
    const int64_t from = (i - 1) % 20 + 1, copy = (i - 1) / 20;
    g.atom[i] = g.atom[from];
    g.x[i] = g.x[from] + 12.0 * static_cast<double>(copy % 8);
    g.y[i] = g.y[from] + 12.0 * static_cast<double>(copy / 8);
    g.z[i] = g.z[from];
  }
  ui::Graphics& cg = w->Canvas1().graphics();
  // Brackets the limits: the picture-atom frame accepts 2048 atoms and refuses 2049, while the
  // sphere frame already refuses 2047.
  const struct {
    int64_t natoms;
    bool fancy;
    bool drawn;
  } cases[] = {{2047, false, false}, {2049, true, false}, {2048, true, true}};
  for (const auto& c : cases) {
    g.natoms = c.natoms;
    menu_item("draw_fancy_atoms").setChecked(c.fancy);
    cg.setForeColor(Color{0x123456});
    cg.FillRect(0, 0, 600, 450);
    vextal::test::clear_messages();
    if (c.fancy) {
      w->drawmolfancy_cylbond_hq3();
    } else {
      w->drawmolfancy_cylbond_hq();
    }
    // A corner pixel is enough, since a finished frame covers the whole canvas and replaces the
    // marker even where no atom lies. A refusal leaves it there and shows no message.
    EXPECT_EQ(canvas_at(5, 5) != Color{0x123456}, c.drawn) << c.natoms;
    EXPECT_TRUE(messages().empty()) << c.natoms;
  }
}

TEST_F(CylindersHighResolution, TheModeReadOutOfAFrequencyOutput) {
  namespace fs = std::filesystem;
  core::Globals& g = globals();
  g.loadelements();
  g.rtrn = "\n";
  // The reader is given a bare file name below, so the output is copied into the Vextal folder
  // beside the program.
  ui::FileRef folder = ui::program_folder().Child("Vextal");
  folder.CreateAsFolder();
  ui::FileRef copy = folder.Child("gvextal.out");
  // Overwriting lets the test run again when an interrupted run left its copy behind.
  fs::copy_file(vextal::test::data_path("gaussian/g09_dvb_ir.out"), copy.AbsolutePath(),
                fs::copy_options::overwrite_existing);
  ASSERT_TRUE(w->read_gaussian_file("gvextal.out", jobs::GaussianReadMode::Open));
  vextal::test::clear_messages();
  // Set again after the read, so the frame is a four-times cylinder one whatever the read did to
  // the marks.
  menu_item("high_resolution").setChecked(true);
  menu_item("Draw_cylindrical_bonds").setChecked(true);
  Menu().choose(menu_item("show_vibrations"));
  ASSERT_TRUE(w->state().Qshowvibrations);
  w->drawmolfancy();
  EXPECT_EQ(w->state().last_frame_scale, 4);
  const int64_t n = w->state().showmode_vibration_number;
  const render::CaptionPlan plan =
      render::caption_plan(g, w->state(), w->draw_settings(), render::kCylbondHq);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // caption begins with this text.
  EXPECT_EQ(plan.top.value_or("").rfind("Mode Sym = " + w->state().symvib[n] + ", ", 0), 0u)
      << plan.top.value_or("");
  EXPECT_EQ(plan.bottom.value_or("").rfind("IR intensity (mode= " + std::to_string(n) + ")=", 0),
            0u)
      << plan.bottom.value_or("");
  EXPECT_FLOAT_EQ(plan.size.value_or(0), 70);
  copy.Delete();
}

}  // namespace
}  // namespace vextal::app
