/*
 * Turns a pointer movement into status lines, a passing highlight and at most one molecule
 * drawing. Canvas1_MouseMove works through a chain of early returns and sets out.exit before each
 * group of tests, so the result tells where it stopped. A selected reference atom leads to
 * selected_atom_readout, which draws nothing; otherwise free_hover searches, highlights and draws.
 * Between events the window state carries the time of the next permitted drawing and the
 * fast-drawing flag, which hover_pointer_exit clears.
 */
#include "interact/hover_handler.h"

#include "base/platform.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::interact {

namespace {

// The free hover's highlight is a selection made for one drawing; it must never outlive the
// event, also when the drawing throws.
class HighlightGuard {
 public:
  HighlightGuard(core::Globals& g, core::MainWindowState& w) : m_g(g), m_w(w) {}
  // A copy's destructor would drop the highlight while the original still needs it.
  HighlightGuard(const HighlightGuard&) = delete;
  HighlightGuard& operator=(const HighlightGuard&) = delete;
  // Clearing the selection outright is enough: free_hover is reached only when there is no
  // reference atom, so no earlier selection needs restoring.
  ~HighlightGuard() {
    for (int64_t a : m_atoms)
      if (a != 0) m_g.selected[a] = false;
    m_w.Qshowonthefly = false;
  }
  // An atom of 0 means an unused slot. Call this once per guard, as a second call would forget the
  // first atoms and leave them selected.
  void set(int64_t first, int64_t second) {
    m_atoms[0] = first;
    m_atoms[1] = second;
    for (int64_t a : m_atoms)
      if (a != 0) m_g.selected[a] = true;
  }

 private:
  core::Globals& m_g;
  core::MainWindowState& m_w;
  int64_t m_atoms[2] = {0, 0};
};

HoverPoint point_of(const HoverInput& in) { return {in.x, in.y, in.frame_scale}; }

}  // namespace

bool hover_display_mode_gate(const core::Globals& g, const core::MainWindowState& w) {
  return g.Qribbon_mode || w.Qhand || w.Qoptd_gray_line || w.Qn1n2_gray_line || w.Qshow_levels;
}

bool splash_wanted(const core::MainWindowState& w) {
  return !w.Qcreation_mode && (w.Qabout || !w.Qdata);
}

bool renumber_notice(core::MainWindowState& w, bool renumber_by_mouse) {
  if (!renumber_by_mouse) return false;
  w.gtext[1] = std::string(kRenumberNotice);
  w.gtext[4] = std::string(kRenumberNotice);
  w.Qnothing_selected = true;
  return true;
}

void renumber_preview(core::Globals& g, core::MainWindowState& w, bool renumber_by_mouse,
                      int64_t named, int64_t released, const std::string& n1_text) {
  if (!renumber_by_mouse) return;
  if (released != 0) g.selected[released] = false;
  // Takes back what renumber_notice armed earlier in the same event, so the click stays armed only
  // while no atom is previewed.
  w.Qnothing_selected = false;
  w.gtext[1] = renumber_preview_line(g, named, n1_text);
  w.gtext[4] = w.gtext[1];
}

bool hover_redraw_due(const core::MainWindowState& w, double now) {
  return now > w.delta_plot_time;
}

bool throttled_redraw(core::MainWindowState& w, const std::function<void()>& drawmolfancy) {
  if (!hover_redraw_due(w, base::platform().microseconds())) return false;
  w.Q_draw_faster = true;
  if (drawmolfancy) drawmolfancy();
  // The clock is read again so that a slow drawing does not use up the pause. If it ends at
  // 1000000, a reading of 1050000 is still refused and 1050001 draws.
  w.delta_plot_time = base::platform().microseconds() + kHoverRedrawInterval;
  return true;
}

void selected_atom_readout(core::Globals& g, core::MainWindowState& w, const HoverPoint& p,
                           int64_t reference, const HoverInput& in,
                           const FragmentAnalysis& analyze_fragment) {
  const NearestAtom hovered = nearest_visible_atom(g, w, p);
  if (hovered.atom == 0) return;  // every atom hidden: nothing to name, nothing to renumber
  if (hovered.squared < frame_threshold(p, kHoverSelectedReach))
    pair_readout(g, w, hovered.atom, reference, analyze_fragment);
  // Runs even when the atom is beyond reach of the read-out. While renumbering it also deselects
  // the reference atom.
  renumber_preview(g, w, in.renumber_by_mouse, hovered.atom, reference, in.n1_text);
}

