/*
 * Connects the window to two renderers that draw into the shared picture g0, then copies g0 to
 * Canvas1. Both methods record in the window state what kind of frame is showing and at what
 * scale, and they do so only for a frame of their own.
 */
#include "render/mainwindow_fast_compare.h"

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "render/drawmol_fast.h"
#include "render/drawmolfancy_compare.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::render {

app::MainWindow& MainWindowFastCompare::self() { return static_cast<app::MainWindow&>(*this); }

// A result other than Lines passes the whole frame to drawmolfancy, and the early return keeps
// this method from recording a scale for it.
void MainWindowFastCompare::drawmol_fast() {
  app::MainWindow& w = self();
  core::Globals& g = app::globals();
  const DrawSettings s = w.draw_settings();
  // Ribbons are not drawn by a renderer of their own yet: the dispatch stands in for them.
  if (drawmol_fast_frame(g, w.state(), s, w.g0) != FastHandoff::Lines) {
    w.drawmolfancy();
    return;
  }
  w.state().last_frame_creation = false;
  w.state().last_frame_scale = 1;
  if (w.g0.picture() != nullptr) w.Canvas1().graphics().DrawPicture(*w.g0.picture(), 0, 0);
}

void MainWindowFastCompare::drawmol_compare() {
  app::MainWindow& w = self();
  core::Globals& g = app::globals();
  const DrawSettings s = w.draw_settings();
  CompareInput in;
  in.hide_atoms = w.hide_atoms_during_compare().Checked();
  in.n2_text = w.n2_input().Text();
  const FrameResult result =
      drawmol_compare_frame(g, w.state(), s, in, m_compare_picture, w.g0, w.four_times_hooks());
  // The caption and timer follow the result even when no frame was drawn, hence their place before
  // the return.
  if (result.contour_option_cleared) w.contour_in_plane_n1().setText("Contour in plane of atom n1");
  if (result.stop_timer1) w.Timer1().setMode(0);
  if (!result.drawn || w.g0.picture() == nullptr) return;
  w.state().last_frame_creation = false;
  w.state().last_frame_scale = 4;
  w.Canvas1().graphics().DrawPicture(*w.g0.picture(), 0, 0);
}

}  // namespace vextal::render
