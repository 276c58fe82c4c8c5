#include "render/dispatch.h"

#include <algorithm>

#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::render {

namespace {

// The hover shortcut: the first two selected atoms, the hovered one first, are those of the
// last drawn frame and no more than two are selected.
bool same_selection_as_before(const core::Globals& g, core::MainWindowState& w) {
  int64_t count = 0, first = 0, second = 0;
  const int64_t n = std::min(g.natoms, g.selected.ubound());
  for (int64_t i = 1; i <= n; ++i) {
    if (!g.selected[i]) continue;
    ++count;
    if (first == 0) {
      first = i;
    } else if (second == 0) {
      second = i;
    }
  }
  const bool hovered_first = first == w.iatom_closest;
  const int64_t i = hovered_first ? first : second;
  const int64_t j = hovered_first ? second : first;
  if (i == w.i_previously_selected && j == w.j_previously_selected && count <= 2) return true;
  w.i_previously_selected = i;
  w.j_previously_selected = j;
  return false;
}

Renderer built_or_default(Renderer r, bool built) { return built ? r : Renderer::Default; }

}  // namespace

Renderer choose_renderer(const core::Globals& g, core::MainWindowState& w, const DrawSettings& s,
                         const BuiltRenderers& built) {
  // The building view draws every frame of creation mode, an empty molecule too: its frames
  // leave the view coefficients the creation edits map clicks through. It passes a frame on to
  // the residue, gray-line and high-resolution views itself.
  if (w.Qcreation_mode) return Renderer::Creation;
  if (g.natoms < 1) return Renderer::None;
  const bool gray_line = w.Qn1n2_gray_line || w.Qoptd_gray_line;
  if (s.draw_fully) {
    w.Q_draw_faster = false;
    w.Q_rotation_in_progress = false;
  } else if (s.hover_frame && w.Q_draw_faster && !w.Qdrawarea && !w.Q_rotation_in_progress) {
    if (same_selection_as_before(g, w)) return Renderer::Unchanged;
  }
  if (w.Qshow_levels) return built_or_default(Renderer::Levels, built.levels);
  if (g.Qcompare_structures) return built_or_default(Renderer::Compare, built.compare);
  if (g.Qribbon_mode) return built_or_default(Renderer::Ribbons, built.ribbons);
  if (w.Qprotein_mode) return built_or_default(Renderer::Residue, built.residue);
  if (gray_line) return built_or_default(Renderer::GrayLine, built.grayline);
  if (g.natoms > kMaxBallAndStickAtoms) return built_or_default(Renderer::Fast, built.fast);
  if (!w.Q_draw_faster) {
    if (s.Draw_cylindrical_bonds) return built_or_default(Renderer::Cylbond, built.cylbond);
    if (s.high_resolution) {
      if (g.natoms > kMaxHighResAtoms) return Renderer::Default;
      return built_or_default(Renderer::HighRes, built.high_res);
    }
  }
  return Renderer::Default;
}

}  // namespace vextal::render
