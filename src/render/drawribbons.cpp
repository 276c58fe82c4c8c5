// The base ribbon renderer of the main window: the model turned into a frame on g0 and copied
// onto Canvas1.

#include "render/drawribbons.h"

#include <algorithm>
#include <optional>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/platform.h"
#include "core/globals.h"
#include "protein/ribbon_model.h"
#include "protein/ribbon_spline.h"
#include "protein/ribbon_widths.h"
#include "render/atom_style.h"
#include "render/drawribbons_cylbond.h"
#include "render/frame_picture.h"
#include "render/frame_setup.h"
#include "render/mainwindow_renderers.h"
#include "render/ribbon_frame.h"
#include "render/ribbon_paint.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::render {

// Copies the window's fields and check boxes into one plain struct, so the selection itself never
// touches a control.
void MainWindowRenderers::select_ribbons() {
  app::MainWindow& w = self();
  protein::RibbonInputs in;
  in.blue = w.EditField1().Text();
  in.red = w.EditField2().Text();
  in.black = w.EditField3().Text();
  in.orange = w.EditField4().Text();
  in.auto_helices = w.auto_set_alpha_helices().Checked();
  in.auto_strands = w.auto_set_beta_strands().Checked();
  in.ribbon_width = w.state().ribbon_width;
  // The namespace is needed: the bare name would find this member function instead.
  protein::select_ribbons(app::globals(), in);
}

// Picks the renderer by the first test that matches, so the order is the precedence: mutations,
// then too short a chain, cylinder bonds, high resolution and the base ribbon. Mode 0 gets the
// base ribbon even at high resolution.
void MainWindowRenderers::drawribbons(int64_t mode) {
  app::MainWindow& w = self();
  const DrawSettings s = w.draw_settings();
  if (s.show_mutations) {
    drawribbons_mutations();
    return;
  }
  // Too short a chain for a ribbon: the atoms are drawn instead, so the canvas never goes stale.
  if (app::globals().nstart_chrom < 4) {
    w.drawmolfancy_default_frame(s);
    return;
  }
  if (s.Draw_cylindrical_bonds) {
    drawribbons_cylbond(mode);
    return;
  }
  if (mode > 0 && s.high_resolution) {
    drawribbons_hq(mode);
    return;
  }
  show_ribbon_frame(kBaseRibbons, mode, s);
}

void MainWindowRenderers::drawribbons_hq(int64_t mode) {
  app::MainWindow& w = self();
  const DrawSettings s = w.draw_settings();
  // Checked again because drawribbons_mutations comes here before making its own length check.
  if (app::globals().nstart_chrom < 4) {
    w.drawmolfancy_default_frame(s);
    return;
  }
  // Drags and the slider picture stay canvas frames, fluid at any size.
  if (mode == 2 || s.mouse_down) {
    // Changes a copy, so the shared style keeps its status band. The flag matters only for drags:
    // a mode 2 frame draws the band regardless.
    RibbonStyle quick = kBaseRibbons;
    quick.status_with_select = false;
    show_ribbon_frame(quick, mode, s);
    return;
  }
  show_ribbon_frame(kHqRibbons, mode, s);
}

void MainWindowRenderers::drawribbons_mutations() {
  app::MainWindow& w = self();
  const DrawSettings s = w.draw_settings();
  if (s.high_resolution) {
    // Mode 0 is not the slider picture, so this gives the full high-resolution ribbon unless the
    // button is down.
    drawribbons_hq(0);
    return;
  }
  if (app::globals().nstart_chrom < 4) {
    w.drawmolfancy_default_frame(s);
    return;
  }
  show_ribbon_frame(kMutationRibbons, 1, s);
}

