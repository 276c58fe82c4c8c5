/*
 * Carries out menu commands by changing check marks, captions and flags held in the window, its
 * MainWindowState and the shared Globals. The three commands that can turn cylinder drawing on go
 * through relabel_size_sliders and then ribbon_sizes, so labels and sizes follow the check marks.
 * That gives an order to keep: set the marks first, then call the helpers, because ribbon_sizes
 * reads the high-resolution mark. Captions that show a number are rebuilt from the stored value
 * after it changes.
 */
#include "render/mainwindow_display.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/convert.h"
#include "base/platform.h"
#include "edit/creation_switch.h"
#include "fields/mode_display.h"
#include "render/refresh_colors.h"

namespace vextal::render {

app::MainWindow& MainWindowDisplay::self() { return static_cast<app::MainWindow&>(*this); }

namespace {

// Drops the fraction toward zero, so 220.18 gives 220 and -1.7 gives -1.
int64_t trunc_int(double v) { return static_cast<int64_t>(std::trunc(v)); }

}  // namespace

// Leaves the labels alone unless the select button is on. The first slider sets atoms in both
// cases; the other two set width and ratio for cylinders, or the C-C and C=C bonds for lines.
void MainWindowDisplay::relabel_size_sliders(bool cylinder) {
  app::MainWindow& w = self();
  if (!w.select_button().Value()) return;
  w.StaticText4().setText("atom:");
  w.StaticText5().setText(cylinder ? "width" : "C-C:");
  w.StaticText6().setText(cylinder ? "ratio" : "C=C:");
}

// Does nothing outside ribbon mode. With magnification 10 the atom size is 72 * 10 / 3.27 = 220
// (238 in high resolution) and the bond width 400 / 3.27 = 122, both cut to whole numbers.
void MainWindowDisplay::ribbon_sizes() {
  app::MainWindow& w = self();
  core::Globals& g = app::globals();
  if (!g.Qribbon_mode) return;
  const double m = w.state().image_magnification;
  g.atomsize = trunc_int((w.high_resolution().Checked() ? 78.0 : 72.0) * m / 3.27);
  g.single_bond_width = trunc_int(m * 40.0 / 3.27);
  w.number_heavies().setChecked(false);
  w.number_h_atoms().setChecked(false);
}

bool MainWindowDisplay::high_resolution_Action() {
  app::MainWindow& w = self();
  core::MainWindowState& s = w.state();
  if (w.high_resolution().Checked()) {
    w.high_resolution().setChecked(false);
    s.kmodethickness = edit::low_resolution_thickness(s.kmodethickness);
    // With 40 atoms or fewer the cylinder setting stays as it is.
    if (app::globals().natoms >= 41) w.Draw_cylindrical_bonds().setChecked(false);
    return false;
  }
  // Must come before ribbon_sizes, which picks the factor 78 or 72 from this mark.
  w.high_resolution().setChecked(true);
  s.kmodethickness *= 2;
  w.Draw_cylindrical_bonds().setChecked(true);
  relabel_size_sliders(true);
  ribbon_sizes();
  if (s.Qshowvibrations) {
    fields::mode_display_defaults(s, true);
    // The captions are built after the defaults have been set, so they are made from the new mode
    // settings.
    w.apply_window_edits(fields::mode_arrow_captions(s));
  }
  return false;
}

bool MainWindowDisplay::draw_fancy_atoms_Action() {
  app::MainWindow& w = self();
  w.draw_fancy_atoms().setChecked(!w.draw_fancy_atoms().Checked());
  // Picture atoms exist only in the high-resolution cylinder renderer, so both come on.
  w.Draw_cylindrical_bonds().setChecked(true);
  // Runs whichever way the fancy mark was flipped: switching fancy atoms off leaves high
  // resolution and cylinders on.
  w.high_resolution().setChecked(true);
  relabel_size_sliders(true);
  ribbon_sizes();
  return false;
}

bool MainWindowDisplay::Draw_cylindrical_bonds_Action() {
  app::MainWindow& w = self();
  const bool on = !w.Draw_cylindrical_bonds().Checked();
  w.Draw_cylindrical_bonds().setChecked(on);
  // The labels change in both directions, but the ribbon sizes are recomputed only when cylinders
  // come on; switching off keeps the current sizes.
  relabel_size_sliders(on);
  if (on) ribbon_sizes();
  return false;
}

// Two steps down cancel one step up: +50 then -25 twice, or +0.2 then -0.1 twice. Neither value is
// bounded here, and an index outside 0..3 changes no value but still refreshes the captions.
bool MainWindowDisplay::lighter_atoms_Action(int64_t index) {
  app::MainWindow& w = self();
  core::Globals& g = app::globals();
  core::MainWindowState& s = w.state();
  switch (index) {
    case 0:
      s.hilighter += 50;
      break;
    case 1:
      s.hilighter -= 25;
      break;
    case 2:
      g.atom_shading_gradient += 0.2;
      break;
    case 3:
      g.atom_shading_gradient -= 0.1;
      break;
    default:
      break;
  }
  const std::string light = base::str(s.hilighter);
  const std::string gradient = base::str(g.atom_shading_gradient);
  w.lighter_atoms(0).setText("Draw lighter atoms (" + light + ")");
  w.lighter_atoms(1).setText("Draw darker atoms (" + light + ")");
  w.lighter_atoms(2).setText("Increase atom shading gradient (" + gradient + ")");
  w.lighter_atoms(3).setText("Decrease atom shading gradient (" + gradient + ")");
  // The new gradient is kept at low resolution too; the box only tells the user that it does not
  // show yet.
  if (index >= 2 && !w.high_resolution().Checked())
    base::msgbox(
        "Making changes to the atom shading gradient is only recognized in high resolution");
  return false;
}

bool MainWindowDisplay::use_old_renderer_Action() {
  app::MainWindow& w = self();
  w.use_old_renderer().setChecked(!w.use_old_renderer().Checked());
  return false;
}

bool MainWindowDisplay::revert_to_defaults_Action() {
  app::MainWindow& w = self();
  core::MainWindowState& s = w.state();
  core::Globals& g = app::globals();
  // Text and edited flag are saved before reset_defaults, which overwrites the text field.
  const std::string kept = w.TextField().Text();
  const bool kept_edited = s.TextHasChanged;
  s.Qmaxcanvas = s.Qsmallatoms = s.Qgrayscale = s.Qbelay = false;
  s.Qcreation_mode = s.Qshowinternals = false;
  g.Qcompare_structures = false;
  w.reset_defaults();
  w.creation_canvas().setVisible(false);
  // Cleared again after reset_defaults, so comparison is off whatever that call left in the flag.
  g.Qcompare_structures = false;
  w.high_resolution().setText("Use high resolution (slow)");
  w.high_resolution().setChecked(false);
  s.kmodethickness = edit::low_resolution_thickness(s.kmodethickness);
  // The canvas and colour flags went off above: their captions, the element colours and the
  // canvas follow, so what the menu shows is the setting in force.
  w.maximum_canvas().setText("Use maximum canvas area");
  w.gray_scale().setText(std::string(kPlotInGrayCaption));
  set_atom_colors(g, false);
  w.lay_out_canvas();
  // The defaults wrote the directions page; the deck comes back as it was, edited or not.
  w.TextField().setText(kept);
  // Set after setText, so the saved flag has the last word over anything the text change does to
  // it.
  s.TextHasChanged = kept_edited;
  return false;
}

bool MainWindowDisplay::foggy_atoms_Action() {
  app::MainWindow& w = self();
  w.foggy_atoms().setChecked(!w.foggy_atoms().Checked());
  return false;
}

bool MainWindowDisplay::fog_level_Action(int64_t index) {
  app::MainWindow& w = self();
  double& level = w.state().foglevel;
  // The reference writes straight into the window state. The limits clamp the result: 0.95 goes up
  // to 1.0, not 1.05, and 0.05 goes down to 0.
  level = index == 0 ? std::min(1.0, level + 0.1) : std::max(0.0, level - 0.1);
  const std::string v = base::str(level);
  w.fog_level(0).setText("More Fog (fog level =" + v + ")");
  w.fog_level(1).setText("Less Fog (fog level =" + v + ")");
  return false;
}

bool MainWindowDisplay::Fontsize_Action(int64_t index) {
  app::MainWindow& w = self();
  std::string caption = w.Fontsize(index).Text();
  // The size comes from the menu caption itself: "size=12" loses its five leading characters and
  // leaves "12". A caption without "size=" is parsed whole, so renaming an item can change the
  // size it sets.
  if (const size_t at = caption.find("size="); at != std::string::npos) caption.erase(at, 5);
  w.TextField().setTextSize(static_cast<float>(std::trunc(base::val(caption))));
  // Clears all eight items, the chosen one included, so its mark has to be set afterwards.
  for (int64_t k = 0; k <= 7; ++k) w.Fontsize(k).setChecked(false);
  w.Fontsize(index).setChecked(true);
  return false;
}

bool MainWindowDisplay::fontfontname_Action(int64_t index) {
  app::MainWindow& w = self();
  w.TextField().setTextFont(w.fontfontname(index).Text());
  // The group holds one member per installed font, as many as the window's opening filled.
  for (int64_t k = 0; k <= std::max<int64_t>(index, w.state().number_of_font_menu_items); ++k) {
    try {
      w.fontfontname(k).setChecked(false);
    } catch (const base::NilObjectException&) {
      // The first missing member ends the clearing; the count serves only as an upper bound.
      break;
    }
  }
  w.fontfontname(index).setChecked(true);
  return false;
}

bool MainWindowDisplay::maximum_canvas_Action() {
  app::MainWindow& w = self();
  core::MainWindowState& s = w.state();
  // Contours start again from the coarse step, and the timer is started to refine them.
  s.nresolution = 24;
  w.Timer1().setMode(2);
  s.Qmaxcanvas = !s.Qmaxcanvas;
  const std::string caption = "Use maximum canvas area";
  // The caption is rebuilt from the plain words each time, so the check symbol never piles up.
  w.maximum_canvas().setText(s.Qmaxcanvas ? app::globals().chksym + caption : caption);
  // Layout follows the flag change and precedes the drawing, so that the frame is made for the new
  // canvas.
  w.lay_out_canvas();
  w.drawmolfancy();
  return false;
}

}  // namespace vextal::render
