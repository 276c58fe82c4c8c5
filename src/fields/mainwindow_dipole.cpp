/*
 * Draws the dipole arrow into a picture that the caller supplies and flips the menu marks that
 * affect it. The four plot methods differ only in the style they pass to one shared routine, which
 * turns the stored moment, the shift fields and the slider into a shaft and an optional head. The
 * marks take effect at the next drawing, since their handlers do not redraw.
 */
#include "fields/mainwindow_dipole.h"

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/platform.h"
#include "fields/dipole_arrow.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::app {

// The cast is valid only because MainWindow derives from this class and the object is always part
// of one.
MainWindow& MainWindowDipole::self() { return static_cast<MainWindow&>(*this); }

void MainWindowDipole::draw_dipole_arrow(ui::Picture& pic, const fields::DipoleArrowStyle& style) {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  // Written at every drawing, so clearing the mark puts the arrow back at the next one.
  const auto shift = fields::dipole_shift(w.shift_dipole_vector().Checked(), w.n1_input().Text(),
                                          w.n2_input().Text());
  // The shift is stored before the centre and the arrow are worked out, so it is up to date even
  // when one of them is missing and nothing is drawn.
  s.dipole_x_shift = shift[0];
  s.dipole_y_shift = shift[1];
  const auto centre = fields::dipole_centre(globals(), s);
  if (!centre) return;
  // The stored shift is a count of units and the style sets their size, so one shift suits both
  // picture sizes: a shift of 3 with a unit of 4 moves the centre by 12 pixels.
  const double cx = (*centre)[0] + static_cast<double>(s.dipole_x_shift * style.shift_unit);
  const double cy = (*centre)[1] + static_cast<double>(s.dipole_y_shift * style.shift_unit);
  const auto arrow = fields::dipole_arrow(cx, cy, w.sym_slider().Value(), s.dipole_moment[1],
                                          s.dipole_moment[2], style);
  if (!arrow) return;
  ui::Graphics& gr = pic.graphics();
  gr.setPenWidth(arrow->pen);
  gr.setPenHeight(arrow->pen);
  const auto ex = static_cast<double>(arrow->end_x), ey = static_cast<double>(arrow->end_y);
  // Each shaft line has its own start and colour, but they share one end point.
  for (const fields::ShaftLine& line : arrow->shaft) {
    gr.setForeColor(line.color);
    gr.DrawLine(static_cast<double>(line.x), static_cast<double>(line.y), ex, ey);
    base::platform().yield_point();
  }
  gr.setForeColor(arrow->head_color);
  if (!arrow->head) return;
  base::Array<int64_t> corners(6);
  // The polygon's numbers start at slot 1, so head[0] goes to corners[1] and head[5] to
  // corners[6], with slot 0 left unused.
  for (int64_t k = 0; k < 6; ++k) corners[k + 1] = (*arrow->head)[static_cast<size_t>(k)];
  gr.FillPolygon(corners);
}

void MainWindowDipole::plot_dipole(ui::Picture& pic) {
  // The convention is chosen here and in plot_dipole_hr; calling an IUPAC method directly draws
  // that style whatever the mark says.
  if (self().draw_dipole_iupac().Checked()) return plot_dipole_iupac(pic);
  draw_dipole_arrow(pic, fields::kDipoleArrow);
}

void MainWindowDipole::plot_dipole_hr(ui::Picture& pic) {
  if (self().draw_dipole_iupac().Checked()) return plot_dipole_iupac_hr(pic);
  draw_dipole_arrow(pic, fields::kDipoleArrowHr);
}

void MainWindowDipole::plot_dipole_iupac(ui::Picture& pic) {
  draw_dipole_arrow(pic, fields::kDipoleArrowIupac);
}

void MainWindowDipole::plot_dipole_iupac_hr(ui::Picture& pic) {
  draw_dipole_arrow(pic, fields::kDipoleArrowIupacHr);
}

bool MainWindowDipole::draw_dipole_position_Action() {
  ui::MenuItem& m = self().draw_dipole_position();
  m.setChecked(!m.Checked());
  return false;
}

bool MainWindowDipole::shift_dipole_vector_Action() {
  ui::MenuItem& m = self().shift_dipole_vector();
  m.setChecked(!m.Checked());
  return false;
}

bool MainWindowDipole::Draw_dipole_iupac_Action() {
  ui::MenuItem& m = self().draw_dipole_iupac();
  m.setChecked(!m.Checked());
  return false;
}

}  // namespace vextal::app
