/*
 * Converts between slider positions and drawing sizes, and applies slider changes to the molecule.
 * The two button actions switch Qselectbymouse and return the captions and slider values that suit
 * the new mode. A slider change then either turns the molecule or stores a size, as its
 * rotate_button argument says. A turn marks the deck as behind in MouseState, and the slider exit
 * later reads that mark.
 */
#include "interact/mouse_panel.h"

#include <cmath>

#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::interact {

namespace {

int64_t size_range(RotationSlider slider) { return slider == RotationSlider::yrot ? 50 : 100; }

// Integer division rounded up, for a positive divisor.
int64_t ceil_div(int64_t n, int64_t d) { return n >= 0 ? (n + d - 1) / d : -((-n) / d); }

}  // namespace

PanelOutcome rotate_button_Action(core::MainWindowState& w) {
  w.Qselectbymouse = false;
  return {{"Xrot:", "Yrot:", "Zrot:"}, {0, 0, 0}};
}

int64_t slider_size(RotationSlider slider, int64_t v) {
  const int64_t range = size_range(slider);
  // C++ division truncates toward zero, as the size does.
  return (range * v + 180 * range) / 360;
}

int64_t slider_position(RotationSlider slider, int64_t size) {
  const int64_t range = size_range(slider);
  // The least v with range * v + 180 * range >= 360 * size.
  return ceil_div(360 * size - 180 * range, range);
}

PanelOutcome select_button_Action(const core::Globals& g, core::MainWindowState& w,
                                  bool cylinder_bonds_checked) {
  w.Qselectbymouse = true;
  PanelOutcome out;
  out.labels = cylinder_bonds_checked ? std::array<std::string, 3>{"atom:", "width", "ratio"}
                                      : std::array<std::string, 3>{"atom:", "C-C:", "C=C:"};
  out.slider_values = {slider_position(RotationSlider::xrot, g.atomsize),
                       slider_position(RotationSlider::yrot, g.single_bond_width),
                       slider_position(RotationSlider::zrot, g.double_bond_width)};
  return out;
}

double jog_divider(const core::MainWindowState& w) {
  const double d = w.resolutiondivider;
  return std::isfinite(d) && d != 0 ? d : 2.0;
}

void rotation_slider_changed(core::Globals& g, core::MainWindowState& w, MouseState& m,
                             RotationSlider slider, int64_t value, bool rotate_button,
                             const CanvasServices& s) {
  if (rotate_button) {
    const double angle = static_cast<double>(value) / jog_divider(w);
    if (s.zero_slider) s.zero_slider(slider);
    const bool moved = turn_molecule(g, w, slider == RotationSlider::xrot ? angle : 0,
                                     slider == RotationSlider::yrot ? angle : 0,
                                     slider == RotationSlider::zrot ? angle : 0);
    // Set only, never cleared here: a turn too small to move the atoms must not hide an earlier
    // one that still awaits its rewrite.
    if (moved) m.deck_behind = true;
    if (s.drawmolfancy) s.drawmolfancy();
    return;
  }
  const int64_t size = slider_size(slider, value);
  switch (slider) {
    case RotationSlider::xrot:
      g.atomsize = size;
      break;
    case RotationSlider::yrot:
      g.single_bond_width = size;
      break;
    case RotationSlider::zrot:
      g.double_bond_width = size;
      break;
  }
  if (slider != RotationSlider::zrot && g.Qribbon_mode) {
    if (s.drawribbons) s.drawribbons(2);
  } else if (s.drawmolfancy) {
    s.drawmolfancy();
  }
}

bool rotation_slider_exit(const core::Globals& g, MouseState& m) {
  // Without Qxyz the mark stays set for the release to examine. Once true is returned the mark is
  // gone, so the caller has to do the rewrite then.
  if (!g.Qxyz || !m.deck_behind) return false;
  m.deck_behind = false;
  return true;
}

}  // namespace vextal::interact
