#pragma once
// The main window's side of keeping the deck text and the molecule in step: writing the deck
// of the current mode into the text area, reading an edited Z-matrix back, and the commands
// that reorder or remove atom lines of a Cartesian deck.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/deck_lines.h"

namespace vextal::core {
struct CartesianDeck;
struct Globals;
}  // namespace vextal::core

namespace vextal::app {

class MainWindow;

class MainWindowDeckSync {
 public:
  // The text area is written through MainWindowDeck::put_deck_text, which records the text as
  // the window's own (deck_record()).

  /// Carries out what the Cartesian writer asks besides the text: the "Assume Atoms in XY
  /// Plane" check mark, the job panel's charge field (only while StaticText15 reads "Charge="
  /// or "Charge =") and the MNDO-CI charge popup.
  void apply_cartesian_deck(const core::CartesianDeck& deck);
  /// XYZ_To_Text into the text area, with its side effects.
  void write_cartesian_deck();
  /// The deck of the current mode into the text area: the Cartesian deck while Qxyz, else
  /// the Z-matrix deck.
  void write_deck_by_mode();

  /// Brings the text area up to date with the molecule (Gaussian, Cartesian or Z-matrix deck
  /// by mode). Text typed since the window last wrote or read it is read first; when it cannot
  /// be read it is left as typed.
  void update_text();
  /// While the deck is a Z-matrix, reads the text area back and rebuilds the Cartesian
  /// coordinates; a refused text ends Z-matrix mode with "Please run cleanup on this file".
  void scantext();

  using LineTool = std::function<core::DeckToolResult(core::Globals&, std::string_view)>;
  /// The course of every command that reorders or removes atom lines: the tool reads the text
  /// area's deck (typed edits count) and acts or refuses. Only when it acts: the undo copy,
  /// the window's per-atom marks carried to the new numbers, the result read back (the
  /// selection cleared when clear_after) and written anew. Its notes, then its message, are
  /// shown; the canvas is redrawn. Answers whether the tool acted.
  bool run_line_tool(const LineTool& tool, bool clear_after);

  // Menu commands; each answers false.
  bool Selectedtobottom_Action();
  bool SelectedToTop_Action();
  bool Htobottom_Action();
  bool optimized_to_bottom_Action();
  /// 0: Remove Selected; 1: Remove Unselected.
  bool selected_to_lallaland_Action(int64_t index);
  /// 0: Remove Dummy Atoms. Adding the reference dummy atoms (1) is not built yet.
  bool add_remove_dummy_atoms_Action(int64_t index);

 private:
  MainWindow& self();
};

}  // namespace vextal::app
