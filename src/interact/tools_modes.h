#pragma once
// The multipurpose slider while vibrational modes are shown: the slider position picks a mode
// of the last frequency run read, the molecule goes back to the modes' reference geometry with
// that mode's displacement vectors, and a two-line read-out of the mode goes onto the canvas.

#include <cstdint>
#include <optional>
#include <string>

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::interact {

inline constexpr const char* kFrequencyCaption = "frequency =";

/// The mode (1..nmodes) for slider value v with maximum m: trunc(v * nmodes / m + 0.25),
/// clamped to 1..nmodes. Values at or below 0 give 1, the maximum gives nmodes. A maximum of 0
/// or less gives 1.
int64_t mode_for_slider(int64_t v, int64_t maximum, int64_t nmodes);

/// Puts atoms 1..natoms back at the modes' reference geometry xvib, yvib, zvib and loads mode
/// k's vectors (hundredths divided back) into xmode, ymode, zmode; atoms beyond the table's
/// atom bound get a zero vector rather than another atom's.
void load_mode(core::Globals& g, const core::MainWindowState& w, int64_t k);

/// Records mode k as the one on display: showmode_counter, its number, frequency (cm^-1) and
/// infrared intensity from row 0 of the store.
void set_mode_on_display(core::MainWindowState& w, int64_t k);

/// The read-out written straight onto the window's canvas, in canvas pixels: fill white the top
/// band (0, 0, band_width, 40) and the bottom band (0, canvas_height - 40, band_width,
/// canvas_height + 20); then in "Courier", text_size points, colour (60, 0, 0), line1 with its
/// baseline at (5, 20) and line2 at (5, canvas_height - 20).
struct ModeReadout {
  std::string line1, line2;
  int64_t band_width = 0;
  int64_t text_size = 12;
  int64_t canvas_height = 0;
};

/// The two lines for the mode on display (showmode_counter and its recorded values).
ModeReadout mode_readout(const core::Globals& g, const core::MainWindowState& w, int64_t band_width,
                         int64_t text_size, int64_t canvas_height);

struct ModeStep {
  /// The display is on and was served; false leaves everything as it was.
  bool shown = false;
  int64_t mode = 0;
  std::string label;     ///< StaticText3
  std::string box_text;  ///< SymLevel: the frequency in cm^-1
  ModeReadout readout;
  bool redraw = false;  ///< drawmolfancy after the read-out (the leave)
  std::string message;  ///< the display ended (tables missing); empty for none
};

/// Ends the mode display of w (Qshowvibrations false, nmodes 0). Every path that puts another
/// molecule into the window calls it, so the stored modes never overwrite that molecule.
void end_mode_display(core::MainWindowState& w);

/// The slider's normal-mode role for value v with the slider's maximum: picks the mode, puts
/// atoms 1..natoms back at xvib, yvib, zvib and loads the mode's vectors (hundredths divided
/// back) into xmode, ymode, zmode (zero for atoms beyond the table's 300), records the mode on
/// display and the read-out (band width canvas_width, text size 12). Nothing is redrawn. With no
/// mode to offer (nmodes below 1) the display ends.
ModeStep normal_mode_drag(core::Globals& g, core::MainWindowState& w, int64_t v, int64_t maximum,
                          int64_t canvas_width, int64_t canvas_height);

/// sym_slider_MouseExit: while the display is on, the same mode rule as the drag; a mode other
/// than the one whose vectors are loaded is loaded as the drag would; then the caption, the value
/// box, the read-out (band width 400, text size 16) and a redraw. Off: nothing.
ModeStep sym_slider_MouseExit(core::Globals& g, core::MainWindowState& w, int64_t v,
                              int64_t maximum, int64_t canvas_height);

}  // namespace vextal::interact
