#pragma once
// The rotation panel: the Rotate and Select radio buttons set the canvas mouse mode and the
// role of the sliders xrot, yrot, zrot. In rotate mode a slider is a jog control that turns the
// molecule about its screen axis by its displacement / resolutiondivider degrees and goes back
// to 0; in select mode the sliders set the atom size (0..100), the single-bond width (0..50)
// and the double-bond width (0..100).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "interact/mouse_canvas.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::interact {

/// What a radio button asks of the panel: the captions of StaticText4, 5 and 6, then the values
/// of xrot, yrot and zrot set in that order (their change handlers run).
struct PanelOutcome {
  std::array<std::string, 3> labels;
  std::array<int64_t, 3> slider_values{};
};

/// rotate_button_Action: rotate mode; labels "Xrot:", "Yrot:", "Zrot:"; sliders to 0.
PanelOutcome rotate_button_Action(core::MainWindowState& w);

/// select_button_Action: select mode; labels "atom:", "C-C:", "C=C:" ("atom:", "width",
/// "ratio" with cylinder bonds); each slider at the position that shows its size.
PanelOutcome select_button_Action(const core::Globals& g, core::MainWindowState& w,
                                  bool cylinder_bonds_checked);

/// The size a slider position stands for in select mode: (range * v + 180 * range) / 360,
/// truncated toward zero, with range 100 for xrot and zrot and 50 for yrot.
int64_t slider_size(RotationSlider slider, int64_t v);

/// The position Select gives a size: the lowest position whose slider_size is that size, so
/// switching modes never changes a size (0..range maps into -180..180).
int64_t slider_position(RotationSlider slider, int64_t size);

/// The degrees one jog position turns: 1 / resolutiondivider, with 2 taken for a divider that
/// is zero or not a finite number.
double jog_divider(const core::MainWindowState& w);

/// xrot/yrot/zrot_ValueChanged with the slider's new value. Rotate mode (`rotate_button`
/// selected): the slider goes back to 0 (zero_slider), the molecule turns by value / divider
/// degrees about the slider's axis and is redrawn (drawmolfancy). Select mode: the size is
/// stored and the canvas redrawn (drawribbons(2) for xrot and yrot in ribbon mode).
void rotation_slider_changed(core::Globals& g, core::MainWindowState& w, MouseState& m,
                             RotationSlider slider, int64_t value, bool rotate_button,
                             const CanvasServices& s);

/// xrot/yrot/zrot_MouseExit: true when the window must rewrite the text area with
/// XYZ_To_Text(): a Cartesian deck whose molecule was turned since the deck was last written.
bool rotation_slider_exit(const core::Globals& g, MouseState& m);

}  // namespace vextal::interact