// Draws one of three frames: mode 2 takes precedence over a drag, and a drag over the full ribbon.
// Only the full ribbon pays for widths and depth sorting.
ui::Picture* draw_ribbon_frame(core::Globals& g, core::MainWindowState& st, const DrawSettings& s,
                               const RibbonStyle& style, int64_t mode, FramePicture& frame,
                               const std::vector<std::unique_ptr<ui::Picture>>& tiles,
                               const RibbonHooks& hooks) {
  // A canvas of 500 by 400 with a style scale of 4 makes a picture of 2000 by 1600.
  const int64_t W = s.canvas_width * style.scale, H = s.canvas_height * style.scale;
  if (W < 1 || H < 1) return nullptr;
  ui::Picture* picture = nullptr;
  // Only a size failure becomes nullptr, and it is caught before g or st is written, so the caller
  // can still draw something else. Other exceptions pass through.
  try {
    picture = &frame.prepare(W, H);
  } catch (const ui::PictureSizeError&) {
    return nullptr;
  }
  ui::Picture& pic = *picture;
  begin_frame(pic, frame.reused(), g, s, 1);
  ui::Graphics& gr = pic.graphics();
  const RibbonView view = ribbon_view(g, st, W, H, style.scale);
  if (style.cylinder_atoms) begin_ribbon_atoms(g, st, view, *style.cylinder_atoms);
  const TurnSizes sizes =
      turn_sizes(st.image_magnification, g.atomsize, g.single_bond_width, style.scale);
  const auto partners =
      style.residue_atoms ? residue_partners(g) : std::vector<std::vector<int64_t>>{};
  const auto status = [&] {
    draw_status_band(gr, H, style.scale,
                     ribbon_status_text(g.atomsize, g.single_bond_width, st.image_magnification));
  };

  if (mode == 2) {
    project_residue_atoms(g, view);
    // Goes by index, not by depth: a later atom is painted after an earlier one even if it lies
    // behind it.
    for (int64_t k = g.nstart_chrom; k <= g.nribbon_atoms; ++k) {
      draw_atom_turn(gr, st, g, k, sizes, style.dash_style, partners, tiles);
      base::platform().yield_point();
    }
    status();
  } else if (s.mouse_down) {
    // The trace is planned from the view itself, while the residue lines need the atoms projected
    // first.
    draw_planned_lines(gr, trace_lines(g, view));
    project_residue_atoms(g, view);
    if (style.residue_atoms) draw_planned_lines(gr, quick_lines(g, partners));
    if (s.select_button && style.status_with_select) status();
  } else {
    st.rwidth = protein::ribbon_widths(g.inca, g.nstart_chrom, st.ribbon_width);
    // Guarantees an upper bound of at least 2048: 300 becomes 2048, while 3000 is left alone.
    if (st.rwidth.ubound() < 2048) st.rwidth.redim(2048);
    // Chain entries and residue atoms are sorted together, so ribbon segments and atoms can cover
    // one another by depth. Within the loop nstart_chrom tells them apart: if it is 101, entry 100
    // is a segment and entry 101 the first residue atom.
    const base::Array<int64_t> order = drawing_order(g.zca, g.nribbon_atoms);
    project_residue_atoms(g, view);
    // Stays empty unless the style has cylinder atoms; whether it is filled chooses the atom
    // painter in the loop below.
    std::optional<RibbonAtomPass> cylinders;
    if (style.cylinder_atoms)
      cylinders = ribbon_atom_pass(
          g, st, view, order,
          ribbon_atom_sizes(*style.cylinder_atoms, g, st,
                            st.scale_multiplier * static_cast<double>(style.scale)));
    const double hue = s.green_ribbons ? 0.1111111111111111 : 0.67;
    // Keeps the contours to one drawing per frame, at the first residue atom reached. Whatever
    // comes later in the order is painted over them.
    bool contours_pending = true;
    const bool arrows = g.Qprotein_mode_data && s.show_protein_modes;
    for (int64_t j = 1; j <= g.nribbon_atoms; ++j) {
      const int64_t e = order[j];
      if (e < g.nstart_chrom) {
        if (protein::ribbon_segment_drawn(g, e)) {
          // Works through shared matrices in st that the next segment reuses, so the quads and the
          // arrow's start must be taken before the loop moves on.
          protein::gen_ribbon_matrix(g, st, e, style.steps, 2, 20);
          const double residue_hue =
              e <= g.inca_rnum.ubound() ? mutation_hue(g.inca_rnum[e]) : 0.35;
          draw_ribbon_segment(gr,
                              segment_quads(st, view, st.rwidth[e], st.ribbon_width, style.steps,
                                            hue, style.colors, residue_hue),
                              style.segment_pen);
          if (arrows) {
            const PixelPoint a = ribbon_pixel(view, st.pxm(1, 1), st.pym(1, 1));
            // Slot 0 hands the arrow to the hook, which takes only the picture. Residue atoms are
            // numbered from 1, so their positions are not overwritten.
            g.igx[0] = a.x;
            g.igy[0] = a.y;
            const Projection& p = view.p;
            // An upper bound below 0 means an empty array; redim(0) gives it the single slot 0.
            if (g.mgx.ubound() < 0) g.mgx.redim(0);
            if (g.mgy.ubound() < 0) g.mgy.redim(0);
            // Scales the mode's x component to pixels: with xyscale 0.8, a box 500 wide, dx 20 and
            // a component of 0.5, the result is 0.8 * 500 * 0.5 / 20 = 10. An entry past the end
            // of the mode data counts as 0.
            g.mgx[0] = p.xyscale * static_cast<double>(p.box_width) *
                       (e <= g.xcamode.ubound() ? g.xcamode[e] : 0.0) / p.dx;
            // The sign is turned because pixel y grows downwards.
            g.mgy[0] = -(p.xyscale * static_cast<double>(p.box_height) *
                         (e <= g.ycamode.ubound() ? g.ycamode[e] : 0.0)) /
                       p.dy;
            if (hooks.show_protein_mode) hooks.show_protein_mode(pic);
          }
        }
      } else if (style.residue_atoms) {
        if (contours_pending && s.Show_Contours) {
          if (hooks.plot_contour) hooks.plot_contour(pic);
          contours_pending = false;
        }
        if (cylinders)
          draw_cylinder_atom(gr, g, st, s, view, *cylinders, *style.cylinder_atoms, e);
        else
          draw_atom_turn(gr, st, g, e, sizes, style.dash_style, partners, tiles);
      }
      // Runs for entries that drew nothing too, so the event loop gets regular turns during a long
      // frame.
      base::platform().yield_point();
    }
    if (s.select_button && style.status_with_select) status();
  }
  return &pic;
}

