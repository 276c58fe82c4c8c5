#pragma once
// What the protein tests share: rhodopsin loaded once for analysis, and the deck a window would
// show for a molecule.

#include <string>

#include "core/deck_cartesian_write.h"
#include "core/globals.h"
#include "protein/pdb_analysis.h"
#include "support/test_data.h"

namespace vextal::protein::test_support {

/// 1u19 as the analysis load reads it, loaded once per test binary.
inline const AnalysisLoad& rhodopsin() {
  static const AnalysisLoad load =
      load_analysis_pdb(vextal::test::read_data("pdb/1u19_rhodopsin.pdb"), "\n");
  return load;
}

/// The deck the window would show: a keyword and title line, then the atoms.
inline std::string deck_of(core::Globals& g) {
  g.firstline = "PM7";
  g.secondline = "protein";
  g.rtrn = "\n";
  g.Qxyz = true;
  return core::cartesian_deck_text(g);
}

}  // namespace vextal::protein::test_support
