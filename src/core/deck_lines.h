#pragma once
// The atom-line tools of a Cartesian deck: moving the lines of chosen atoms to the bottom or
// the top, and removing them. Each reads the given deck into the molecule first (so text typed
// since the deck was written is what they act on), reorders or removes the atoms in the
// molecule's arrays, and returns the deck written anew from them. The atoms are judged by what
// they are, never by the position of their line in the text.
//
// The caller puts `text` into the text area in every case (it is the input itself when the
// tool refused), shows `message` when it is not empty, and reads the text back as before.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vextal::core {

struct Globals;

struct DeckToolResult {
  std::string text;
  /// The tool did not act: text is the input as given and the molecule's atoms are as the
  /// input deck has them (remove_dummies and HtoBot still clear the selection).
  bool refused = false;
  /// Message box text; empty for none.
  std::string message;
  /// When the tool acted: the old numbers of atoms 1, 2, ... in their new order (atoms left
  /// out were removed), so the window can carry its own per-atom marks along.
  std::vector<int64_t> order;
  /// Message boxes shown before `message`, in order; they never stop the tool.
  std::vector<std::string> notes;
};

/// What a marking tool makes of the molecule it was handed (read from the deck): the atoms
/// to move (indexed by atom number, slot 0 unused), the Cartesian flags the moved and the
/// other atoms receive, or a refusal that leaves the molecule as read.
struct LineMarks {
  std::vector<bool> chosen;
  int64_t chosen_flag = 0;
  int64_t other_flag = 0;
  std::string refusal;
  std::vector<std::string> notes;
};
using LineMarker = std::function<LineMarks(const Globals&)>;

/// move_marked: reads the deck as the tools below do, asks `mark` which atoms move, and only
/// when it answers without refusal and with at least one atom ("no atoms were selected, and
/// no action was taken" otherwise) sets every atom's three flags and moves the chosen atoms
/// to the top (or bottom), both groups in their old order. The selection ends cleared.
DeckToolResult move_marked(Globals& g, std::string_view text, const LineMarker& mark, bool to_top);

/// SelToBot: the selected atoms go after the others, both in their old order; they stay
/// selected under their new numbers and Qselected becomes true. With nothing selected it
/// refuses with "no atoms were selected, and no action was taken", except in creation mode,
/// where it writes the deck unchanged in order and says nothing.
DeckToolResult SelToBot(Globals& g, std::string_view text, bool creation_mode);
/// SelToTop: the selected atoms go first; otherwise as SelToBot, but it refuses with nothing
/// selected also in creation mode.
DeckToolResult SelToTop(Globals& g, std::string_view text);
/// HtoBot: the hydrogens ("H", any case; not "D" or "He") go last. The selection ends cleared
/// and Qselected false; without hydrogens it says "no atoms were selected, and no action was
/// taken" (not in creation mode).
DeckToolResult HtoBot(Globals& g, std::string_view text, bool creation_mode);
/// opttobot: the atoms with any non-zero Cartesian flag (-1 counts) go last; the selection
/// follows its atoms and Qselected becomes false. Without such atoms: "no atoms were marked for
/// optimization, and no action was taken" (not in creation mode).
DeckToolResult opttobot(Globals& g, std::string_view text, bool creation_mode);

/// remove_selected: drops the selected atoms. The text is read with every line end taken as
/// native_eol, which becomes Globals::rtrn and ends every line of the result. Afterwards no
/// atom is selected and Qselected is false. With nothing selected: "no atoms were selected,
/// and no action was taken" (in creation mode it goes on, removing nothing).
DeckToolResult remove_selected(Globals& g, std::string_view text, bool creation_mode,
                               std::string_view native_eol);
/// remove_unselected: keeps only the selected atoms; with every atom selected: "all atoms were
/// selected, so none were removed" (in creation mode it goes on, removing nothing).
DeckToolResult remove_unselected(Globals& g, std::string_view text, bool creation_mode);
/// remove_dummies: drops the dummy atoms ("X" or "XX", any case; not "Xe"). The selection is
/// cleared whether or not there is one; without dummies the text comes back as given, with no
/// message.
DeckToolResult remove_dummies(Globals& g, std::string_view text);

}  // namespace vextal::core
