#include "edit/creation_edits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/text.h"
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

// A release within this many pixels of the anchor's drawn centre is a click, not a drag: the
// new atom then goes where there is room, not along the hand's wobble.
constexpr int64_t kClickPixels = 8;
// A new atom keeps this distance (Angstrom) from every atom but the one it bonds to.
constexpr double kMinimumSeparation = 1.0;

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

double d(int64_t v) { return static_cast<double>(v); }

// Whether atoms a and b are bonded as the building view draws them.
bool bonded(const core::Globals& g, const core::MainWindowState& w, int64_t a, int64_t b) {
  const double r = std::hypot(g.x[a] - g.x[b], g.y[a] - g.y[b], g.z[a] - g.z[b]);
  return w.bond_analysis(g.atom[a], g.atom[b], r, 0) > 0;
}

bool is_hydrogen(const std::string& symbol) {
  const std::string s = base::Uppercase(base::Trim(symbol));
  return s == "H" || s == "D";
}

// The distance from (x, y, z) to the nearest atom other than `anchor` (Angstrom).
double room_at(const core::Globals& g, int64_t anchor, double x, double y, double z) {
  double room = std::numeric_limits<double>::infinity();
  for (int64_t i = 1; i <= g.natoms; ++i) {
    if (i == anchor) continue;
    room = std::min(room, std::hypot(g.x[i] - x, g.y[i] - y, g.z[i] - z));
  }
  return room;
}

// The direction (radians, in the screen plane) of a new bond of `length` from the anchor.
// A drag gives its own direction, turned by the least angle that keeps the new atom clear of
// the others; a click takes the direction with the most room, the one away from the anchor's
// bonds when several have as much. Nothing when no direction is clear.
std::optional<double> bond_direction(const core::Globals& g, const core::MainWindowState& w,
                                     int64_t anchor, double length, std::optional<double> dragged) {
  constexpr double kPi = 3.14159265358979323846;
  constexpr int kSteps = 72;  // every 5 degrees
  const double ax = g.x[anchor], ay = g.y[anchor], az = g.z[anchor];
  const auto room = [&](double angle) {
    return room_at(g, anchor, ax + length * std::cos(angle), ay + length * std::sin(angle), az);
  };
  if (dragged) {
    for (int k = 0; k <= kSteps / 2; ++k) {
      for (const int sign : {1, -1}) {
        const double angle = *dragged + sign * k * 2 * kPi / kSteps;
        if (room(angle) >= kMinimumSeparation) return angle;
      }
    }
    return std::nullopt;
  }
  double away_x = 0, away_y = 0;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    if (i == anchor || !bonded(g, w, anchor, i)) continue;
    const double r = std::hypot(g.x[i] - ax, g.y[i] - ay);
    if (r > 0) away_x -= (g.x[i] - ax) / r, away_y -= (g.y[i] - ay) / r;
  }
  const double away = std::atan2(away_y, away_x);
  double best_angle = away, best_room = -1;
  for (int k = 0; k <= kSteps / 2; ++k) {
    for (const int sign : {1, -1}) {
      const double angle = away + sign * k * 2 * kPi / kSteps;
      // A clear gain in room wins; an equal room goes to the angle nearer the free side.
      if (const double r = room(angle); r > best_room + 1e-6) best_room = r, best_angle = angle;
    }
  }
  if (best_room < kMinimumSeparation) return std::nullopt;
  return best_angle;
}

std::string added_text(const core::Globals& g, int64_t n, int64_t anchor) {
  std::string text = "A " + base::Trim(g.atom[n]) + " atom (" + std::to_string(n) + ") was added";
  if (anchor > 0)
    text += ", bonded to atom " + std::to_string(anchor) + " (" + base::Trim(g.atom[anchor]) + ")";
  return text + ".";
}

void add_atom(core::Globals& g, core::MainWindowState& w, int64_t anchor, CreateOutcome& out) {
  const int64_t capacity = interact::atom_capacity(g);
  if (g.natoms >= capacity) {
    out.message = interact::full_molecule_message(capacity);
    return;
  }
  const auto p = render::creation_map_point(w, d(w.xup), d(w.yup));
  if (!p) {
    out.status = kNoViewText;
    return;
  }
  double x = p->x, y = p->y, z = 0.0;
  if (anchor > 0) {
    if (is_hydrogen(g.atom[anchor])) {
      for (int64_t i = 1; i <= g.natoms; ++i) {
        if (i == anchor || !bonded(g, w, anchor, i)) continue;
        out.status = "Atom " + std::to_string(anchor) + " is a hydrogen bonded to atom " +
                     std::to_string(i) + " and takes no second bond: nothing was added.";
        return;
      }
    }
    // The release point gives only the direction: the bond gets the standard length.
    const double length = w.bond_analysis(w.atom_to_create, g.atom[anchor], 0, w.icreation_option);
    const int64_t px = w.xup - g.igx[anchor], py = w.yup - g.igy[anchor];
    std::optional<double> dragged;
    if (px * px + py * py > kClickPixels * kClickPixels)
      dragged = std::atan2(p->y - g.y[anchor], p->x - g.x[anchor]);
    const std::optional<double> angle = bond_direction(g, w, anchor, length, dragged);
    if (!angle) {
      out.status = "There is no room beside atom " + std::to_string(anchor) +
                   " for a new atom: nothing was added.";
      return;
    }
    x = g.x[anchor] + length * std::cos(*angle);
    y = g.y[anchor] + length * std::sin(*angle);
    z = g.z[anchor];
  }
  w.load_undo(g);
  const int64_t n = ++g.natoms;
  clean_slot(g, w, n);
  g.atom[n] = w.atom_to_create;
  // Every other atom stays where it is.
  g.x[n] = x;
  g.y[n] = y;
  g.z[n] = z;
  out.status = added_text(g, n, anchor);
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
        add_atom(g, w, anchor, out);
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
