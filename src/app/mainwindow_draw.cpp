#include "app/mainwindow_draw.h"

#include <memory>
#include <optional>
#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "app/timer_logic.h"
#include "base/platform.h"
#include "render/dispatch.h"
#include "render/drawmolfancy_default.h"
#include "render/mainwindow_renderers.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::app {

namespace {

constexpr base::Color kWhite{0xFFFFFF};
constexpr base::Color kGridBlue{0xB2B2FE};  // 178, 178, 254

base::Color background(const MainWindow& w) {
  return w.use_colored_background().Checked() ? globals().background_color : kWhite;
}

}  // namespace

MainWindow& MainWindowDraw::self() { return static_cast<MainWindow&>(*this); }

render::DrawSettings MainWindowDraw::draw_settings() {
  MainWindow& w = self();
  render::DrawSettings s;
  s.draw_fully = w.draw_fully().Checked();
  s.Draw_cylindrical_bonds = w.Draw_cylindrical_bonds().Checked();
  s.high_resolution = w.high_resolution().Checked();
  s.draw_fancy_atoms = w.draw_fancy_atoms().Checked();
  s.use_old_renderer = w.use_old_renderer().Checked();
  s.use_colored_background = w.use_colored_background().Checked();
  s.Show_Contours = w.Show_Contours().Checked();
  s.show_axes = w.show_axes().Checked();
  s.draw_dipole_position = w.draw_dipole_position().Checked();
  s.foggy_atoms = w.foggy_atoms().Checked();
  s.number_heavies = w.number_heavies().Checked();
  s.number_h_atoms = w.number_h_atoms().Checked();
  s.renumber_n1_via_mouse = w.renumber_n1_via_mouse().Checked();
  s.repulsions_item1 = w.show_repulsions_attractions(1).Checked();
  s.repulsions_item2 = w.show_repulsions_attractions(2).Checked();
  s.repulsions_item10 = w.show_repulsions_attractions(10).Checked();
  s.green_ribbons = w.green_ribbons().Checked();
  s.show_mutations = w.show_mutations().Checked();
  s.show_protein_modes = w.show_protein_modes().Checked();
  s.auto_set_alpha_helices = w.auto_set_alpha_helices().Checked();
  s.auto_set_beta_strands = w.auto_set_beta_strands().Checked();
  s.select_button = w.select_button().Value();
  s.mouse_down = base::platform().mouse_down();
  s.n1_text = w.n1_input().Text();
  s.canvas_width = w.Canvas1().Width();
  s.canvas_height = w.Canvas1().Height();
  s.window_width = w.Width();
  s.window_height = w.Height();
  return s;
}

void MainWindowDraw::drawmolfancy() { draw_frame(false); }

void MainWindowDraw::draw_hover_frame() { draw_frame(true); }

