#pragma once
// What the slider tools keep per main window beside MainWindowState: the window part holds one
// ToolsState and passes it to the slider handlers.

#include <cstdint>
#include <vector>

namespace vextal::interact {

/// The coordinates the significant-digits role rounds from. Each change rounds these
/// full-precision values afresh, so moving the slider up brings decimals back; when the
/// molecule no longer holds what the last rounding wrote (an edit, a move, the dihedral tool, a
/// new deck), the molecule as it stands becomes the new base, so such edits are kept.
struct DigitsBase {
  bool valid = false;
  bool zmatrix = false;  ///< r43, a432, t4321 (else x, y, z)
  int64_t natoms = 0;
  std::vector<double> base;     ///< three values per atom, atoms 1..natoms in order
  std::vector<double> written;  ///< the same values as the last rounding left them
};

struct ToolsState {
  DigitsBase digits;
};

}  // namespace vextal::interact
