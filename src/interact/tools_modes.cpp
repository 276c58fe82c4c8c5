/*
 * Lets a slider position choose a stored vibration, loads its vectors and the reference geometry
 * into the molecule, and builds the caption, frequency box and two text lines for it. Both slider
 * handlers ask mode_or_end for a mode number, where 0 means nothing to show, and then load, record
 * and describe the mode in that order. The window's showmode fields carry the recorded values
 * between these steps, so a read-out built before recording would describe the earlier mode.
 */
#include "interact/tools_modes.h"

#include <algorithm>
#include <cmath>

#include "base/convert.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "render/number_format.h"

namespace vextal::interact {

namespace {

// The modes the window's tables can hold (rows of normal_coords and raman_vcd).
int64_t table_modes(const core::MainWindowState& w) {
  // A mode is looked up in both tables, so the shorter one sets the limit.
  return std::min(w.normal_coords.ubound(1), w.raman_vcd.ubound(1));
}

int64_t raman(const core::MainWindowState& w, int64_t k, int64_t column) {
  return w.raman_vcd(k, column);
}

// R1 to R3: the mode on display, the caption and the value box.
void record_mode(core::MainWindowState& w, int64_t k, ModeStep& out) {
  // Comes first because the box text is made from showmode_freq, which this call sets.
  set_mode_on_display(w, k);
  out.shown = true;
  out.mode = k;
  out.label = kFrequencyCaption;
  out.box_text = base::str(w.showmode_freq);
}


// The mode for the slider, or 0 when the window has no mode to offer.
int64_t usable_mode(const core::MainWindowState& w, int64_t v, int64_t maximum) {
  // With nmodes 40 but 30 table rows, 30 modes are offered, which keeps the chosen row inside both
  // tables.
  const int64_t n = std::min(w.nmodes, table_modes(w));
  if (n < 1) return 0;
  return mode_for_slider(v, maximum, n);
}

}  // namespace

void load_mode(core::Globals& g, const core::MainWindowState& w, int64_t k) {
  // Atoms past any of these bounds keep their old values. The bounds of x and xmode also stand for
  // y, z, ymode and zmode, which must be at least as long.
  const int64_t last = std::min({g.natoms, w.xvib.ubound(), w.yvib.ubound(), w.zvib.ubound(),
                                 g.x.ubound(), g.xmode.ubound()});
  const int64_t table_atoms = w.normal_coords.ubound(2);
  for (int64_t i = 1; i <= last; ++i) {
    g.x[i] = w.xvib[i];
    g.y[i] = w.yvib[i];
    g.z[i] = w.zvib[i];
    const bool in_table = i <= table_atoms;
    // A stored 37 becomes 0.37. Row k is not checked here, so the caller must pass one the table
    // has.
    g.xmode[i] = in_table ? static_cast<double>(w.normal_coords(k, i, 0)) / 100 : 0.0;
    g.ymode[i] = in_table ? static_cast<double>(w.normal_coords(k, i, 1)) / 100 : 0.0;
    g.zmode[i] = in_table ? static_cast<double>(w.normal_coords(k, i, 2)) / 100 : 0.0;
  }
}
void set_mode_on_display(core::MainWindowState& w, int64_t k) {
  w.showmode_counter = k;
  // Atom index 0 holds the mode's own data instead of a vector: its number as it is, then
  // frequency and intensity in hundredths, so 160050 means 1600.5 cm^-1.
  w.showmode_vibration_number = w.normal_coords(k, 0, 0);
  w.showmode_freq = static_cast<double>(w.normal_coords(k, 0, 1)) / 100;
  w.showmode_fosc = static_cast<double>(w.normal_coords(k, 0, 2)) / 100;
}

int64_t mode_for_slider(int64_t v, int64_t maximum, int64_t nmodes) {
  if (maximum <= 0 || nmodes < 1) return 1;
  // The 0.25 brings each mode in a quarter step early. With 10 modes and maximum 400, v = 109
  // gives 2.975 and mode 2, while v = 110 gives 3.0 and mode 3.
  const double t = static_cast<double>(v * nmodes) / static_cast<double>(maximum) + 0.25;
  const int64_t k = static_cast<int64_t>(std::trunc(t));
  return std::clamp<int64_t>(k, 1, nmodes);
}

ModeReadout mode_readout(const core::Globals& g, const core::MainWindowState& w, int64_t band_width,
                         int64_t text_size, int64_t canvas_height) {
  ModeReadout r;
  r.band_width = band_width;
  r.text_size = text_size;
  r.canvas_height = canvas_height;

  // symvib is indexed by the vibration number, not by the table row; a number outside it leaves
  // the symmetry blank.
  const int64_t vn = w.showmode_vibration_number;
  const std::string sym = vn >= 0 && vn <= w.symvib.ubound() ? w.symvib[vn] : std::string();
  r.line1 = "Mode Sym = " + sym + ", " + "Frequency = " + render::fformat(w.showmode_freq, 7, 2) +
            " cm^-1, (scaled = " + render::fformat(g.scale_factor * w.showmode_freq, 8, 2) +
            " cm^-1)";

  const int64_t k = w.showmode_counter;
  const bool row = k >= 0 && k <= w.raman_vcd.ubound(1);
  const int64_t activity = row ? raman(w, k, 1) : 0;
  const std::string intensity = render::fformat(w.showmode_fosc, 8, 2) + " KM/Mole";
  if (activity > 0) {
    r.line2 = "IR intensity =" + intensity +
              ", Raman= " + base::str(static_cast<double>(activity) / 1000) + " A^4/amu (" +
              base::str(static_cast<double>(raman(w, k, 2)) / 100) + ")";
  } else {
    r.line2 = "IR intensity (mode= " + base::str(vn) + ")=" + intensity;
  }
  // Column 3 decides whether the VCD part appears and column 4 holds the value in thousandths, so
  // a zero or negative strength is still printed.
  if (row && raman(w, k, 3) > 0)
    r.line2 += ", VCD rot. str.= " + base::str(static_cast<double>(raman(w, k, 4)) / 1000) +
               " 10^-44 esu^2-cm^2";
  return r;
}

void end_mode_display(core::MainWindowState& w) {
  w.Qshowvibrations = false;
  // With nmodes 0, usable_mode finds nothing even if Qshowvibrations is set again before new modes
  // are stored.
  w.nmodes = 0;
}

// The mode the slider stands on while modes are shown; 0 when none is (with no mode stored the
// display ends and `out` says so).
static int64_t mode_or_end(core::MainWindowState& w, int64_t v, int64_t maximum, ModeStep& out) {
  // Display off gives 0 with no message; the message is what tells the caller that the display has
  // just ended.
  if (!w.Qshowvibrations) return 0;
  const int64_t k = usable_mode(w, v, maximum);
  if (k == 0) {
    end_mode_display(w);
    out.message = "No vibrational modes are stored for this window.";
  }
  return k;
}

ModeStep normal_mode_drag(core::Globals& g, core::MainWindowState& w, int64_t v, int64_t maximum,
                          int64_t canvas_width, int64_t canvas_height) {
  ModeStep out;
  const int64_t k = mode_or_end(w, v, maximum, out);
  if (k == 0) return out;
  load_mode(g, w, k);
  record_mode(w, k, out);
  out.readout = mode_readout(g, w, canvas_width, 12, canvas_height);
  return out;
}

ModeStep sym_slider_MouseExit(core::Globals& g, core::MainWindowState& w, int64_t v,
                              int64_t maximum, int64_t canvas_height) {
  ModeStep out;
  const int64_t k = mode_or_end(w, v, maximum, out);
  if (k == 0) return out;
  // The arrows must show the mode the read-out names (the drag may not have run, as in
  // Gaussian mode).
  if (k != w.showmode_counter) load_mode(g, w, k);
  // Must follow the comparison above, because recording overwrites showmode_counter with k and the
  // vectors would then never be reloaded.
  record_mode(w, k, out);
  out.readout = mode_readout(g, w, 400, 16, canvas_height);
  out.redraw = true;
  return out;
}

}  // namespace vextal::interact
