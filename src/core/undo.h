#pragma once
// The two undo stores of a main window: a stack of up to five earlier deck texts, and a
// one-level copy of the atom count, coordinates and symbols. Both are plain data with the
// window's field names; the window shows the caption and messages they return.

#include <cstdint>
#include <optional>
#include <string>

#include "base/array.h"

namespace vextal::core {

struct Globals;

/// What one push or pop of the text undo asks the window to show.
struct UndoStep {
  std::string caption;                  ///< new caption of the Edit > Undo item; empty: unchanged
  std::optional<std::string> restored;  ///< the text to put back into the text area (pop)
  std::string message;                  ///< message box text (pop with nothing saved)
};

struct TextUndoStore {
  static constexpr int64_t kDepth = 5;

  TextUndoStore();

  /// Entries 1..undo_windows_available, newest first; entry 0 is never used.
  base::Array<std::string> undo_window;
  int64_t undo_windows_available = 0;

  /// mode 0 pushes current_text (the text area's text); any other mode pops the newest copy.
  UndoStep save_restore_undo_state(int64_t mode, const std::string& current_text = {});
  /// "Undo (n)".
  static std::string undo_caption(int64_t n);
};

struct StructureSnapshot {
  StructureSnapshot();

  bool Qundo = false;
  int64_t natoms_undo = 0;
  base::Array<double> xundo, yundo, zundo;  ///< Angstrom, atoms 1..natoms_undo
  base::Array<std::string> atomundo;

  /// Takes the snapshot of atoms 1..natoms; the arrays grow to the atom count, never shrink.
  void load_undo(const Globals& g);

  // The rest of each atom, so atoms brought back by an undo get their own flags, charge,
  // valence code and residue label, not those the slot holds since (the selection is not kept).
  base::Array<int64_t> oppxundo, oppyundo, oppzundo;
  base::Array<bool> qoppundo;
  base::Array<double> chargeundo;
  base::Array<std::string> valenceundo, residueundo;
  /// A snapshot has been taken in this window at some time (Qundo may be false again).
  bool snapshot_taken = false;
  /// Puts atoms 1..natoms_undo back, whole, and clears Qundo. False (nothing changed) when no
  /// snapshot is held.
  bool restore_undo(Globals& g);
};

}  // namespace vextal::core
