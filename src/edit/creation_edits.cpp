#include "edit/creation_edits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/deck_cartesian_write.h"
#include "core/deck_lines.h"
#include "core/deck_zmatrix_read.h"
#include "core/geometry_internal.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "interact/mouse_press.h"
#include "interact/selection_flags.h"
#include "render/creation_frame.h"

namespace vextal::edit {

namespace {

// Below this distance (Angstrom) from the anchor the direction of a new bond is undefined.
constexpr double kMinimumReach = 0.1;

void clear_selection(core::Globals& g) {
  for (int64_t i = 1; i <= g.natoms; ++i) g.selected[i] = false;
  g.Qselected = false;
}

// A new atom's slot: free to optimise, no charge, valence code or residue label, shown.
void clean_slot(core::Globals& g, core::MainWindowState& w, int64_t n) {
  g.oppx[n] = g.oppy[n] = g.oppz[n] = 1;
  g.Qoppatom[n] = true;
  g.atomcharge[n] = 0;
  g.atom_valence[n].clear();
  g.residuename[n].clear();
  g.selected[n] = false;
  if (n <= w.Qhide.ubound()) w.Qhide[n] = false;
}

void add_atom(core::Globals& g, core::MainWindowState& w, const CreateInput& in, int64_t anchor,
              CreateOutcome& out) {
  const int64_t capacity = interact::atom_capacity(g);
  if (g.natoms >= capacity) {
    out.message = interact::full_molecule_message(capacity);
    return;
  }
  const auto p =
      render::creation_map_point(w, static_cast<double>(w.xup), static_cast<double>(w.yup));
  if (!p) {
    out.status = kNoViewText;
    return;
  }
  if (anchor > 0) {
    const double dx = p->x - g.x[anchor], dy = p->y - g.y[anchor];
    if (std::sqrt(dx * dx + dy * dy) < kMinimumReach) {
      out.status = kOntoAnchorText;
      return;
    }
  }
  w.load_undo(g);
  const int64_t n = ++g.natoms;
  clean_slot(g, w, n);
  g.atom[n] = w.atom_to_create;
  g.x[n] = p->x;
  g.y[n] = p->y;
  g.z[n] = anchor > 0 ? g.z[anchor] : 0.0;
  if (anchor > 0) {
    // The anchor becomes the new atom's bond partner; its bond gets the standard length.
    core::ZmatOptions zmat = in.zmat;
    zmat.creation_mode = true;
    g.XYZ_To_Internal(1, zmat);
    g.r43[n] = w.bond_analysis(w.atom_to_create, g.atom[anchor], 0, w.icreation_option);
    const core::InternalToXyzResult r = core::internal_to_xyz(g);
    out.message = r.message;
  }
  out.write_deck = true;
}

void remove_atoms(core::Globals& g, core::MainWindowState& w, const CreateInput& in,
                  CreateOutcome& out) {
  if (interact::count_selected(g) == 0) {
    out.status = kNothingRemovedText;
    return;
  }
  w.load_undo(g);
  out.status = kRemovedText;
  if (g.Qint) {
    // The Z-matrix deck on show becomes Cartesian before its atom lines are dropped.
    const core::DeckReadResult read = core::Collect_Internals(g, in.deck_text);
    if (read.ok) {
      const core::InternalToXyzResult r = core::internal_to_xyz(g);
      out.message = r.message;
    }
    g.Qxyz = true;
    g.Qint = false;
  }
  std::vector<int64_t> kept{0};
  for (int64_t i = 1; i <= g.natoms; ++i)
    if (!g.selected[i]) kept.push_back(i);
  const core::DeckToolResult r =
      core::remove_selected(g, core::cartesian_deck_text(g), true, in.eol);
  if (r.refused) {
    out.message = r.message;
    return;
  }
  renumber_window_flags(w, kept);
  out.removal_text = r.text;
  out.removed = true;
}

}  // namespace

int64_t creation_anchor(const core::Globals& g, int64_t x, int64_t y, int64_t* d2) {
  int64_t best = 0;
  long double best_d = 1e30L;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    const long double ex = static_cast<long double>(x - g.igx[i]);
    const long double ey = static_cast<long double>(y - g.igy[i]);
    const long double d = ex * ex + ey * ey;
    if (d < best_d) {
      best_d = d;
      best = i;
    }
  }
  if (d2) *d2 = best == 0 ? INT64_MAX : static_cast<int64_t>(best_d);
  return best;
}

bool undo_last_creation(core::Globals& g, core::MainWindowState& w) { return w.restore_undo(g); }