HoverOutcome free_hover(core::Globals& g, core::MainWindowState& w, const HoverInput& in,
                        const HoverServices& services) {
  HoverOutcome out;
  out.exit = HoverExit::FreeHover;
  HighlightGuard highlight(g, w);
  const HoverPoint p = point_of(in);
  const NearestPair pair = nearest_pair(g, w, p);
  if (pair.first != 0) w.iatom_closest = pair.first;
  out.route = choose_route(pair, p);
  switch (out.route) {
    case HoverRoute::Pair:
      pair_readout(g, w, pair.first, pair.second, services.analyze_fragment);
      highlight.set(pair.first, pair.second);
      // Must follow highlight.set: while renumbering it releases the second atom again, so only
      // the one being named is drawn highlighted.
      renumber_preview(g, w, in.renumber_by_mouse, pair.first, pair.second, in.n1_text);
      break;
    case HoverRoute::Single:
      single_readout(g, w, pair.first, services.analyze_fragment);
      highlight.set(pair.first, 0);
      renumber_preview(g, w, in.renumber_by_mouse, pair.first, 0, in.n1_text);
      break;
    case HoverRoute::Empty:
      break;
  }
  // Also runs on the Empty route, so a highlight left in the last picture can disappear. The guard
  // is still alive here, which keeps the new highlight in the drawing.
  out.redrawn = throttled_redraw(w, services.drawmolfancy);
  return out;
}

HoverOutcome Canvas1_MouseMove(core::Globals& g, core::MainWindowState& w, const HoverInput& in,
                               const HoverServices& services) {
  HoverOutcome out;
  if (in.help_picture_shown) return out;
  // Recorded ahead of the gates, because hover_pointer_exit needs the position in the display
  // modes too.
  w.X_last_canvas = in.x;
  w.Y_last_canvas = in.y;
  out.exit = HoverExit::DisplayMode;
  if (hover_display_mode_gate(g, w)) return out;

  renumber_notice(w, in.renumber_by_mouse);
  if (splash_wanted(w) && services.draw_splash) {
    services.draw_splash();
    out.splash_drawn = true;
  }
  out.exit = HoverExit::AtomCount;
  if (g.natoms > kHoverMaxAtoms || w.Qprotein_mode) return out;

  if (const int64_t reference = reference_atom(g); reference != 0) {
    out.exit = HoverExit::ShowInternals;
    if (w.Qshowinternals) return out;
    w.Qshowonthefly = true;
    for (int line : {1, 2, 4, 5}) w.gtext[line].clear();
    selected_atom_readout(g, w, point_of(in), reference, in, services.analyze_fragment);
    out.exit = HoverExit::SelectedAtom;
    return out;
  }

  out.exit = HoverExit::FreeHoverGate;
  if (base::platform().mouse_down() || g.natoms < 3 || in.show_contours || w.Qcreation_mode)
    return out;
  w.Qshowonthefly = true;
  for (int line = 1; line <= 6; ++line) w.gtext[line].clear();
  const HoverOutcome hover = free_hover(g, w, in, services);
  // Copied field by field, since assigning the whole outcome would lose splash_drawn.
  out.exit = hover.exit;
  out.route = hover.route;
  out.redrawn = hover.redrawn;
  return out;
}

bool hover_pointer_exit(core::MainWindowState& w, int64_t canvas_width) {
  const int64_t x = w.X_last_canvas;
  // The width is tested before the division. With a width of 1000, x = 980 passes and 981 does
  // not.
  const bool passes = (w.Q_draw_faster || w.Y_last_canvas >= 300) && x >= 10 && canvas_width >= 1 &&
                      static_cast<double>(x) / static_cast<double>(canvas_width) <= 0.98;
  w.Q_draw_faster = false;
  return passes;
}

}  // namespace vextal::interact
