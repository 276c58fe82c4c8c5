#pragma once
// The main window's creation mode: the atom palette and leaving the mode.

#include <cstdint>

namespace vextal::app {

class MainWindow;

class MainWindowCreate {
 public:
  /// A click on the palette chooses the element and the operation of the next edit click on
  /// the molecule canvas. True only for the cell that hands the press over to the palette.
  bool creation_canvas_MouseDown(int64_t x, int64_t y);

  /// Create > Switch to Creation Mode and back: the panel, the program popup's rows (template
  /// molecules in creation mode), the palette and the deck as a Cartesian deck.
  bool switch_to_create_Action();

  /// Ends creation mode; the palette is hidden on every way out of the mode.
  void leave_creation_mode();

  /// The canvas edit of the palette's operation from the press to the release point; reports
  /// in the creation status line and redraws.
  void create_atom();
  /// The one-level structure undo (Create > Undo last operation and the palette's undo cell).
  void undo_last_creation();
  /// Create > Undo last operation.
  bool undo_creation_Action();
  /// Edit > Clear Entire Molecular and Create > Clear Molecular and Start Again.
  bool clear_entire_molecule_Action(int64_t index);
  /// Asks whether and how to clear, then empties the molecule and the deck. The palette's
  /// cell (whole false) leaves the ribbon flag and the window defaults alone.
  void clear_molecule(bool whole);
  /// Hydrogens for the model atoms 1..natoms of a binding-site model whose further atoms run to
  /// natoms_total (they are partners only); the deck is rewritten and redrawn. A refusal says
  /// why and leaves the molecule with natoms = natoms_total, so no hydrogen counts as added.
  void rectifyatoms_with_carbonyls_present(int64_t selected_only);
  /// A one-atom drag: imoveatom to the canvas point, the deck rewritten, redrawn.
  void move_the_atom(int64_t x, int64_t y);
  /// A drag of the selected atoms from their start copy; redrawn, the deck left as it was.
  void move_many_atoms(int64_t x0, int64_t y0, int64_t x1, int64_t y1);

 private:
  MainWindow& self();
};

}  // namespace vextal::app