void MainWindowDraw::draw_frame(bool hover) {
  MainWindow& w = self();
  core::Globals& g = globals();
  ui::Canvas& canvas = w.Canvas1();
  render::DrawSettings s = draw_settings();
  s.hover_frame = hover;
  const render::Renderer r =
      render::choose_renderer(g, w.state(), s, render::MainWindowRenderers::built_renderers());
  // The building view draws creation mode's frames, an empty molecule's too.
  if (r == render::Renderer::Creation) {
    w.drawmol_creation();
    return;
  }
  if (g.natoms < 1) {
    // Nothing to show. The frame becomes the bare background too, so that no repaint brings
    // back the last molecule, and the refinement ends so Timer1 does not redraw nothing forever.
    ui::Picture& frame = w.g0.prepare(canvas.Width(), canvas.Height());
    ui::Graphics& fg = frame.graphics();
    fg.setForeColor(background(w));
    fg.FillRect(0, 0, static_cast<double>(frame.Width()), static_cast<double>(frame.Height()));
    canvas.graphics().DrawPicture(frame, 0, 0);
    w.state().last_frame_scale = 1;
    const ProgressiveStep step = end_progressive_pass(w.state().nresolution);
    w.state().nresolution = step.nresolution;
    if (step.stop_timer1) w.Timer1().setMode(0);
    return;
  }
  if (r == render::Renderer::None || r == render::Renderer::Unchanged) return;
  if (r == render::Renderer::Levels) {
    // A frame the diagram skipped (its message open, no canvas area) leaves Qlevels as it was.
    if (const std::optional<bool> drawn = w.draw_level_frame()) w.state().Qlevels = *drawn;
    // Like a molecule frame, a level frame ends the refinement, so Timer1 stops.
    const ProgressiveStep step = end_progressive_pass(w.state().nresolution);
    w.state().nresolution = step.nresolution;
    if (step.stop_timer1) w.Timer1().setMode(0);
    return;
  }
  if (r == render::Renderer::Fast) return w.drawmol_fast();
  if (r == render::Renderer::Compare) return w.drawmol_compare();
  if (r == render::Renderer::HighRes) return w.drawmolfancy_hq();
  if (r == render::Renderer::Cylbond) return w.drawmolfancy_cylbond();
  if (r == render::Renderer::Ribbons) return w.drawribbons(1);
  if (r == render::Renderer::GrayLine) return w.drawmol_grayline();
  if (r == render::Renderer::Residue) return w.drawresidue();
  // Every other choice draws ball-and-stick so far.
  drawmolfancy_default_frame(s);
}

render::FrameHooks MainWindowDraw::canvas_hooks() {
  MainWindow& w = self();
  render::FrameHooks hooks;
  // The charge contour map, into the frame the renderer drew (w.g0).
  hooks.plot_contour = [&w](ui::Picture&, int64_t step, int64_t mode) { w.plot_contour(step, mode); };
  // The dipole arrow.
  hooks.plot_dipole = [&w](ui::Picture& frame) { w.plot_dipole(frame); };
  // The mode arrows.
  const ModeArrowLook look = w.mode_arrow_look();
  hooks.showmode = [&w, look](ui::Picture& frame, int64_t atom) { w.showmode(frame, atom, look); };
  return hooks;
}

void MainWindowDraw::drawmolfancy_default_frame(const render::DrawSettings& s) {
  MainWindow& w = self();
  core::Globals& g = globals();
  ui::Canvas& canvas = w.Canvas1();
  w.state().last_frame_creation = false;
  w.state().last_frame_scale = 1;
  render::FrameHooks hooks = canvas_hooks();
  // The contours of appended backbone atoms place them with the frame's map, for this frame only.
  hooks.projected = [&w](const render::Projection& p) { w.set_frame_projection(&p); };
  struct ForgetProjection {
    MainWindow& w;
    ~ForgetProjection() { w.set_frame_projection(nullptr); }
  } forget{w};
  const render::FrameResult result =
      render::drawmolfancy_default(g, w.state(), s, w.g0, hooks);
  if (result.contour_option_cleared) w.contour_in_plane_n1().setText("Contour in plane of atom n1");
  if (result.drawn && w.g0.picture() != nullptr)
    canvas.graphics().DrawPicture(*w.g0.picture(), 0, 0);
  if (result.stop_timer1) w.Timer1().setMode(0);
}

void MainWindowDraw::cleargraphics() {
  MainWindow& w = self();
  if (!w.state().Qdata) return;
  ui::Canvas& canvas = w.Canvas1();
  ui::Graphics& g = canvas.graphics();
  g.setForeColor(background(w));
  g.FillRect(0, 0, static_cast<double>(canvas.Width()), static_cast<double>(canvas.Height()));
  g.setForeColor(kGridBlue);
  // The grid follows the window, not the canvas, and stops one step short of its edges.
  for (int64_t x = 0; x <= w.Width() - 5; x += 5)
    g.DrawLine(x, 0, x, static_cast<double>(w.Height() - 5));
  for (int64_t y = 0; y <= w.Height() - 5; y += 5)
    g.DrawLine(0, y, static_cast<double>(w.Width() - 5), y);
}

