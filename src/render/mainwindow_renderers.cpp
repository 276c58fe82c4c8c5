/*
 * Chooses a frame style, a painter and a set of overlay hooks for each view and sends them through
 * show_frame, which draws into g0 and shrinks or copies the result onto Canvas1. The building view
 * is the exception: drawmol_creation first asks creation_handoff who should draw, then either
 * passes the frame on or runs its own renderer with its own hooks. Canvas-size entry points switch
 * to their four-times versions when high resolution is on. The renderers report side effects in a
 * result, and the window's caption and timer are changed from it afterwards.
 */
#include "render/mainwindow_renderers.h"

#include <exception>

#include "app/globals_access.h"
#include "app/maintainer.h"
#include "app/mainwindow.h"
#include "app/rivuv_instance.h"
#include "app/stand_in_pictures.h"
#include "base/platform.h"
#include "core/globals.h"
#include "jobs/mainwindow_jobpanel.h"
#include "render/creation_frame.h"
#include "render/cylinder.h"
#include "render/cylinder_painter.h"
#include "render/drawmolfancy_creation.h"
#include "render/fit.h"
#include "render/fog.h"
#include "render/frame_pass.h"
#include "render/frame_style.h"
#include "render/grayline_painter.h"
#include "base/convert.h"
#include "render/drawmolfancy_compare_plan.h"
#include "render/sphere_painter.h"
#include "scf/charge_check.h"
#include "scf/rivuv.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::render {

app::MainWindow& MainWindowRenderers::self() { return static_cast<app::MainWindow&>(*this); }

// creation_handoff consults these flags when it picks a view for the building mode.
BuiltRenderers MainWindowRenderers::built_renderers() {
  BuiltRenderers b;
  b.creation = b.fast = b.compare = b.levels = b.high_res = b.cylbond = b.grayline = true;
  b.ribbons = b.residue = true;
  return b;
}

namespace {

// A choice counts only when both groups have a checked item. With a charge checked but no
// multiplicity, the check runs with false and zeros, as if nothing had been chosen.
std::string charge_verdict(app::MainWindow& w) {
  bool charge = false, multiplicity = false;
  for (int64_t i = 1; i <= 5; ++i) charge = charge || w.set_charge(i).Checked();
  for (int64_t i = 1; i <= 3; ++i) multiplicity = multiplicity || w.set_multiplicity(i).Checked();
  const core::Globals& g = app::globals();
  scf::rivuv& r = app::the_rivuv();
  // The tables must be there before either of the two checks uses r.
  r.ensure_tables();
  if (!charge || !multiplicity)
    return scf::check_charge_and_multiplicity(r, g.atom, g.natoms, false, 0, 0);
  // Assigns the checked choices before molecule_charge and molecule_multiplicity are read below.
  app::assign_charge_and_multiplicity(w);
  const core::MainWindowState& s = w.state();
  return scf::check_charge_and_multiplicity(r, g.atom, g.natoms, true, s.molecule_charge,
                                            s.molecule_multiplicity);
}

}  // namespace

void MainWindowRenderers::drawmol_creation() {
  app::MainWindow& w = self();
  core::Globals& g = app::globals();
  DrawSettings s = w.draw_settings();
  // The decision is made before any hook is set up, so a frame handed over costs nothing here.
  const Renderer r = creation_handoff(w.state(), s.high_resolution, g.natoms, built_renderers());
  if (r == Renderer::HighRes) {
    drawmolfancy_hq();
    return;
  }
  if (r == Renderer::GrayLine) {
    drawmol_grayline();
    return;
  }
  if (r == Renderer::Residue) {
    drawresidue();
    return;
  }
  // No other view of the hand-off list is built yet; each joins here when it is.
  if (r != Renderer::Creation) return;
  CreationHooks hooks;
  hooks.show_created_repulsions = w.show_created_repulsions().Checked();
  hooks.mouse_down = base::platform().mouse_down();
  hooks.created_repulsions = [&g] { g.assign_vanderwalls(); };
  hooks.charge_verdict = [&w] { return charge_verdict(w); };
  // A picture that cannot be had becomes a null pointer, so the exception does not end the frame.
  hooks.waste_bin = []() -> const ui::Picture* {
    try {
      return &app::atomwaste();
    } catch (const std::exception&) {
      return nullptr;
    }
  };
  hooks.show = [&w](const ui::Picture& frame) { w.Canvas1().graphics().DrawPicture(frame, 0, 0); };
  // The contour maps, into the frame (w.g0).
  hooks.plot_contour = [&w](ui::Picture&, int64_t step, int64_t mode) {
    w.plot_contour(step, mode);
  };
  // The mode arrows. The building view keeps no depth ratio: the fog follows each atom's own.
  if (w.state().Qshowvibrations) {
    const app::ModeArrowLook look = w.mode_arrow_look();
    // Measured once for the whole frame; the hook then reuses the same depth range for each atom.
    const Extents depth = measure_extents(g);
    hooks.showmode = [&w, &g, look, depth](ui::Picture& frame, int64_t atom) {
      // zrat has to be set before showmode, since the arrow takes its fog from the window state.
      w.state().zrat = depth_factor(g.z[atom], depth.zmin, depth.zmax, w.state().foglevel);
      w.showmode(frame, atom, look);
    };
  }
  // The render:: prefix is required: inside the class the member of the same name hides the free
  // function.
  const CreationResult result = render::drawmol_creation(g, w.state(), s, w.g0, hooks);
  if (result.contour_option_cleared) w.contour_in_plane_n1().setText("Contour in plane of atom n1");
  if (result.stop_timer1) w.Timer1().setMode(0);
}

