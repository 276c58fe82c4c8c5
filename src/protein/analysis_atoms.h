#pragma once
// The atom records of a protein loaded for binding-site analysis, read once by their columns:
// every pass of the extraction reads this table, never the lines again.

#include <cstdint>
#include <string>
#include <vector>

namespace vextal::protein {

struct AnalysisText;

struct AnalysisAtom {
  int64_t line = 0;     ///< line number in the file, from 1
  int64_t serial = 0;   ///< columns 7-11 (hybrid-36 decoded)
  std::string name;     ///< columns 13-16, trimmed
  std::string resname;  ///< columns 18-20, trimmed
  int64_t resnum = 0;   ///< columns 23-26 (hybrid-36 decoded)
  char chain = ' ';     ///< column 22
  char icode = ' ';     ///< column 27
  std::string segid;    ///< columns 73-76, trimmed
  double x = 0, y = 0, z = 0;
  std::string element;  ///< columns 77-78 when they hold a symbol, else from the name
  double charge = 0;    ///< first word from column 56 (only with charges)
  bool het = false;     ///< a HETATM record
};

/// Every ATOM and HETATM record of the text. A record whose residue number reads as no number,
/// or whose coordinate field holds something that is no finite number, is left out; a blank
/// coordinate reads 0. Yields once per block of lines.
std::vector<AnalysisAtom> analysis_atoms(const AnalysisText& text, bool with_charges);

}  // namespace vextal::protein
