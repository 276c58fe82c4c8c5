#pragma once
// The hand-off from the residue selection window to the automatic extraction: the window is
// shown modally on Globals.sbh_pdbfile, and what its Done button stored (residue list, option
// flags, plane points) comes back to the caller once it has closed.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/array.h"
#include "protein/auto_options.h"
#include "protein/residue_boxes.h"

namespace vextal::protein {

struct HandPicks {
  /// The window closed through Done. Done is its only way out, so false only when it was
  /// closed from outside (the program quitting, a test closing it).
  bool accepted = false;
  /// Globals.sbh_number: how many residue entries Done accepted (0 to 20).
  int64_t n = 0;
  /// Globals.sbh_resname / sbh_resnum 1..n, in box order ("asp", 28; "unk" and 0 match any).
  std::vector<ResidueEntry> picks;
  /// The texts of residue boxes 1 to 20 at [0..19] as Done read them.
  std::array<std::string, 20> box_texts;
  /// Globals.Qauto_extract as Done left it (flag k for box k, 10..16 and 21..30).
  AutoFlags options{};
  /// Option 30 on and its three plane atoms found: plane_points holds cxyz 1..9.
  bool plane = false;
  std::array<double, 9> plane_points{};
};

/// Shows residue_list_input_window modally (a new window each call) and returns once it has
/// closed, with every write of its Done button complete.
HandPicks select_by_hand();

/// The same with the three in-out parameters of the list: n := Globals.sbh_number and entries
/// 1..n of names and nums := sbh_resname and sbh_resnum. Elements 0 and above n stay as they
/// were; the arrays are never resized, so each must reach index 20.
void select_by_hand(int64_t& n, base::Array<std::string>& names, base::Array<int64_t>& nums);

}  // namespace vextal::protein
