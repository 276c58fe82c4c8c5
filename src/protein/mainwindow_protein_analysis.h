#pragma once
// The window's binding-site analysis commands of the PDB Files menu: a protein loaded as its
// compact lines and listed in the text area, and the three ways to define the chromophore on it
// (its retinal, a chromophore file, the atoms n1 to n2). Each reads and judges first: a cancel,
// an unreadable file or a refusal changes nothing.

#include <cstdint>
#include <vector>

#include "protein/pdb_analysis.h"

namespace vextal::app {

class MainWindow;

/// The window as a protein's text is shown in it: options cleared, ribbons and grid off, the
/// text area in Monaco 10.
void protein_text_view(MainWindow& w);

class MainWindowProteinAnalysis {
 public:
  // Each answers false.
  /// 0: the protein's lines; 1: the same, then its retinal (RET) with the lysine nitrogen
  /// bound to it as the chromophore.
  bool open_large_pdb_file_Action(int64_t index);
  /// A PDB file of the chromophore alone.
  bool open_pdb_chromophore_Action();
  /// 0: the atoms n1 to n2 of the loaded protein as the chromophore; 1: added to it.
  bool select_n1_n2_as_chrom_Action(int64_t index);

  /// The loaded protein's text, line by line (empty before a load).
  const protein::AnalysisText& analysis_text() const { return m_protein; }
  /// Its atom records read by columns (empty before a load).
  const std::vector<protein::AnalysisAtom>& analysis_atoms() const { return m_atoms; }

 private:
  MainWindow& self();
  /// The shared end of every definition: flag, plane (plane_step), the chromophore's deck under
  /// its header, and the extraction presets while a protein is loaded.
  void finish_chromophore(bool plane_step, bool from_n1_n2);

  protein::AnalysisText m_protein;
  std::vector<protein::AnalysisAtom> m_atoms;
};

}  // namespace vextal::app