// The hooks hold the window by reference but the arrow look by value. Build a new set for each
// frame, or the arrows keep an outdated look.
FrameHooks MainWindowRenderers::four_times_hooks() {
  app::MainWindow& w = self();
  FrameHooks hooks;
  // The supersampled contour maps, into the supersampled frame.
  hooks.plot_contour = [&w](ui::Picture& frame, int64_t step, int64_t mode) {
    // plot_contour_hr takes no picture, so the frame is made the overlay target just for this
    // call.
    w.with_overlay_picture(frame, [&] { w.plot_contour_hr(step, mode); });
  };
  hooks.plot_dipole = [&w](ui::Picture& big) { w.plot_dipole_hr(big); };
  const app::ModeArrowLook look = w.mode_arrow_look();
  hooks.showmode = [&w, look](ui::Picture& big, int64_t atom) { w.showmode_hr(big, atom, look); };
  return hooks;
}

// The settings are read once, so the test for fancy atoms and the frame itself agree.
void MainWindowRenderers::drawmolfancy_hq() {
  const DrawSettings s = self().draw_settings();
  if (s.draw_fancy_atoms) {
    drawmolfancy_hq3();
    return;
  }
  SpherePainter painter;
  show_four_times_frame(kHq, painter, s);
}

void MainWindowRenderers::drawmolfancy_hq3() {
  // The palette has to match the current atoms before the painter is used; the painter is a
  // member, unlike the sphere painters, so that its tiles outlast the frame.
  m_palette.set_palette(app::globals(), self().atoms);
  show_four_times_frame(kHq3, m_palette, self().draw_settings());
}

void MainWindowRenderers::drawmolfancy_hq2() {
  SpherePainter painter;
  show_four_times_frame(kHq2, painter, self().draw_settings());
}

void MainWindowRenderers::show_four_times_frame(const FrameStyle& style, FramePainter& painter,
                                                const DrawSettings& s) {
  show_frame(style, painter, s, four_times_hooks());
}

// All frame styles here end in this method. The order matters: draw into g0, deal with a missing
// picture, then record the frame's kind and scale, and only then show it.
void MainWindowRenderers::show_frame(const FrameStyle& style, FramePainter& painter,
                                     const DrawSettings& s, const FrameHooks& hooks) {
  app::MainWindow& w = self();
  core::Globals& g = app::globals();
  const FrameResult result = draw_frame_pass(g, w.state(), s, style, painter, w.g0, hooks);
  // The default frame takes over completely. Returning here keeps this style's scale from being
  // recorded for a picture it did not make.
  if (result.no_picture) {
    w.drawmolfancy_default_frame(s);
    return;
  }
  if (result.contour_option_cleared) w.contour_in_plane_n1().setText("Contour in plane of atom n1");
  if (result.drawn && w.g0.picture() != nullptr) {
    w.state().last_frame_creation = w.state().Qcreation_mode;
    w.state().last_frame_scale = style.scale;
    const ui::Picture& big = *w.g0.picture();
    // The whole of g0 is fitted to the canvas. At scale 4 a 600 by 400 canvas has a 2400 by 1600
    // picture, which shrinks back to 600 by 400; at scale 1 it is a plain copy.
    w.Canvas1().graphics().DrawPicture(big, 0, 0, static_cast<double>(s.canvas_width),
                                       static_cast<double>(s.canvas_height), 0, 0,
                                       static_cast<double>(big.Width()),
                                       static_cast<double>(big.Height()));
  }
  if (result.stop_timer1) w.Timer1().setMode(0);
}