// Shared last step of the ribbon entries: chooses overlays to suit the scale, draws the frame and
// copies it to the canvas. The hooks hold w by reference and are used only during the draw call.
void MainWindowRenderers::show_ribbon_frame(const RibbonStyle& style, int64_t mode,
                                            const DrawSettings& s) {
  app::MainWindow& w = self();
  RibbonHooks hooks;
  if (style.scale == 1) {
    hooks.plot_contour = [&w](ui::Picture&) { w.plot_contour_protein(); };
    hooks.show_protein_mode = [&w](ui::Picture& pic) { w.show_protein_mode(pic); };
  } else {
    hooks.plot_contour = [&w](ui::Picture& pic) {
      w.with_overlay_picture(pic, [&w] { w.plot_contour_protein_hr(); });
    };
    hooks.show_protein_mode = [&w](ui::Picture& pic) { w.show_protein_mode_hr(pic); };
  }
  ui::Picture* pic =
      draw_ribbon_frame(app::globals(), w.state(), s, style, mode, w.g0, w.atoms, hooks);
  if (pic == nullptr) {
    // On a canvas with a size, nullptr means the picture could not be made, so the atoms are drawn
    // instead. A canvas without a size gets nothing.
    if (s.canvas_width >= 1 && s.canvas_height >= 1) w.drawmolfancy_default_frame(s);
    return;
  }
  w.state().last_frame_creation = false;
  w.state().last_frame_scale = style.scale;
  // The whole picture is fitted to the canvas, so a 2000 by 1600 frame shrinks to 500 by 400 and
  // its extra pixels smooth the edges.
  w.Canvas1().graphics().DrawPicture(
      *pic, 0, 0, static_cast<double>(s.canvas_width), static_cast<double>(s.canvas_height), 0, 0,
      static_cast<double>(pic->Width()), static_cast<double>(pic->Height()));
}

}  // namespace vextal::render
