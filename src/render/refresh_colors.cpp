/*
 * Fills the element colours in Globals and flips a window's gray-scale mode. Qgrayscale belongs to
 * one window but the colours are shared, so the latest call to set_atom_colors decides the palette
 * for every window.
 */
#include "render/refresh_colors.h"

#include "base/color.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::render {

namespace {

base::Color gray(int level) { return base::rgb(level, level, level); }

}  // namespace

// The colour set is written in both modes and the grays then overwrite part of it. Leaving gray
// scale therefore restores every colour without saving the old ones.
void set_atom_colors(core::Globals& g, bool grayscale) {
  g.carbon_color = base::rgb(127, 127, 127);
  g.carbon_selected = base::rgb(204, 204, 204);
  g.H_color = base::rgb(76, 127, 76);
  g.H_selected = base::rgb(76, 254, 76);
  g.nitrogen_color = base::rgb(76, 76, 153);
  g.nitrogen_selected = base::rgb(127, 127, 254);
  g.oxygen_color = base::rgb(127, 76, 76);
  g.oxygen_selected = base::rgb(254, 76, 76);
  g.sulfur_color = base::rgb(204, 168, 51);
  g.sulfur_selected = base::rgb(254, 193, 102);
  g.fluorine_color = base::rgb(12, 12, 12);
  g.fluorine_selected = base::rgb(153, 153, 153);
  g.w_color = base::rgb(0, 76, 76);
  g.w_selected = base::rgb(0, 127, 127);
  g.pi_carbon_color = base::rgb(230, 100, 0);
  g.pi_oxygen_color = base::rgb(204, 76, 76);
  g.pi_nitrogen_color = base::rgb(76, 76, 204);
  g.pi_other_color = base::rgb(0, 127, 127);
  if (!grayscale) return;

  g.carbon_color = gray(178);
  g.carbon_selected = gray(229);
  g.w_color = gray(153);
  g.w_selected = gray(178);
  g.H_color = gray(76);
  g.H_selected = gray(102);
  g.oxygen_color = gray(76);
  g.oxygen_selected = gray(102);
  g.nitrogen_color = gray(127);
  g.nitrogen_selected = gray(153);
  g.sulfur_color = gray(153);
  g.sulfur_selected = gray(178);
}

std::string gray_scale_Action(core::Globals& g, core::MainWindowState& w) {
  // The flip comes first because the colours and the caption both follow the new state: once gray
  // is on, the caption offers colour.
  w.Qgrayscale = !w.Qgrayscale;
  set_atom_colors(g, w.Qgrayscale);
  return std::string(w.Qgrayscale ? kPlotInColorCaption : kPlotInGrayCaption);
}

}  // namespace vextal::render
