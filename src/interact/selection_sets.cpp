/*
 * Changes selection flags in bulk and then recomputes Qselected, so that it agrees with the flags
 * when a command returns. The menu commands finish through redrawn; the area command asks for the
 * enabling pass instead. Element commands funnel into mark_elements, where one value argument
 * decides between adding and removing. The area command relies on pick_slots and slot_atom, so it
 * sees the same drawn places as a click.
 */
#include "interact/selection_sets.h"

#include <algorithm>

#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "interact/selection_flags.h"
#include "interact/selection_pick.h"

namespace vextal::interact {

namespace {

SelectionOutcome redrawn(core::Globals& g) {
  update_Qselected(g);
  SelectionOutcome out;
  out.redraw = true;
  return out;
}

// A number outside the element table changes no flag, so callers may pass a menu index unchecked.
void mark_element(core::Globals& g, int64_t z, bool value) {
  if (z < 1 || z > g.elemnt.ubound()) return;
  for (int64_t j = 1; j <= g.natoms; ++j)
    if (is_element(g, j, z)) g.selected[j] = value;
}

SelectionOutcome mark_elements(core::Globals& g, int64_t index, std::string_view n1_text,
                               std::string_view n2_text, bool value) {
  // A nonzero index ignores both fields. One outside the table still ends in a redraw, not a
  // refusal.
  if (index != 0) {
    mark_element(g, index, value);
    return redrawn(g);
  }
  const int64_t n1 = field_number(n1_text), n2 = field_number(n2_text);
  // The three tests together also keep n1 at or below 102 and n2 at or above 1. 6 and 8 mark
  // carbon, nitrogen and oxygen; 8 and 6 are refused.
  if (n1 < 1 || n2 < n1 || n2 > 102) {
    update_Qselected(g);
    SelectionOutcome out;
    out.refused = true;
    out.message = kAtomicNumberRangeMessage;
    return out;
  }
  for (int64_t z = n1; z <= n2; ++z) mark_element(g, z, value);
  return redrawn(g);
}

}  // namespace

void selectnone(core::Globals& g) {
  for (int64_t i = 1; i <= g.natoms; ++i) g.selected[i] = false;
  g.Qselected = false;
}

SelectionOutcome selectbyarea(core::Globals& g, const core::MainWindowState& w, int64_t x,
                              int64_t y, int64_t frame_scale) {
  // The corners are taken into the frame of the stored positions; the far edges cover the
  // whole canvas pixel.
  const int64_t s = std::clamp<int64_t>(frame_scale, 1, 64);
  // With xdown = 10, x = 12 and s = 4 the span is 40 to 51: pixel 12 covers picture pixels 48 to
  // 51, hence the added s - 1.
  const int64_t x0 = std::min(w.xdown, x) * s, x1 = std::max(w.xdown, x) * s + s - 1;
  const int64_t y0 = std::min(w.ydown, y) * s, y1 = std::max(w.ydown, y) * s + s - 1;
  const int64_t slots = pick_slots(g, w);
  for (int64_t k = 1; k <= slots; ++k) {
    const int64_t px = g.igx[k], py = g.igy[k];
    if (px < x0 || px > x1 || py < y0 || py > y1) continue;
    const int64_t a = slot_atom(g, w, k);
    // A slot that stands for no atom gives 0 and is skipped.
    if (a > 0) g.selected[a] = !g.selected[a];
  }
  update_Qselected(g);
  SelectionOutcome out;
  out.run_enabling_pass = true;
  return out;
}

bool is_element(const core::Globals& g, int64_t i, int64_t z) {
  return z >= 1 && core::Globals::atomic_number(g.atom[i]) == z;
}

SelectionOutcome select_all_atoms(core::Globals& g) {
  for (int64_t i = 1; i <= g.natoms; ++i) g.selected[i] = true;
  return redrawn(g);
}

SelectionOutcome select_opposite(core::Globals& g) {
  for (int64_t i = 1; i <= g.natoms; ++i) g.selected[i] = !g.selected[i];
  return redrawn(g);
}

SelectionOutcome select_atoms(core::Globals& g, int64_t index, std::string_view n1_text,
                              std::string_view n2_text) {
  return mark_elements(g, index, n1_text, n2_text, true);
}

SelectionOutcome deselect_atoms(core::Globals& g, int64_t index, std::string_view n1_text,
                                std::string_view n2_text) {
  // Tested before mark_elements, which would take the index for an atomic number.
  if (index == kDeselectAllIndex) {
    selectnone(g);
    return redrawn(g);
  }
  return mark_elements(g, index, n1_text, n2_text, false);
}

SelectionOutcome select_optimized(core::Globals& g) {
  // The deck type picks the three flag arrays once, and the loop then serves both kinds. Only the
  // value 1 counts, and atoms without it lose their selection.
  const auto& f1 = g.Qxyz ? g.oppx : g.oppr43;
  const auto& f2 = g.Qxyz ? g.oppy : g.oppa432;
  const auto& f3 = g.Qxyz ? g.oppz : g.oppt4321;
  for (int64_t i = 1; i <= g.natoms; ++i) g.selected[i] = f1[i] == 1 || f2[i] == 1 || f3[i] == 1;
  return redrawn(g);
}

}  // namespace vextal::interact
