// The Convert menu's deck commands and the positioning options of the Draw/Define menu: each
// reads its controls, runs its pure command and lets the deck outcome do the rest.

#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "app/mainwindow_deck.h"
#include "core/deck_cleanup_convert.h"
#include "core/deck_cleanup_flags.h"
#include "core/deck_cleanup_slider.h"
#include "core/geometry_zmatrix.h"

namespace vextal::app {

// Shared course of the seven flag commands, which differ only in the FlagCommand they pass. The
// text, n1 and n2 are handed over as they stand on screen. The answer is true even when the
// outcome carries only messages.
bool MainWindowDeck::flag_command(core::FlagCommand command) {
  MainWindow& w = self();
  const std::string text = w.TextField().Text();
  apply_deck_outcome(core::optimisation_flags(globals(), w.state(), command, text,
                                              w.n1_input().Text(), w.n2_input().Text(),
                                              deck_writer_options()));
  return true;
}

bool MainWindowDeck::OptNone_Action() { return flag_command(core::FlagCommand::OptNone); }
bool MainWindowDeck::Convertall1_Action() { return flag_command(core::FlagCommand::Convertall1); }
bool MainWindowDeck::ConvertOptH_Action() { return flag_command(core::FlagCommand::ConvertOptH); }
bool MainWindowDeck::Optimize_selected_Action() {
  return flag_command(core::FlagCommand::Optimize_selected);
}
bool MainWindowDeck::ConvertOptn1n2_Action() {
  return flag_command(core::FlagCommand::ConvertOptn1n2);
}
bool MainWindowDeck::dont_opt_selected_Action() {
  return flag_command(core::FlagCommand::dont_opt_selected);
}
bool MainWindowDeck::dont_opt_n1_n2_Action() {
  return flag_command(core::FlagCommand::dont_opt_n1_n2);
}

// Passes an empty text because the deck to restore is not the one in the text area. An outcome
// marked as a whole deck read goes through load_deck_text, so unread typed text cannot block it.
bool MainWindowDeck::Revert_Action(int64_t) {
  MainWindow& w = self();
  apply_deck_outcome(core::Revert(globals(), w.state(), cleanup_input(0, {})));
  return false;
}

bool MainWindowDeck::Convertxyzin_Action() {
  MainWindow& w = self();
  const std::string text = w.TextField().Text();
  // The builder options are taken from the window now, so the check mark and the n1 and n2 fields
  // apply as they stand when the command is chosen.
  const core::ZmatOptions options = core::ZmatOptions::from_window(
      w.state(), w.internals_by_123ref().Checked(), w.n1_input().Text(), w.n2_input().Text());
  apply_deck_outcome(core::Convertxyzin(globals(), w.state(), text, options));
  return false;
}

bool MainWindowDeck::Convertinxyz_Action() {
  MainWindow& w = self();
  const std::string text = w.TextField().Text();
  apply_deck_outcome(core::Convertinxyz(globals(), w.state(), text, deck_writer_options()));
  return false;
}

bool MainWindowDeck::Cleanup_Action() {
  MainWindow& w = self();
  const std::string text = w.TextField().Text();
  const core::DeckOutcome out = core::Cleanup(globals(), w.state(), cleanup_input(0, text));
  // A pasted or typed deck that is read replaces the one before it, which Undo brings back.
  if (out.cleanup != core::CleanupKind::refused) take_text_as_read(text);
  apply_deck_outcome(out);
  return false;
}

bool MainWindowDeck::mirror_image_Action() {
  MainWindow& w = self();
  // Mode 1 re-parses only, so the slider, the n fields and the job panel are not reset as mode 0
  // would do. The text is left empty, so typed edits count only if they were read into the
  // molecule beforehand.
  apply_deck_outcome(core::mirror_image(globals(), w.state(), cleanup_input(1, {})));
  return false;
}

bool MainWindowDeck::Adjustsignificantdigits_Action() {
  // Works from the molecule alone; neither the text area nor a control is read here.
  apply_deck_outcome(core::Adjustsignificantdigits(globals()));
  return false;
}

bool MainWindowDeck::Adjustdihedral_Action() {
  MainWindow& w = self();
  const std::string text = w.TextField().Text();
  // The three n fields go over as raw text, so turning them into numbers and handling an empty one
  // is left to the core function.
  apply_deck_outcome(core::Adjustdihedral(globals(), w.state(), text, w.n1_input().Text(),
                                          w.n2_input().Text(), w.n3_input().Text()));
  return false;
}

bool MainWindowDeck::force_sequential_Action() {
  // Works on the window state and chksym, not on the deck text. The menu item's new caption comes
  // back in the outcome and is set by apply_deck_outcome.
  apply_deck_outcome(core::force_positioning(self().state(), core::PositioningOption::sequential,
                                             globals().chksym));
  return false;
}

bool MainWindowDeck::force_planar_Action() {
  // Same call as for sequential positioning with the other option, so both captions can be updated
  // from one outcome.
  apply_deck_outcome(
      core::force_positioning(self().state(), core::PositioningOption::planar, globals().chksym));
  return false;
}

}  // namespace vextal::app
