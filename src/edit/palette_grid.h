#pragma once
// The creation palette's grid: which element and which editing operation a click on the
// 170 x 240 palette chooses. The palette picture only shows where the cells are; the choice
// rests on the position alone (and, for one band, on the number in the n1 field).

#include <cstdint>
#include <string>
#include <string_view>

#include "base/array.h"

namespace vextal::edit {

/// What a cell does at once, besides choosing its operation.
enum class PaletteAction {
  None,
  ChooseRotateDeselect,  ///< choose the Rotate button and deselect every atom
  Deselect,              ///< deselect every atom
  ClearMolecule,         ///< ask with the clear-molecule dialog, then empty the molecule
  RemoveSelection,       ///< remove the selected atom or fragment now
  UndoCreation,          ///< undo the last creation step now
  WriteValence,          ///< write the cell's valence code on every selected atom
  ReturnAtOnce,          ///< nothing more: the click's handler returns true at once
};

struct PaletteCell {
  int64_t band = -1;    ///< 20-pixel rows from the top, 0..11; -1 outside the palette
  int64_t column = 0;   ///< 1..5, split at x 35, 70, 105 and 135
  int64_t code = 0;     ///< the operation (icreation_option)
  std::string atom;     ///< the element to create (atom_to_create)
  std::string valence;  ///< a valence cell's code ("1", "2L", "2B", "3P", "4T", "4P")
  PaletteAction action = PaletteAction::None;
  /// The refusal of an atomic number outside 1..98 in band 8.
  std::string message;
  /// The click handler's answer (true only for the first cell of band 10).
  bool result = false;
};

/// The cell at (x, y), pixels from the palette's top-left corner. `n1_text` is the n1 field's
/// text, read only in band 8 (its number cut to a whole number is the atomic number, the symbol
/// taken from `arad`, the window's "symbol,radius" lines 1..98). The clear, remove and undo
/// cells leave the element at "C"; every other cell without an element leaves it empty.
PaletteCell palette_cell(int64_t x, int64_t y, std::string_view n1_text,
                         const base::Array<std::string>& arad);

/// The description of an operation code shown while it is chosen, "$" standing for the
/// element; empty for a code without one.
std::string creation_description(int64_t code, std::string_view atom);

/// The valence label a valence cell gives an atom: carbon gets the hybridisation with it
/// ("3P(sp2)", "4T(sp3)", "2L(sp)"), any other atom the bare code.
std::string valence_label(std::string_view valence, std::string_view atom);

}  // namespace vextal::edit
