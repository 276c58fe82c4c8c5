#pragma once
// The window's binding-site extraction by distance: the trial and the two final runs over the
// loaded protein's atom table, the option toggles of the PDB Files menu, and the choice of the
// chromophore plane the loaders make.

#include <cstdint>

namespace vextal::app {

class MainWindow;

class MainWindowExtraction {
 public:
  /// 0: trial (report, site as the molecule; true); 1: final (report saved, site and its deck;
  /// false); 2: as 1 with the alpha carbons as fluorine. Refusals answer false.
  bool extract_binding_site_Action(int64_t index);
  /// 0: the entire backbone; 1: the backbone of the selected residues (the two exclude each
  /// other). Each choice is an undo step.
  bool pdb_extract_backbone_Action(int64_t index);
  bool pdb_his_lys_arg_Action();
  bool pdb_glu_asp_Action();
  bool include_lyr_Action();
  /// Switches the in-plane option; on only with a chromophore.
  bool extract_in_plane_Action();

  /// Three chromophore atoms spanning its plane into cxyz (file frame), selected, redrawn.
  void select_chromophore_plane_atoms();

 private:
  MainWindow& self();
};

inline constexpr const char* kInPlaneNeedsChromophore =
    "Before selecting this option you must have openned a chromophore file or run a trial "
    "extraction using the RET protein option.";

}  // namespace vextal::app
