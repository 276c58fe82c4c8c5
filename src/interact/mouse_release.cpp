#include "interact/mouse_release.h"

#include <cstdlib>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "interact/selection_sets.h"

namespace vextal::interact {

namespace {

void call(const std::function<void()>& f) {
  if (f) f();
}

void select_step(core::Globals& g, core::MainWindowState& w, const ReleaseInput& in,
                 CanvasOutcome& out) {
  w.Qdrawarea = false;
  if (in.high_resolution) {
    // The positions of a high-resolution drawing are not those of the canvas: pick nothing.
    out.message = std::string(kLowResolutionMessage);
    return;
  }
  w.Q_none_selected = false;
  const int64_t travel = std::llabs(w.xup - w.xdown) + std::llabs(w.yup - w.ydown);
  if (travel > kClickTravel && !w.Qshowinternals && !w.Qselectfragment && !in.renumber_by_mouse)
    out.area = selectbyarea(g, w, in.x, in.y, in.frame_scale);
  else
    out.pick = selectnearest(g, w, w.xdown, w.ydown, false, in.frame_scale);
}

// The drag turned the ribbons step by step; the atoms now take the same rotation in one turn,
// so the ribbons rebuilt from them keep the orientation the user saw.
void ribbon_step(core::Globals& g, core::MainWindowState& w, MouseState& m,
                 const CanvasServices& s) {
  if (s.zero_slider) {
    s.zero_slider(RotationSlider::xrot);
    s.zero_slider(RotationSlider::yrot);
    s.zero_slider(RotationSlider::zrot);
  }
  const TurnAngles t = rotate_angles(m.ribbon_turn);
  if (turn_molecule(g, w, t.a, t.b, t.c)) m.deck_behind = true;
  m.ribbon_turn = TurnMatrix{};
  if (s.drawribbons) s.drawribbons(1);
}

}  // namespace

CanvasOutcome Canvas1_MouseUp(core::Globals& g, core::MainWindowState& w, MouseState& m,
                              const ReleaseInput& in, const CanvasServices& s) {
  CanvasOutcome out;
  if (w.Qshow_levels || w.Qhand) return out;
  if (in.pi_system_mode) {
    out.pick = selectnearest(g, w, w.xdown, w.ydown, true, in.frame_scale);
    return out;
  }
  if (w.Qselectbymouse && !w.Qcreation_mode) select_step(g, w, in, out);
  if (g.Qribbon_mode) {
    ribbon_step(g, w, m, s);
    return out;
  }
  if (in.renumber_by_mouse) out.renumber = renumberselected(g, w, in.n1_text);
  call(s.drawmolfancy);

  if (w.Qcreation_mode) {
    const int64_t option = w.icreation_option;
    if (option == 27) {
      w.Qdrawarea = false;
      w.xup = in.x;
      w.yup = in.y;
      out.area = selectbyarea(g, w, in.x, in.y);
      call(s.drawmolfancy);
      return out;
    }
    if (option == 25 || option == 26) return out;
    if (w.Qselectbymouse) {
      w.xup = in.x;
      w.yup = in.y;
      // A gesture that dropped atoms into the trash has made its edit.
      if (!m.trash_dropped) call(s.create_atom);
      return out;
    }
  }
  if (w.Qabout || !w.Qdata) {
    call(s.draw_splash);
    return out;
  }
  if (m.deck_behind && (in.gaussian_mode || g.Qxyz)) out.rewrite_deck = true;
  m.deck_behind = false;
  return out;
}

}  // namespace vextal::interact