CreateOutcome create_atom(core::Globals& g, core::MainWindowState& w, const CreateInput& in) {
  CreateOutcome out;
  const int64_t option = w.icreation_option;
  if (option == 10) {
    // A canvas click after the palette's undo finds no snapshot and says so.
    w.icreation_option = 0;
    if (undo_last_creation(g, w)) {
      out.status = kUndoneText;
      out.write_deck = true;
    } else {
      out.status = kNothingToUndoText;
    }
    out.enabling_pass = true;
    return out;
  }
  int64_t d2 = 0;
  const int64_t anchor = creation_anchor(g, w.xdown, w.ydown, &d2);
  g.iatom3 = anchor;
  switch (option) {
    case 0:
      clear_selection(g);
      if (anchor > 0 && d2 < 200) {
        g.selected[anchor] = true;
        g.Qselected = true;
      }
      return out;
    case 9:
      w.icreation_option = 0;
      if (anchor > 0) {
        out.fragment = anchor;
        out.status = kFragmentText;
      }
      return out;
    case 4:
      w.icreation_option = 0;
      if (anchor == 0) return out;
      w.load_undo(g);
      g.atom[anchor] = w.atom_to_create;
      out.write_deck = true;
      out.enabling_pass = true;
      return out;
    case 8:
      w.icreation_option = 0;
      remove_atoms(g, w, in, out);
      out.enabling_pass = true;
      return out;
    case 1:
    case 2:
    case 3:
      if (w.atom_to_create.size() <= 2) {
        add_atom(g, w, in, anchor, out);
      } else {
        w.load_undo(g);
      }
      break;
    case 17:
      // An earlier snapshot of this window covers the moves made since.
      if (w.snapshot_taken) w.Qundo = true;
      break;
    default:
      w.load_undo(g);
      break;
  }
  clear_selection(g);
  out.enabling_pass = true;
  return out;
}

bool move_the_atom(core::Globals& g, const core::MainWindowState& w, int64_t px, int64_t py) {
  const int64_t i = w.imoveatom;
  if (i < 1 || i > g.natoms) return false;
  const auto p = render::creation_map_point(w, static_cast<double>(px), static_cast<double>(py));
  if (!p) return false;
  g.x[i] = p->x;
  g.y[i] = p->y;
  return true;
}

bool move_many_atoms(core::Globals& g, const core::MainWindowState& w, int64_t x0, int64_t y0,
                     int64_t x1, int64_t y1) {
  const auto a = render::creation_map_point(w, static_cast<double>(x0), static_cast<double>(y0));
  const auto b = render::creation_map_point(w, static_cast<double>(x1), static_cast<double>(y1));
  if (!a || !b) return false;
  const double dx = b->x - a->x, dy = b->y - a->y;
  const int64_t n = std::min({g.natoms, w.xboard.ubound(), w.yboard.ubound()});
  for (int64_t i = 1; i <= n; ++i) {
    if (!g.selected[i]) continue;
    g.x[i] = w.xboard[i] + dx;
    g.y[i] = w.yboard[i] + dy;
  }
  return true;
}

void renumber_window_flags(core::MainWindowState& w, const std::vector<int64_t>& kept) {
  const int64_t n = static_cast<int64_t>(kept.size()) - 1;
  const int64_t hide_top = w.Qhide.ubound();
  std::vector<bool> hidden(static_cast<size_t>(n) + 1, false);
  for (int64_t k = 1; k <= n; ++k)
    hidden[static_cast<size_t>(k)] =
        kept[static_cast<size_t>(k)] <= hide_top && w.Qhide[kept[static_cast<size_t>(k)]];
  for (int64_t i = 1; i <= hide_top; ++i) w.Qhide[i] = i <= n && hidden[static_cast<size_t>(i)];
  for (core::BitMatrix* m :
       {&w.forced_singles, &w.forced_doubles, &w.forced_nobond, &w.forced_H_bond}) {
    if (m->count() == 0) continue;
    core::BitMatrix moved = *m;
    moved.clear_values();
    for (int64_t a = 1; a <= n; ++a)
      for (int64_t b = 1; b <= n; ++b) {
        const int64_t oa = kept[static_cast<size_t>(a)], ob = kept[static_cast<size_t>(b)];
        if (oa <= m->ubound(1) && ob <= m->ubound(2) && m->get(oa, ob)) moved.set(a, b, true);
      }
    *m = std::move(moved);
  }
}

}  // namespace vextal::edit