void MainWindowDraw::redraw_everything() {
  MainWindow& w = self();
  render::RefreshInput in;
  in.method_text = w.MethodMenu().Text();
  in.charts.show_periodic_table = w.show_periodic_table().Checked();
  in.charts.pdb_show_amino = w.pdb_show_amino().Checked();
  in.charts.show_basis_sets = w.show_basis_sets().Checked();
  in.display_protein_mode_analysis = w.display_protein_mode_analysis().Checked();
  in.deck_edited = w.deck_record().typed_since(w.TextField().Text());
  in.hof_text = w.hof().Text();
  const render::RefreshServices s = refresh_services();
  const render::RefreshOutcome out = render::redraw_everything(globals(), w.state(), in, s);
  if (!out.ran) return;
  w.show_periodic_table().setChecked(out.charts.show_periodic_table);
  w.pdb_show_amino().setChecked(out.charts.pdb_show_amino);
  w.show_basis_sets().setChecked(out.charts.show_basis_sets);
}

render::RefreshServices MainWindowDraw::refresh_services() {
  MainWindow& w = self();
  render::RefreshServices s;
  // hof's alignment while the busy marker shows, for restore_hof; shared by the two steps.
  auto hof_align = std::make_shared<int64_t>(0);
  s.show_busy_panel = [&w, hof_align] {
    *hof_align = w.hof().Alignment();
    w.hof().setText(std::string(render::kBusyText));
    w.hof().setAlignment(2);
    w.hof().setBackColor(render::kBusyBackground);
    for (const render::PanelControl& c : render::kRefreshRepaintOrder) {
      const int64_t index = c.index < 0 ? ui::kNoIndex : c.index;
      if (ui::Control* control = w.findControl(c.name, index)) control->Refresh(true);
    }
  };
  s.restore_hof = [&w, hof_align](const std::string& kept) {
    w.hof().setText(kept);
    w.hof().setBackColor(render::kHofBackground);
    w.hof().setAlignment(*hof_align);
  };
  s.drawmolfancy = [&w] { w.drawmolfancy(); };
  s.drawlevels = [&w] { (void)w.drawlevels(); };
  s.draw_splash = [&w] { w.draw_splash_picture(); };
  s.update_text = [&w] { w.update_text(); };
  s.draw_chart = [&w](render::HelpChart chart) { w.draw_help_chart(chart); };
  // The keyword line from the job panel, which also brings the deck up to date; not over text
  // typed since the last write, which Update & CleanUp reads.
  s.update_command_line = [&w] {
    if (!w.deck_record().typed_since(w.TextField().Text())) w.update_command_line();
  };
  s.verivu_setcomlines = [&w] { app::verivu_setcomlines(&w); };
  // The protein-mode chart in place of the ribbons.
  s.protein_mode_analysis = [&w] { w.protein_mode_analysis(); };
  s.select_ribbons = [&w] { w.select_ribbons(); };
  s.drawribbons = [&w](int64_t mode) { w.drawribbons(mode); };
  return s;
}

void MainWindowDraw::Canvas1_Paint(ui::Graphics& g) {
  MainWindow& w = self();
  if (!w.state().Qdata) return;
  if (const ui::Picture* last = w.g0.picture()) {
    // A supersampled frame keeps its picture at its own scale: shown reduced, as it was drawn.
    const int64_t k = w.state().last_frame_scale;
    const double pw = static_cast<double>(last->Width()), ph = static_cast<double>(last->Height());
    if (k > 1 && last->Width() > w.Canvas1().Width())
      g.DrawPicture(*last, 0, 0, static_cast<double>(last->Width() / k),
                    static_cast<double>(last->Height() / k), 0, 0, pw, ph);
    else
      g.DrawPicture(*last, 0, 0);
  } else
    cleargraphics();
}

void MainWindowDraw::redraw_timer_Action() {
  MainWindow& w = self();
  const RedrawTick tick = redraw_tick(w.state().irefresh);
  w.state().irefresh = tick.irefresh;
  if (tick.refresh) redraw_everything();
}

}  // namespace vextal::app