void MainWindowRenderers::drawmol_grayline() {
  app::MainWindow& w = self();
  const DrawSettings s = w.draw_settings();
  if (s.high_resolution) {
    drawmol_grayline_hq();
    return;
  }
  show_grayline(kGrayline, kGraylineLook, s, w.canvas_hooks());
}

void MainWindowRenderers::drawmol_grayline_hq() {
  show_grayline(kGraylineHq, kGraylineHqLook, self().draw_settings(), four_times_hooks());
}

// The painter needs set_frame before show_frame, because the highlighted atoms are worked out from
// the n1 and n2 texts and not by the frame pass. Both texts are turned into numbers with
// base::val.
void MainWindowRenderers::show_grayline(const FrameStyle& style, const GraylineLook& look,
                                        const DrawSettings& s, const FrameHooks& hooks) {
  app::MainWindow& w = self();
  const core::Globals& g = app::globals();
  GraylinePainter painter(look);
  painter.set_frame(g, w.state(),
                    compare_highlights(g, w.state(), base::val(s.n1_text),
                                       base::val(w.n2_input().Text()), false),
                    s.number_heavies);
  show_frame(style, painter, s, hooks);
}

void MainWindowRenderers::drawmolfancy_cylbond() {
  app::MainWindow& w = self();
  if (w.high_resolution().Checked()) {
    drawmolfancy_cylbond_hq();
    return;
  }
  FrameHooks hooks = w.canvas_hooks();
  // The contours of appended backbone atoms place them with the frame's map, for this frame only.
  hooks.projected = [&w](const Projection& p) { w.set_frame_projection(&p); };
  // Clears the pointer when the function is left, by return or by exception. Without it the window
  // would keep the address of a projection that belongs to a finished frame.
  struct ForgetProjection {
    app::MainWindow& w;
    ~ForgetProjection() { w.set_frame_projection(nullptr); }
  } forget{w};
  CylinderPainter painter;
  show_frame(kCylbond, painter, w.draw_settings(), hooks);
}

void MainWindowRenderers::drawmolfancy_cylbond_hq() { drawmolfancy_cylbond_hq(four_times_hooks()); }

void MainWindowRenderers::drawmolfancy_cylbond_hq(const FrameHooks& hooks) {
  app::MainWindow& w = self();
  // Checked outside the try block, so a molecule that is too large returns quietly, with no
  // message and with the timer untouched.
  if (app::globals().natoms > kMaxBallAndStickAtoms) return;
  try {
    const DrawSettings s = w.draw_settings();
    if (s.draw_fancy_atoms) {
      // Called inside the try block on purpose: the palette version catches nothing itself, so its
      // failures end in the handler below.
      drawmolfancy_cylbond_hq3(hooks);
      return;
    }
    CylinderPainter painter;
    show_frame(kCylbondHq, painter, s, hooks);
  } catch (const std::exception&) {
    // Off before the box opens: a repeating timer would open another box on every tick.
    w.Timer1().setMode(0);
    base::msgbox(
        std::string("memory management failure in drawmolfancy_cylbond_hq, please notify ") +
        app::kMaintainerContact);
  }
}

void MainWindowRenderers::drawmolfancy_cylbond_hq3() {
  drawmolfancy_cylbond_hq3(four_times_hooks());
}

void MainWindowRenderers::drawmolfancy_cylbond_hq3(const FrameHooks& hooks) {
  // Its own capacity; the dispatch never passes more than kMaxBallAndStickAtoms.
  constexpr int64_t kCapacity = 2048;
  // Exactly 2048 atoms still draw.
  if (app::globals().natoms > kCapacity) return;
  m_palette.set_palette(app::globals(), self().atoms);
  show_frame(kCylbondHq3, m_palette, self().draw_settings(), hooks);
}

// The radii come from the window state, so the caller has to set atom_radius_a and atom_radius_b
// for this bond first.
void MainWindowRenderers::draw_cylindrical_bond(int64_t x1, int64_t y1, int64_t z1, int64_t x2,
                                                int64_t y2, int64_t z2) {
  app::MainWindow& w = self();
  const core::Globals& g = app::globals();
  core::MainWindowState& st = w.state();
  const std::optional<CylinderOutline> outline = render::draw_cylindrical_bond(
      x1, y1, z1, x2, y2, z2, st.atom_radius_a, st.atom_radius_b, g.single_bond_width,
      g.double_bond_width, w.high_resolution().Checked());
  // With no outline, bond_cylinder still holds the previous bond's shape.
  if (outline) store_bond_cylinder(st.bond_cylinder, *outline);
}

}  // namespace vextal::render
