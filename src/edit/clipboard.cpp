/*
 * Moves atoms between the molecule and the window's buffer. A copy leaves symbols, coordinates,
 * their count and a flag telling whether the frame of atoms 1, 2, 3 was used; a paste reads the
 * first three, and its relative argument says whether the molecule is turned into that frame
 * first. The buffer counts from 1, as the molecule does.
 */
#include "edit/clipboard.h"

#include "base/convert.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "interact/mouse_press.h"

namespace vextal::edit {

std::string copy_selected_atoms(const core::Globals& g, core::MainWindowState& w,
                                std::string_view refusal) {
  // Emptied first, so a refused copy leaves nothing to paste.
  w.n_atoms_copied = 0;
  int64_t count = 0, first = 0;
  for (int64_t i = 1; i <= g.natoms; ++i)
    if (g.selected[i]) {
      ++count;
      if (first == 0) first = i;
    }
  if (count == 0) return std::string(refusal);
  // The frame of atoms 1, 2, 3 is taken on a copy, so the molecule stays where it is.
  core::Globals framed = g;
  core::MainWindowState scratch = w;
  // A lowest selected number above 3 means atoms 1 to 3 all stay out of the copy; otherwise no
  // frame is tried.
  w.Q123_relative_copy = first > 3 && framed.orient(1, 2, 3, scratch).ok;
  const core::Globals& from = w.Q123_relative_copy ? framed : g;
  for (auto* a : {&w.xcopy, &w.ycopy, &w.zcopy}) a->redim(count + 4);
  w.atomcopy.redim(count + 4);
  int64_t c = 0;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    if (!g.selected[i]) continue;
    ++c;
    w.xcopy[c] = from.x[i];
    w.ycopy[c] = from.y[i];
    w.zcopy[c] = from.z[i];
    w.atomcopy[c] = g.atom[i];
  }
  w.n_atoms_copied = count;
  return {};
}

std::string paste_atoms(core::Globals& g, core::MainWindowState& w, bool relative) {
  const int64_t n = w.n_atoms_copied, start = g.natoms;
  const int64_t capacity = interact::atom_capacity(g);
  // Tested before the molecule is turned, so a refusal for size changes nothing.
  if (start + n > capacity)
    return "The " + base::str(n) + " atoms would take the molecule beyond the " +
           base::str(capacity) + " atoms it can hold; none were pasted.";
  if (relative) {
    const core::GeometryResult r = g.orient(1, 2, 3, w);
    if (!r.ok) return r.message;
  }
  for (int64_t i = 1; i <= start; ++i) g.selected[i] = false;
  for (int64_t c = 1; c <= n; ++c) {
    // With 12 atoms held, buffer atom 1 becomes atom 13.
    const int64_t i = start + c;
    g.x[i] = w.xcopy[c];
    g.y[i] = w.ycopy[c];
    g.z[i] = w.zcopy[c];
    g.atom[i] = w.atomcopy[c];
    g.atomcharge[i] = 0;
    g.atom_valence[i].clear();
    g.residuename[i].clear();
    g.oppx[i] = g.oppy[i] = g.oppz[i] = 1;
    g.Qoppatom[i] = true;
    g.selected[i] = true;
    if (i <= w.Qhide.ubound()) w.Qhide[i] = false;
  }
  g.natoms = start + n;
  g.assign_vanderwalls();
  g.Qxyz = true;
  g.Qint = false;
  g.Qselected = n > 0;
  return {};
}

}  // namespace vextal::edit
