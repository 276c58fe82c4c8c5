#pragma once
// The window's automatic binding-site model (PDB Files > "Open pdb file inside Extraction
// Window", "Open two pdb files (reference and gradient)"): the protein file, the residue
// selection window, then the model cut out of the file's text: its messages, the molecule with
// the backbone carbonyl pairs stored behind it, the charges, the deck and the drawing.

#include <cstdint>

namespace vextal::app {

class MainWindow;

class MainWindowAutoExtract {
 public:
  /// Item 9 or 100 (the same steps). True when the residue window handed over no residue or
  /// more than twenty; false otherwise (a cancelled dialog, a file that could not be read, a
  /// model refused for its size, a finished run).
  bool auto_extract_Action(int64_t index);

 private:
  MainWindow& self();
};

}  // namespace vextal::app
