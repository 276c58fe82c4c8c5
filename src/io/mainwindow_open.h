#pragma once
// The main window's open commands of the File menu (a deck, a small-molecule PDB file, a
// generic or Siesta coordinate file) and the Convert menu's "Generic xyz --> xyz".
//
// A cancelled dialog, an unreadable file and a file the reader refuses change nothing: the
// file is read and judged before the window is reset. The file reference and the title go to
// the default main window; the text, flags and drawing to the window that got the command.

#include <cstdint>
#include <string>

namespace vextal::ui {
class FileRef;
}  // namespace vextal::ui

namespace vextal::app {

class MainWindow;

class MainWindowOpen {
 public:
  // Each answers false.
  bool FileOpen_Action();
  /// 0: no charges; 1: a partial charge from column 56 on of every atom record.
  bool open_molecule_pdb_file_Action(int64_t index);
  /// 1: the generic atom,X,Y,Z reader; any other index the Siesta reader.
  bool open_generic_xyz_Action(int64_t index);
  bool genericxyz_Action();

  /// How a PDB file becomes the molecule: the reader (charges, or without hydrogens) and the
  /// ribbon display with its residue lists.
  struct PdbOpen {
    bool charges = false;
    bool drop_hydrogens = false;
    bool ribbons = false;
  };
  /// The one open course of a PDB file as the molecule: dialog, read and judge (a refusal
  /// changes nothing), the window resets, the title with "pdb" turned to "xyz", the molecule,
  /// its deck and the drawing.
  void open_pdb_molecule(const PdbOpen& how);

  /// The window made ready for a molecule whose read was accepted: display options, defaults
  /// and option items reset, the title from the file with "pdb" turned to "xyz", no atoms, no
  /// extraction counts; the ribbon display (residue lists in the panel, grids off, protein
  /// mode items unchecked) or the plain one.
  void reset_for_opened_molecule(const ui::FileRef& file, bool ribbons);

  /// The default main window's document and title (title as given), this window's saved name.
  void name_after_file(const ui::FileRef& file, const std::string& title);
  /// The planar, sequential and renumber-by-mouse options off with their plain captions.
  void plain_option_items();

 private:
  MainWindow& self();
};

}  // namespace vextal::app
