#pragma once
// The main window's MOPAC result commands: an output file (through its scratch copy
// "work.out"), an archive file, a Cache structure file and archive text in the text area read
// back into the molecule, and the deck rewritten once in the MOPAC 2005 form.
//
// A refused or cancelled read changes nothing: the file is judged first, and only a file that
// holds a geometry resets the window and replaces the molecule.

#include <cstdint>
#include <optional>
#include <string>

namespace vextal::app {

class MainWindow;

class MainWindowMopac {
 public:
  /// Mopac/verivu menu; each answers false.
  bool grab_last_geom_Action();
  bool grab_gradients_Action();
  /// 0: the archive's only geometry; 1: the one numbered in the n1 field.
  bool grab_arc_geom_Action(int64_t index);
  bool grab_cache_geom_Action();
  /// Convert menu; each answers false.
  bool Convertarcin_Action();
  bool update_for_mopac_2005_Action();

  /// Asks for an output file and writes its converted copy "work.out" into the data folder,
  /// logging the steps in the text area. Answers the chosen file's name, or nullopt when the
  /// dialog was cancelled or the file could not be read (the text area is then as it was).
  std::optional<std::string> open_and_convert();

 private:
  MainWindow& self();
  bool grab_output(bool every_line_cartesian);
  /// The Convert and Draw/Define items' captions and modes before a new molecule.
  void reset_placement_options();
  void uncheck_heavy_numbers_for_large();
};

}  // namespace vextal::app
