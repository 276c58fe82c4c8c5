#include "interact/mouse_drag.h"

#include <string>
#include <vector>

#include "core/deck_cartesian_write.h"
#include "core/deck_lines.h"
#include "core/geometry_inset.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "edit/creation_edits.h"
#include "interact/selection_flags.h"

namespace vextal::interact {

namespace {

void call(const std::function<void()>& f) {
  if (f) f();
}

void zero_xy_sliders(const CanvasServices& s) {
  if (!s.zero_slider) return;
  s.zero_slider(RotationSlider::xrot);
  s.zero_slider(RotationSlider::yrot);
}

void ribbon_turn(MouseState& m, const CanvasServices& s, double a, double b, double c) {
  compose_rotate(m.ribbon_turn, a, b, c);
  if (s.rotate_ribbons) s.rotate_ribbons(a, b, c);
}

void turn_step(core::Globals& g, core::MainWindowState& w, MouseState& m, const DragInput& in,
               int64_t dx, int64_t dy, const CanvasServices& s) {
  zero_xy_sliders(s);
  bool moved = false;
  if (w.Qzonly) {
    moved = turn_molecule(g, w, 0, 0, static_cast<double>(-dx));
  } else {
    moved = turn_molecule(g, w, static_cast<double>(-dy), 0, 0);
    moved = turn_molecule(g, w, 0, static_cast<double>(dx), 0) || moved;
  }
  if (moved) m.deck_behind = true;
  w.xdown = in.x;
  w.ydown = in.y;
  call(s.drawmol_fast);
}

// The selected atoms go: the deck is written from the arrays, shortened by the selected atom
// lines and read back. Once per gesture, after an undo copy of the deck as it stood.
void trash_step(core::Globals& g, core::MainWindowState& w, MouseState& m, CanvasOutcome& out) {
  m.trash_dropped = true;
  w.imoveatom = 0;
  w.Qmovemany = false;
  if (count_selected(g) == 0) return;
  const std::string eol = g.rtrn.empty() ? std::string("\n") : g.rtrn;
  std::vector<int64_t> kept{0};
  for (int64_t i = 1; i <= g.natoms; ++i)
    if (!g.selected[i]) kept.push_back(i);
  const core::DeckToolResult r = core::remove_selected(g, core::cartesian_deck_text(g), true, eol);
  out.message = r.message;
  if (r.refused) return;
  // Hidden flags and forced bonds go with the atoms that stay.
  edit::renumber_window_flags(w, kept);
  out.push_undo = true;
  out.deck_text = r.text;
  out.cleanup_deck = true;
}

}  // namespace

CanvasOutcome Canvas1_MouseDrag(core::Globals& g, core::MainWindowState& w, MouseState& m,
                                const DragInput& in, const CanvasServices& s) {
  CanvasOutcome out;
  const int64_t dx = in.x - w.xdown, dy = in.y - w.ydown;
  if (w.Qshow_levels) return out;

  if (w.Qhand) {
    w.image_x_shift += kPanGain * dx;
    w.image_y_shift += kPanGain * dy;
    w.xdown = in.x;
    w.ydown = in.y;
    call(s.drawmol_fast);
    return out;
  }
  if (g.Qribbon_mode) {
    zero_xy_sliders(s);
    if (w.Qzonly) {
      ribbon_turn(m, s, 0, 0, static_cast<double>(-dx));
    } else {
      ribbon_turn(m, s, static_cast<double>(-dy), 0, 0);
      ribbon_turn(m, s, 0, static_cast<double>(dx), 0);
    }
    w.xdown = in.x;
    w.ydown = in.y;
    if (s.drawribbons) s.drawribbons(0);
    return out;
  }
  if (w.Qabout || !w.Qdata) return out;
  // A palette choice left over from creation mode must not stop drags outside it.
  if (w.Qcreation_mode && w.icreation_option == 25) return out;

  // In residue display the canvas shows the inset, so the inset is what a drag turns.
  if (in.rotate_button && !w.Qprotein_mode) {
    turn_step(g, w, m, in, dx, dy, s);
    return out;
  }
  if (w.Qcreation_mode && w.icreation_option == 27) {
    w.Qdrawarea = true;
    w.Q_none_selected = false;
    w.xup = in.x;
    w.yup = in.y;
    w.Q_draw_faster = true;
    call(s.drawmolfancy);
    return out;
  }
  if (w.Qcreation_mode && w.Qselectbymouse) {
    if (m.trash_dropped) return out;
    if (w.imoveatom <= 0) {
      if (s.draw_bond_line) s.draw_bond_line(w.xdown, w.ydown, in.x, in.y);
      return out;
    }
    if (in.x <= kTrashMaxX && in.y >= kTrashMinY) {
      trash_step(g, w, m, out);
      return out;
    }
    if (w.Qmovemany) {
      if (s.move_many_atoms) s.move_many_atoms(w.xdown, w.ydown, in.x, in.y);
    } else if (s.move_the_atom) {
      s.move_the_atom(in.x, in.y);
    }
    return out;
  }
  if (w.Qselectbymouse) {
    w.Qdrawarea = true;
    w.xup = in.x;
    w.yup = in.y;
    w.Q_none_selected = false;
    call(s.drawmolfancy);
    return out;
  }
  if (w.Qprotein_mode) {
    zero_xy_sliders(s);
    // The molecule drag's signs: the nearest atoms follow the pointer.
    if (w.Qzonly) {
      core::resrotate(g, 0, 0, static_cast<double>(-dx));
    } else {
      core::resrotate(g, static_cast<double>(-dy), 0, 0);
      core::resrotate(g, 0, static_cast<double>(dx), 0);
    }
    w.xdown = in.x;
    w.ydown = in.y;
    call(s.drawresidue);
    return out;
  }
  turn_step(g, w, m, in, dx, dy, s);
  return out;
}

}  // namespace vextal::interact
