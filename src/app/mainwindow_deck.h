#pragma once
// The main window's deck text area: its events, the deck cleanup that reads the text into the
// molecule, and the Convert commands that rewrite the deck (optimisation flags, coordinate
// kinds, Revert, the multipurpose slider's deck roles) together with the two positioning
// options of the Z-matrix builder.
//
// The part keeps the text the window last wrote into the text area from the molecule, or had
// read from it (deck_record()): text typed since is never replaced unread. Every writer of the
// text area records what it writes, through put_deck_text() or deck_record().wrote().

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/deck_cartesian_write.h"
#include "core/deck_cleanup.h"
#include "core/deck_cleanup_flags.h"
#include "core/deck_cleanup_outcome.h"
#include "core/deck_cleanup_state.h"

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::app {

class MainWindow;

class MainWindowDeck {
 public:
  /// Draws the help chart that is switched on, else brings the deck up to date with the
  /// molecule (typed text read first, or left alone when it cannot be read) and redraws.
  void TextField_MouseEnter();
  /// Edit > Copy and Paste act on the selected atoms again.
  void TextField_LostFocus();
  /// Edit > Copy and Paste act on the text area's text.
  void TextField_GotFocus();
  /// Keeps the text the area opened with in Globals.originaltext; it counts as written.
  void TextField_Open();
  /// Any change of the text, typed or written by a command, marks the document as changed.
  void TextField_TextChange();

  /// Parses the text area's deck into the molecule (mode 0: a freshly loaded deck, which also
  /// resets the slider and the n fields and loads the keyword line into the job panel; any
  /// other mode re-parses only). A refused deck leaves the text and the molecule as they were.
  void cleanup_input_file(int64_t mode);
  /// The messages the cleanup would give when it refuses `text` as a deck; nullopt when it
  /// reads it. Runs on copies: the molecule, the window and the text area stay as they are.
  std::optional<std::vector<std::string>> deck_refusal(const std::string& text);

  /// Before a menu command, a canvas gesture or a rotation slider acts: text typed since the
  /// deck was last written or read is read into the molecule with the reader of the deck's
  /// kind, the deck it replaces going on the undo store, so the command works on what the user
  /// sees. Typed text that does not read stays: the command's rewrite of the deck is then
  /// refused (put_deck_text) and the molecule goes back to what it was here.
  void before_command();
  /// Takes the text area's text as read into the molecule: when it differs from the deck last
  /// written or read, that deck is pushed on the undo store first.
  void take_text_as_read(const std::string& text);

  /// The text area holds typed text that before_command could not read, and why.
  bool typed_text_unread() const { return m_unread != nullptr; }
  std::string typed_text_reason() const {
    return m_unread ? std::string(kTypedTextKept) + "\n\n" + m_unread->reason : std::string();
  }
  static constexpr const char* kTypedTextKept =
      "The text area holds changes that do not read as a deck, so the command was not carried "
      "out and the text is kept as typed. Mend it, or choose Convert > Update & CleanUp.";

  /// The text last written into the text area from the molecule, or read from it.
  core::DeckTextRecord& deck_record() { return m_record; }
  /// Puts a deck of the molecule into the text area and records it as written. While the text
  /// area holds typed text that did not read (see before_command), it is left alone instead:
  /// the molecule goes back to what it was and a message says why. Returns whether it wrote.
  bool put_deck_text(const std::string& text);
  /// Puts a deck read or restored as a whole (a reset to the saved deck, a text just read)
  /// into the text area and records it: never refused.
  void load_deck_text(const std::string& text);
  /// The program replaced the text area on its own (the defaults' directions page): typed
  /// text that did not read is gone from it, so no later rewrite waits on it.
  void forget_unread_text() { m_unread.reset(); }
  /// Carries out what a deck command asks of the window, in the order DeckOutcome gives.
  void apply_deck_outcome(const core::DeckOutcome& out);
  /// The Cartesian deck writer's window settings (the Gaussian-mode check mark).
  core::CartesianWriteOptions deck_writer_options();
  /// What the deck cleanup reads of this window, for `text` read with `mode`.
  core::CleanupInput cleanup_input(int64_t mode, const std::string& text);
  /// A report or any other text that is no deck (an SCF report, the Calculation Storage) in
  /// the text area: the deck it replaces goes on the undo store (a report over a report is no
  /// step), and neither the redraw timer nor the next command reads it as a deck.
  void show_report(const std::string& text);

  // Convert menu: optimisation flags. Each answers true.
  bool OptNone_Action();
  bool Convertall1_Action();
  bool ConvertOptH_Action();
  bool Optimize_selected_Action();
  bool ConvertOptn1n2_Action();
  bool dont_opt_selected_Action();
  bool dont_opt_n1_n2_Action();

  // Convert menu: coordinate kinds and the deck as loaded. Each answers false.
  /// Both Revert items (File and Convert) do the same.
  bool Revert_Action(int64_t index);
  bool Convertxyzin_Action();
  bool Convertinxyz_Action();
  bool Cleanup_Action();
  bool mirror_image_Action();
  bool Adjustsignificantdigits_Action();
  bool Adjustdihedral_Action();

  // Draw/Define menu: the positioning options of the next Z-matrix. Each answers false.
  bool force_sequential_Action();
  bool force_planar_Action();

 private:
  MainWindow& self();
  const MainWindow& self() const;
  bool flag_command(core::FlagCommand command);
  void apply_panel_change(const core::PanelChange& change);

  core::DeckTextRecord m_record;
  /// The typed text that did not read, why, and the molecule as it stood when it was found.
  struct UnreadText {
    std::string text, reason;
    std::shared_ptr<const core::Globals> molecule;
  };
  std::shared_ptr<UnreadText> m_unread;
};

}  // namespace vextal::app
