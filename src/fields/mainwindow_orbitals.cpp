// The window's side of the pi-orbital contours: it reads the check marks and fields, runs the
// pure steps of fields/orbital_contour.h in order, and draws their strokes and captions into g0.

#include "fields/mainwindow_orbitals.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/convert.h"
#include "base/exceptions.h"
#include "base/platform.h"
#include "fields/contour_grid.h"
#include "fields/orbital_commands.h"
#include "fields/orbital_contour.h"
#include "ui/graphics.h"
#include "ui/picture.h"
#include "ui/services.h"

namespace vextal::app {

namespace {

ui::Graphics& frame_graphics(MainWindow& w) {
  ui::Picture* frame = w.g0.picture();
  if (frame == nullptr) throw base::NilObjectException("the frame picture");
  return frame->graphics();
}

void draw_caption(ui::Graphics& gr, const fields::OrbitalCaption& c) {
  gr.DrawString(c.text, static_cast<double>(c.x), static_cast<double>(c.y));
}

void set_caption_style(ui::Graphics& gr, int scale) {
  gr.setTextSize(static_cast<float>(fields::kOrbitalCaptionSize * scale));
  gr.setForeColor(fields::orbital_caption_color());
}

// The shadow offset the canvas plot takes from n3: its whole part, held to the picture's reach.
int64_t shadow_offset(const std::string& n3_text) {
  const double v = std::trunc(base::val(n3_text));
  return std::isfinite(v) ? static_cast<int64_t>(std::clamp(v, -1.0e6, 1.0e6)) : 0;
}

}  // namespace

MainWindow& MainWindowOrbitals::self() { return static_cast<MainWindow&>(*this); }

namespace {

// The commands change marks, fields and flags, then show what they chose: the orbital drawn,
// or the plain molecule when switched off. A command that had to say why there is nothing to
// draw leaves the canvas, so the drawing does not say it twice.
bool apply_toggle(MainWindow& w, const fields::ContourToggle& t) {
  w.apply_window_edits(t.edits);
  if (!t.message.empty()) {
    ui::MsgBox(t.message);
    return false;
  }
  w.drawmolfancy();
  return false;
}

}  // namespace

bool MainWindowOrbitals::contour_homo_minus_n1_Action() {
  MainWindow& w = self();
  return apply_toggle(
      w, fields::contour_homo_minus_n1(globals(), w.state(), w.contour_homo_minus_n1().Checked()));
}

bool MainWindowOrbitals::contour_lumo_plus_n1_Action() {
  MainWindow& w = self();
  return apply_toggle(
      w, fields::contour_lumo_plus_n1(globals(), w.state(), w.contour_lumo_plus_n1().Checked()));
}

void MainWindowOrbitals::plot_molec_orbital(int64_t resolution) { orbital_pass(resolution, 1); }

void MainWindowOrbitals::plot_molec_orbital_hr(int64_t resolution) { orbital_pass(resolution, 4); }

void MainWindowOrbitals::orbital_pass(int64_t resolution, int scale) {
  // A drawing pass that runs while this plot's refusal box is up draws nothing new.
  if (m_refusal_open) return;
  try {
    orbital_plot(resolution, scale);
  } catch (const std::exception&) {
    draw_rejection(scale);
  }
}

void MainWindowOrbitals::draw_rejection(int scale) {
  MainWindow& w = self();
  ui::Graphics& gr = frame_graphics(w);
  set_caption_style(gr, scale);
  draw_caption(gr, fields::orbital_rejection_caption(scale, w.Canvas1().Height()));
}

void MainWindowOrbitals::orbital_plot(int64_t resolution, int scale) {
  MainWindow& w = self();
  base::Platform& platform = base::platform();
  if (platform.mouse_down() || !w.Show_Contours().Checked()) return;
  core::MainWindowState& s = w.state();
  core::Globals& g = globals();
  const bool canvas_plot = scale == 1;

  const fields::OrbitalOffset n = fields::orbital_offset(w.n1_input().Text());
  if (canvas_plot && s.contour_line_width < 1.0) s.contour_line_width = 1.0;
  s.important_message(2).clear();
  fields::clear_orbital_flags(g, s, !canvas_plot);

  const bool homo = w.contour_homo_minus_n1().Checked();
  const fields::OrbitalChoice choice = fields::choose_orbital(s, homo, n, !canvas_plot);
  if (choice.verdict == fields::OrbitalVerdict::Refused) {
    w.Timer1().setMode(0);
    struct Open {
      bool& flag;
      explicit Open(bool& f) : flag(f) { flag = true; }
      ~Open() { flag = false; }
    } open(m_refusal_open);
    base::msgbox(choice.message);
    return;
  }
  if (choice.verdict == fields::OrbitalVerdict::Rejected) {
    draw_rejection(scale);
    return;
  }
  s.mo_energy = choice.energy;
  std::vector<fields::OrbitalPoint> points;
  if (canvas_plot) {
    if (!fields::orbital_weights_by_row(g, s, homo, choice.column, points)) {
      draw_rejection(scale);
      return;
    }
  } else {
    points = fields::orbital_weights_by_atom(g, s, homo, choice.column);
  }
  const int64_t m = fields::orbital_field_offset(w.Cycle().Text());
  w.Gradient().setText("mo" + base::str_integer(resolution));

  ui::Graphics& gr = frame_graphics(w);
  gr.setPenWidth(scale == 1 ? 1 : 2);
  gr.setPenHeight(scale == 1 ? 1 : 2);
  gr.setForeColor(base::rgb(0, 0, 0));

  const fields::GridShape shape =
      fields::grid_shape(w.Canvas1().Width(), w.Canvas1().Height(), resolution, scale);
  w.ProgressBar1().setMaximum(shape.columns);
  const auto gate = [&](int64_t column) {
    w.ProgressBar1().setValue(column);
    platform.yield_point();
    return !platform.mouse_down();
  };
  fields::ContourGrid grid;
  if (!fields::orbital_field(points, scale, m, shape, grid, gate)) return;

  const bool n3_checked = w.set_n3_contour_levels().Checked();
  const fields::OrbitalLevels levels = fields::orbital_levels(
      grid.potential_max, grid.potential_min, n3_checked,
      n3_checked ? base::val(w.n3_input().Text()) : 0.0, w.show_0_contour().Checked());
  // ncountourlevels keeps describing the last potential map: the level listing has no room
  // for an orbital's levels.

  fields::OrbitalStrokeStyle style;
  style.scale = scale;
  style.grayscale = s.Qgrayscale;
  style.shading = s.Qcontour_shading;
  style.shadows = w.contour_shadows().Checked();
  if (style.shadows && canvas_plot) s.ixshadow = s.iyshadow = shadow_offset(w.n3_input().Text());
  style.line_width = s.contour_line_width;
  style.shadow_width = s.shadow_width;
  style.shadow_pen_at_least_one = canvas_plot;
  style.shadow_lightness = s.shadow_lightness;
  style.shadow_dx = s.ixshadow;
  style.shadow_dy = s.iyshadow;
  const std::vector<fields::OrbitalStroke> strokes = fields::orbital_strokes(grid, levels, style);

  // Each pass walks the columns of cells in order; a press at a column's start ends the plot.
  size_t next = 0;
  for (int pass = style.shadows ? 0 : 1; pass <= 1; ++pass) {
    for (int64_t column = 1; column < shape.columns; ++column) {
      platform.yield_point();
      if (platform.mouse_down()) return;
      for (; next < strokes.size() && strokes[next].pass == pass && strokes[next].column == column;
           ++next) {
        const fields::OrbitalStroke& st = strokes[next];
        gr.setPenWidth(st.pen);
        gr.setPenHeight(st.pen);
        gr.setForeColor(st.color);
        gr.DrawLine(static_cast<double>(st.x1), static_cast<double>(st.y1),
                    static_cast<double>(st.x2), static_cast<double>(st.y2));
      }
    }
  }

  set_caption_style(gr, scale);
  for (const fields::OrbitalCaption& c : fields::orbital_captions(
           scale, w.contour_homo_minus_n1().Checked(), n.n, s.mo_energy, w.Canvas1().Height()))
    draw_caption(gr, c);
}

}  // namespace vextal::app
