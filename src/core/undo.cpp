/*
 * Keeps two independent undo stores: a stack of deck texts with the newest in entry 1, and a
 * single snapshot of the atoms. A text push shifts the entries down and drops the oldest, while a
 * pop shifts them up and lowers the count. load_undo copies the atoms out of the globals and
 * restore_undo writes them back once, with Qundo telling whether a snapshot is held.
 */
#include "core/undo.h"

#include <algorithm>

#include "core/globals.h"

namespace vextal::core {

TextUndoStore::TextUndoStore() : undo_window(kDepth) {}

std::string TextUndoStore::undo_caption(int64_t n) { return "Undo (" + std::to_string(n) + ")"; }

UndoStep TextUndoStore::save_restore_undo_state(int64_t mode, const std::string& current_text) {
  UndoStep step;
  if (mode == 0) {
    // Runs from the bottom up so that each text is moved on before its slot is overwritten; a
    // sixth push loses the oldest text and the count stays 5.
    for (int64_t k = kDepth; k >= 2; --k) undo_window[k] = std::move(undo_window[k - 1]);
    undo_window[1] = current_text;
    undo_windows_available = std::min(kDepth, undo_windows_available + 1);
    step.caption = undo_caption(undo_windows_available);
    return step;
  }
  if (undo_windows_available < 1) {
    step.message = "no more undo windows available";
    return step;
  }
  step.restored = undo_window[1];
  // Entry 5 keeps its old text after the shift, so only undo_windows_available tells which entries
  // count.
  for (int64_t k = 1; k < kDepth; ++k) undo_window[k] = undo_window[k + 1];
  --undo_windows_available;
  step.caption = undo_caption(undo_windows_available);
  return step;
}

StructureSnapshot::StructureSnapshot() : xundo(2048), yundo(2048), zundo(2048), atomundo(2048) {}

void StructureSnapshot::load_undo(const Globals& g) {
  Qundo = true;
  snapshot_taken = true;
  natoms_undo = g.natoms;
  if (atomundo.ubound() < g.natoms) {
    xundo.redim(g.natoms);
    yundo.redim(g.natoms);
    zundo.redim(g.natoms);
    atomundo.redim(g.natoms);
  }
  // residueundo is sized last of its group, so its bound stands for all seven arrays.
  if (residueundo.ubound() < g.natoms) {
    for (auto* a : {&oppxundo, &oppyundo, &oppzundo}) a->redim(g.natoms);
    qoppundo.redim(g.natoms);
    chargeundo.redim(g.natoms);
    valenceundo.redim(g.natoms);
    residueundo.redim(g.natoms);
  }
  for (int64_t i = 1; i <= g.natoms; ++i) {
    xundo[i] = g.x[i];
    yundo[i] = g.y[i];
    zundo[i] = g.z[i];
    atomundo[i] = g.atom[i];
    oppxundo[i] = g.oppx[i];
    oppyundo[i] = g.oppy[i];
    oppzundo[i] = g.oppz[i];
    qoppundo[i] = g.Qoppatom[i];
    chargeundo[i] = g.atomcharge[i];
    valenceundo[i] = g.atom_valence[i];
    residueundo[i] = g.residuename[i];
  }
}

bool StructureSnapshot::restore_undo(Globals& g) {
  if (!Qundo) return false;
  // Cleared here, so a second undo returns false until load_undo runs again.
  Qundo = false;
  g.natoms = natoms_undo;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    g.x[i] = xundo[i];
    g.y[i] = yundo[i];
    g.z[i] = zundo[i];
    g.atom[i] = atomundo[i];
    if (i > residueundo.ubound()) continue;  // a snapshot filled before these were kept
    g.oppx[i] = oppxundo[i];
    g.oppy[i] = oppyundo[i];
    g.oppz[i] = oppzundo[i];
    g.Qoppatom[i] = qoppundo[i];
    g.atomcharge[i] = chargeundo[i];
    g.atom_valence[i] = valenceundo[i];
    g.residuename[i] = residueundo[i];
  }
  return true;
}

}  // namespace vextal::core
