/*
 * Routes a canvas press through a chain of mode tests in which the first match usually ends the
 * press. Canvas1_MouseDown first resets the gesture state that drag and release rely on, then lets
 * creation mode add a palette atom or pick an existing one. A pick updates the selection, saves
 * the start coordinates when several atoms are selected, and starts or ends the dihedral tool.
 * Messages, focus and panel changes travel back in the CanvasOutcome, while drawing goes through
 * the optional callbacks.
 */
#include "interact/mouse_press.h"

#include <algorithm>
#include <string>

#include "base/convert.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "interact/selection_bonds.h"
#include "interact/selection_flags.h"
#include "interact/selection_modes.h"

namespace vextal::interact {

namespace {

void call(const std::function<void()>& f) {
  if (f) f();
}

// Step 1: only the first checked chart item in this order loses its mark.
void uncheck_first_chart(render::HelpChartChecks& c) {
  if (c.pdb_show_amino)
    c.pdb_show_amino = false;
  else if (c.show_periodic_table)
    c.show_periodic_table = false;
  else if (c.show_basis_sets)
    c.show_basis_sets = false;
}

// Any other creation option skips the palette and the pick, and the press goes on to the splash
// and select steps.
bool picks_in_creation(const core::MainWindowState& w) {
  return w.Qcreation_mode && (w.icreation_option == 17 || w.icreation_option >= 24);
}

// A new last atom with the palette atom's element, selected, at the origin until
// move_the_atom places it; free to optimise and without charge or labels.
void append_palette_atom(core::Globals& g, const std::string& symbol) {
  // The caller must have compared natoms with atom_capacity, because the arrays are written at the
  // new index without a check.
  const int64_t n = ++g.natoms;
  g.atom[n] = symbol;
  g.x[n] = g.y[n] = g.z[n] = 0;
  g.oppx[n] = g.oppy[n] = g.oppz[n] = 1;
  g.Qoppatom[n] = true;
  g.atomcharge[n] = 0;
  g.residuename[n].clear();
  g.atom_valence[n].clear();
  g.selected[n] = true;
  g.Qselected = true;
  g.assign_vanderwalls();
}

enum class PaletteResult { none, taken, refused };

PaletteResult take_palette_atom(core::Globals& g, core::MainWindowState& w, const PressInput& in,
                                const CanvasServices& s, CanvasOutcome& out) {
  // The shortest bucket array limits the loop, so no palette slot is read past its end.
  const int64_t last = std::min<int64_t>(
      5, std::min({w.bucketx.ubound(), w.buckety.ubound(), w.bucketatom.ubound()}));
  for (int64_t k = 1; k <= last; ++k) {
    const int64_t ex = in.x - w.bucketx[k], ey = in.y - w.buckety[k];
    // The first palette point within reach wins, even if a later one is nearer. An offset of (10,
    // 10) gives 200 and misses; (10, 9) gives 181 and hits.
    if (ex * ex + ey * ey >= kCreationPickRadius2) continue;
    const int64_t capacity = atom_capacity(g);
    if (g.natoms >= capacity) {
      out.message = full_molecule_message(capacity);
      return PaletteResult::refused;
    }
    append_palette_atom(g, w.bucketatom[k]);
    w.imoveatom = g.natoms;
    // Where it is drawn until move_the_atom's drawing, so a pick finds it there.
    g.igx[g.natoms] = w.bucketx[k];
    g.igy[g.natoms] = w.buckety[k];
    if (s.move_the_atom) s.move_the_atom(w.bucketx[k], w.buckety[k]);
    return PaletteResult::taken;
  }
  return PaletteResult::none;
}

// Step 10.3 with the picked atom p. Ends the press with true.
void creation_pick_step(core::Globals& g, core::MainWindowState& w, int64_t p,
                        const CanvasServices& s, CanvasOutcome& out) {
  const int64_t option = w.icreation_option;
  // Option 25 replaces the selection with the picked atom; the other options add to it.
  if (option == 25)
    for (int64_t i = 1; i <= g.natoms; ++i) g.selected[i] = false;
  if (option == 17 || option == 24) w.imoveatom = p;
  g.selected[p] = true;
  w.Q_none_selected = false;
  if (option == 28) grow_fragment(g, p, false);
  update_Qselected(g);

  w.Qmovemany = false;
  // Counted only after the fragment has grown, since the count decides between a single-atom and a
  // many-atom move.
  w.nselected = count_selected(g);
  bool dihedral = false;
  if (w.nselected > 1) {
    w.Qmovemany = true;
    save_the_board(g, w);
    // Two or four selected atoms start the dihedral tool; with one, three or five it ends, and the
    // slider state to restore goes into the outcome.
    dihedral = w.nselected == 2 || w.nselected == 4;
  }
  if (dihedral)
    call(s.set_dihedral);
  else
    out.slider_restore = end_dihedral_tool(g, w);

  w.Qshowinternals = false;
  if (option == 25 || option == 26 || option == 28) call(s.drawmol_creation);
  out.accepted = true;
}

void dismiss_splash(core::MainWindowState& w, CanvasOutcome& out) {
  w.Qcreation_mode = false;
  out.restore_panel = true;
  w.Qabout = false;
  w.Qsplash = false;
  w.itime = 100;
  // out.charts must already hold a value; Canvas1_MouseDown fills it before any step runs.
  out.charts->pdb_show_amino = false;
  out.accepted = false;
}

}  // namespace

int64_t atom_capacity(const core::Globals& g) {
  // The smallest bound decides: with maxatoms 1000 but igx ending at 800, the capacity is 800. Any
  // further per-atom array that append_palette_atom writes has to be listed here too.
  return std::max<int64_t>(
      0, std::min({g.maxatoms, g.atom.ubound(), g.x.ubound(), g.y.ubound(), g.z.ubound(),
                   g.oppx.ubound(), g.oppy.ubound(), g.oppz.ubound(), g.Qoppatom.ubound(),
                   g.atomcharge.ubound(), g.residuename.ubound(), g.atom_valence.ubound(),
                   g.selected.ubound(), g.igx.ubound(), g.igy.ubound()}));
}

std::string full_molecule_message(int64_t capacity) {
  return "The molecule already holds " + base::str(capacity) +
         " atoms, the most it can hold; no atom was added.";
}

int64_t creation_pick(const core::Globals& g, const core::MainWindowState& w, int64_t x,
                      int64_t y) {
  // Starting best_d at the pick radius lets one strict comparison both enforce the reach and find
  // the nearest atom.
  int64_t best = 0, best_d = kCreationPickRadius2;
  const int64_t n = std::min({g.natoms, g.igx.ubound(), g.igy.ubound()});
  for (int64_t i = 1; i <= n; ++i) {
    if (is_hidden(w, i)) continue;
    const int64_t ex = x - g.igx[i], ey = y - g.igy[i];
    const int64_t d = ex * ex + ey * ey;
    if (d < best_d) {
      best = i;
      best_d = d;
    }
  }
  return best;
}

void save_the_board(const core::Globals& g, core::MainWindowState& w) {
  const int64_t n = std::min({g.natoms, g.x.ubound(), g.y.ubound(), g.z.ubound()});
  // Arrays that are long enough keep their size, so entries above n may be left from an earlier,
  // larger molecule.
  for (auto* a : {&w.xboard, &w.yboard, &w.zboard})
    if (a->ubound() < n) a->redim(n);
  for (int64_t i = 1; i <= n; ++i) {
    w.xboard[i] = g.x[i];
    w.yboard[i] = g.y[i];
    w.zboard[i] = g.z[i];
  }
}

CanvasOutcome Canvas1_MouseDown(core::Globals& g, core::MainWindowState& w, MouseState& m,
                                const PressInput& in, const CanvasServices& s) {
  CanvasOutcome out;
  out.charts = in.charts;
  uncheck_first_chart(*out.charts);

  out.focus = w.Qshow_levels ? CanvasFocus::canvas : CanvasFocus::n1_input;
  // Both ends of the drag start at the press point, so a release without a drag measures a travel
  // of 0 and counts as a click.
  w.xdown = w.xup = in.x;
  w.ydown = w.yup = in.y;
  w.imoveatom = 0;
  m.trash_dropped = false;
  m.ribbon_turn = TurnMatrix{};

  if (w.Qshow_levels) {
    out.message = std::string(kLevelsMouseMessage);
    return out;
  }
  if (in.renumber_by_mouse && w.Qnothing_selected) {
    out.end_renumber_mode = true;
    end_renumber_mode(w);
    out.accepted = true;
    return out;
  }
  if (g.Qribbon_mode) {
    g.Txx = g.Tyy = g.Tzz = 0;
    out.accepted = true;
    return out;
  }
  if (w.Qhand || w.Qzonly) {
    out.accepted = true;
    return out;
  }
  // Closing the About screen does not end the press; the same press can still pick an atom.
  if (w.Qabout) {
    w.Qabout = false;
    out.run_enabling_pass = true;
  }

  if (picks_in_creation(w)) {
    if (w.icreation_option == 26) w.Qselectbymouse = true;
    PaletteResult palette = PaletteResult::none;
    if (w.icreation_option == 24 && in.x <= kPaletteMaxX)
      palette = take_palette_atom(g, w, in, s, out);
    if (palette == PaletteResult::refused) return out;
    // A press in the palette strip that hits no palette atom still tries the molecule's atoms.
    // After a taken atom the pick is skipped, as it could find the new atom under the pointer and
    // run the selection step on it.
    if (palette == PaletteResult::none) {
      if (const int64_t p = creation_pick(g, w, in.x, in.y); p != 0) {
        creation_pick_step(g, w, p, s, out);
        return out;
      }
    }
  }

  if (w.Qsplash) {
    dismiss_splash(w, out);
    return out;
  }
  if (w.Qselectbymouse && !w.Qprotein_mode) call(s.drawmolfancy);
  out.accepted = true;
  // Only a canvas without data and outside creation mode gets the splash drawn.
  if (w.Qdata || w.Qcreation_mode) return out;
  call(s.draw_splash);
  return out;
}

}  // namespace vextal::interact
