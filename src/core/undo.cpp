#include "core/undo.h"

#include <algorithm>

#include "core/globals.h"

namespace vextal::core {

TextUndoStore::TextUndoStore() : undo_window(kDepth) {}

std::string TextUndoStore::undo_caption(int64_t n) { return "Undo (" + std::to_string(n) + ")"; }

UndoStep TextUndoStore::save_restore_undo_state(int64_t mode, const std::string& current_text) {
  UndoStep step;
  if (mode == 0) {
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
  for (int64_t k = 1; k < kDepth; ++k) undo_window[k] = undo_window[k + 1];
  --undo_windows_available;
  step.caption = undo_caption(undo_windows_available);
  return step;
}

StructureSnapshot::StructureSnapshot() : xundo(2048), yundo(2048), zundo(2048), atomundo(2048) {}

void StructureSnapshot::load_undo(const Globals& g) {
  Qundo = true;
  natoms_undo = g.natoms;
  if (atomundo.ubound() < g.natoms) {
    xundo.redim(g.natoms);
    yundo.redim(g.natoms);
    zundo.redim(g.natoms);
    atomundo.redim(g.natoms);
  }
  for (int64_t i = 1; i <= g.natoms; ++i) {
    xundo[i] = g.x[i];
    yundo[i] = g.y[i];
    zundo[i] = g.z[i];
    atomundo[i] = g.atom[i];
  }
}

}  // namespace vextal::core
