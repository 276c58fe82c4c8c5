#pragma once
// A main window for the tests: built and shown offscreen, closed when the test ends. The
// molecule is the process's one, emptied for each window.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/platform.h"
#include "core/sizing.h"
#include "render/palette_plan.h"
#include "render/refresh_colors.h"
#include "ui/graphics.h"
#include "ui/picture.h"
#include "ui/window.h"

namespace vextal::app::test {

class TestWindow {
 public:
  TestWindow() : m_w(make()) {}
  /// Closed without the save question: a test that asks it closes the window itself.
  ~TestWindow() {
    if (!m_w.closed()) m_w.state().TextHasChanged = false;
    m_w.Close();
  }
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  MainWindow& operator*() const { return m_w; }
  MainWindow* operator->() const { return &m_w; }

 private:
  static MainWindow& make() {
    core::Globals& g = globals();
    g.natoms = 0;
    g.Qselected = false;
    return ui::make_window<MainWindow>();
  }
  MainWindow& m_w;
};

/// The molecule sized and the drawing values set as a freshly opened window has them, so a
/// test can read a deck and draw it.
inline void set_drawing_defaults(MainWindow& w) {
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  core::setmemory(4, g, s, {});
  render::set_atom_colors(g, false);
  g.edge = 40;
  g.xyscale = 0.8;
  g.atomsize = 50;
  g.single_bond_width = 20;
  g.double_bond_width = 35;
  s.image_magnification = 1.0;
  s.rij2test = 8;
  s.foglevel = 0.5;
  s.nresolution = 4;
  s.Q_draw_faster = false;
  s.Qhide.clear_values();
}

/// As set_drawing_defaults, and the values a Gaussian output is read with: the element tables,
/// LF line ends, a scaling factor of 1 and no cutoff, Gaussian mode off, an untitled window.
inline void set_gaussian_read_defaults(MainWindow& w) {
  set_drawing_defaults(w);
  core::Globals& g = globals();
  g.loadelements();
  g.rtrn = "\n";
  g.scale_factor = 1;
  g.min_wavenumber = 0;
  w.gaussian_mode().setChecked(false);
  w.setTitle("Untitled");
}

/// A white frame picture four times the canvas with the atoms at four times their positions, as
/// a high-resolution renderer leaves them for its overlays.
inline ui::Picture& supersampled_frame(MainWindow& w) {
  core::Globals& g = globals();
  for (int64_t i = 1; i <= g.natoms; ++i) g.igx[i] *= 4, g.igy[i] *= 4;
  const int64_t cw = w.Canvas1().Width(), ch = w.Canvas1().Height();
  ui::Picture& big = w.g0.prepare(4 * cw, 4 * ch);
  big.graphics().setForeColor(base::Color{0xFFFFFF});
  big.graphics().FillRect(0, 0, static_cast<double>(4 * cw), static_cast<double>(4 * ch));
  return big;
}

/// Unchecks every assumed charge and multiplicity of the shared menu bar (creation mode and the
/// charge rule check some), so one test's marks do not reach the next.
inline void clear_assumed_charge_and_multiplicity(MainWindow& w) {
  for (int64_t i = 1; i <= 5; ++i) w.set_charge(i).setChecked(false);
  for (int64_t i = 1; i <= 3; ++i) w.set_multiplicity(i).setChecked(false);
}

/// Writes `bytes` to `name` in the process's temporary folder; its path.
inline std::string write_temp(const std::string& name, const std::string& bytes) {
  const std::filesystem::path p = std::filesystem::temp_directory_path() / name;
  std::ofstream(p, std::ios::binary) << bytes;
  return p.string();
}

/// What the canvas shows at atom i's pixel when the window's tile t, scaled to side and drawn in
/// its square (tile_rect with the small factor), lies over the whole 4 x 4 block: the block
/// averaged. Near-white pixels in the block mean the atom is not in the tile's middle.
inline base::Color expected_tile_pixel(MainWindow& w, int64_t i, int64_t t, int64_t side,
                                       double small_factor = 0.5) {
  const core::Globals& g = globals();
  const render::TileRect r =
      render::tile_rect(g.igx[i], g.igy[i], side, render::small_tile(t), small_factor);
  ui::Picture scaled(r.side, r.side);
  const ui::Picture& tile = *w.atoms[static_cast<size_t>(t)];
  scaled.graphics().DrawPicture(tile, 0, 0, static_cast<double>(r.side),
                                static_cast<double>(r.side), 0, 0, 152, 152);
  const int64_t bx = (g.igx[i] / 4) * 4 - r.left, by = (g.igy[i] / 4) * 4 - r.top;
  ui::Picture block(4, 4), one(1, 1);
  for (int64_t y = 0; y < 4; ++y)
    for (int64_t x = 0; x < 4; ++x) {
      const base::Color c = scaled.Pixel(bx + x, by + y);
      EXPECT_FALSE(c.red() >= 240 && c.green() >= 240 && c.blue() >= 240) << "near white";
      block.setPixel(x, y, c);
    }
  one.graphics().DrawPicture(block, 0, 0, 1, 1, 0, 0, 4, 4);
  return one.Pixel(0, 0);
}

// The mouse held down for one call.
class ButtonDown : public base::RecordingPlatform {
 public:
  ButtonDown() : m_before(&base::platform()) {
    button = true;
    base::set_platform(this);
  }
  ~ButtonDown() override { base::set_platform(m_before); }

 private:
  base::Platform* m_before;
};

}  // namespace vextal::app::test
