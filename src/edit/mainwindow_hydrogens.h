#pragma once
// The main window's hydrogen, valence and bond commands: completing the molecule with hydrogens
// from its geometry or from the atoms' valence codes, taking them all away, the valence column
// and the unusual-element labels, and the forced-bond commands of the bond threshold.

#include <cstdint>
#include <string>

namespace vextal::app {

class MainWindow;

class MainWindowHydrogens {
 public:
  /// Hydrogens from the geometry for every atom (index 0) or the selected ones; the deck is
  /// rewritten and redrawn. A refusal (capacity, a completed deck that does not read) says why
  /// and changes nothing.
  void rectifyatoms(int64_t index);
  /// Removes every hydrogen (Cartesian decks only) and reads the deck back as freshly loaded.
  void derectify_atoms();
  /// Rebuilds every hydrogen from the valence codes; a refusal changes nothing.
  void rectify_atoms_by_valence();
  /// Globals::Qshow_valence and the caption of show_valence together.
  void set_show_valence(bool on);

  // Menu commands; each answers false.
  bool add_hydrogens_Action(int64_t index);
  bool rectify_Action();
  bool derectify_Action();
  bool rectify_using_valencies_Action();
  bool assign_valence_Action();
  bool show_valence_Action();
  bool identify_funny_atoms_Action();
  bool auto_set_forced_bonds_Action();
  bool remove_bond_n1_n2_Action();

 private:
  MainWindow& self();
  /// Puts the completed deck in, after the undo copy of the text as it was, and redraws.
  void take_completion(bool ok, const std::string& deck_text, const std::string& message);
};

}  // namespace vextal::app
