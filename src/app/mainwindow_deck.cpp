/*
 * Moves text both ways between the deck text area and the molecule. The core functions parse or
 * write the deck and return a DeckOutcome, which apply_deck_outcome then carries out on the
 * window's controls. m_record separates text the window wrote from text typed since. When
 * before_command meets typed text that does not read, m_unread keeps that text with a copy of the
 * molecule, and put_deck_text uses the copy to roll back the command. So before_command has to run
 * before the command touches the molecule.
 */
#include "app/mainwindow_deck.h"

#include <array>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "core/deck_cleanup_slider.h"
#include "core/deck_cleanup_textarea.h"
#include "core/deck_read.h"
#include "core/deck_sync.h"
#include "base/convert.h"
#include "base/text.h"
#include "core/globals.h"
#include "ui/graphics.h"
#include "ui/picture.h"
#include "ui/services.h"

namespace vextal::app {

// The downcast needs no check because this class exists only as a base of MainWindow; an object of
// any other type here would be undefined behaviour.
MainWindow& MainWindowDeck::self() { return static_cast<MainWindow&>(*this); }
const MainWindow& MainWindowDeck::self() const { return static_cast<const MainWindow&>(*this); }

void MainWindowDeck::TextField_MouseEnter() {
  MainWindow& w = self();
  core::MouseEnterResult r =
      core::TextField_MouseEnter(globals(), w.state(), w.help_chart_marks(), w.TextField().Text(),
                                 m_record, deck_writer_options());
  // A help chart takes the whole event: the deck outcome is applied only when no chart is drawn.
  if (r.chart != core::HelpChart::none) {
    w.set_help_chart_marks(r.marks);
    w.draw_help_chart(r.chart);
    return;
  }
  apply_deck_outcome(r.deck);
}

void MainWindowDeck::TextField_LostFocus() { globals().Qcopy_from_textfield = false; }

void MainWindowDeck::TextField_GotFocus() { globals().Qcopy_from_textfield = true; }

void MainWindowDeck::TextField_Open() {
  // The Revert record belongs to the one molecule: a further window must not wipe it.
  bool further_window = false;
  // The list can hold this window and windows of other kinds, so both are filtered out. One main
  // window with a dialog open still counts as the first and sets originaltext.
  for (ui::Window* other : ui::window_list())
    if (other != &self() && dynamic_cast<MainWindow*>(other)) further_window = true;
  if (!further_window) globals().originaltext = self().TextField().Text();
  // The text the area opens with is the program's own, not typed.
  m_record.wrote(self().TextField().Text());
}

void MainWindowDeck::TextField_TextChange() { self().state().TextHasChanged = true; }

core::CartesianWriteOptions MainWindowDeck::deck_writer_options() {
  core::CartesianWriteOptions o;
  o.gaussian_mode = self().gaussian_mode().Checked();
  // Holds the window by reference, so the options must not outlive it. The Globals argument is
  // ignored, as the call works from the window.
  o.assign_charge_and_multiplicity = [&w = self()](core::Globals&) {
    assign_charge_and_multiplicity(w);
  };
  const core::GaussianDeckHooks hooks = self().gaussian_deck_hooks();
  o.gaussian_writer = hooks.XYZ_To_Gaussian;
  // The hook is copied into the lambda because hooks is a local that ends with this function.
  o.gaussian_reader = [read = hooks.Collect_Gaussian_XYZ](core::Globals& g, std::string_view text,
                                                          std::string& message) {
    const core::ReaderVerdict v = read(g, text);
    message = v.message;
    // A refusal with a reason gives the reason, a line break and the fixed text; without a reason,
    // the fixed text alone.
    if (!v.ok) message += (message.empty() ? "" : "\n") + std::string(core::kGaussianRefused);
    return v.ok;
  };
  return o;
}

core::CleanupInput MainWindowDeck::cleanup_input(int64_t mode, const std::string& text) {
  const MainWindow& w = self();
  core::CleanupInput in;
  in.mode = mode;
  in.text = text;
  in.gaussian_mode = w.gaussian_mode().Checked();
  in.method_row = w.MethodMenu().ListIndex();
  in.window_title = w.Title();
  in.first_three = w.internals_by_123ref().Checked();
  in.n1_text = w.n1_input().Text();
  in.n2_text = w.n2_input().Text();
  in.cartesian = deck_writer_options();
  in.gaussian = w.gaussian_deck_hooks();
  return in;
}

void MainWindowDeck::cleanup_input_file(int64_t mode) {
  MainWindow& w = self();
  const std::string text = w.TextField().Text();
  const core::DeckOutcome out =
      core::cleanup_input_file(globals(), w.state(), cleanup_input(mode, text));
  // Records the text as read before the outcome is applied. The other way round, the old text
  // would overwrite a deck the outcome had just rewritten. A refused text is not recorded and
  // still counts as typed.
  if (out.cleanup != core::CleanupKind::refused) load_deck_text(text);
  apply_deck_outcome(out);
}

std::optional<std::vector<std::string>> MainWindowDeck::deck_refusal(const std::string& text) {
  core::Globals probe = globals();
  core::MainWindowState state = self().state();
  const core::DeckOutcome out = core::cleanup_input_file(probe, state, cleanup_input(0, text));
  if (out.cleanup != core::CleanupKind::refused) return std::nullopt;
  return out.messages;
}

void MainWindowDeck::show_report(const std::string& text) {
  MainWindow& w = self();
  // The undo copy has to be taken while the text area still holds the deck.
  if (!m_record.showing_report(w.TextField().Text())) w.save_restore_undo_state(0);
  w.TextField().setText(text);
  m_record.showed_report(text);
  w.TextField().setScrollPosition(10000);
  w.TextField().Refresh(true);
  w.UpdateNow();
}

bool MainWindowDeck::put_deck_text(const std::string& text) {
  MainWindow& w = self();
  const std::string current = w.TextField().Text();
  // Refuses only while the area still shows the very text that failed to read. If it has been
  // edited since, m_unread no longer matches and the write goes ahead, so before_command must run
  // again first.
  if (m_unread && m_unread->text == current && m_record.typed_since(current)) {
    // Puts back the whole Globals, undoing what the command did since the copy was made. m_unread
    // stays set, so a further rewrite over the same text is refused too.
    globals() = *m_unread->molecule;
    ui::MsgBox(std::string(kTypedTextKept) + "\n\n" + m_unread->reason);
    return false;
  }
  load_deck_text(text);
  return true;
}

void MainWindowDeck::load_deck_text(const std::string& text) {
  m_unread.reset();
  // Recorded first: the text change event may look at the record.
  m_record.wrote(text);
  self().TextField().setText(text);
}

void MainWindowDeck::take_text_as_read(const std::string& text) {
  // The push comes before wrote(), which replaces last_written. The dereference relies on
  // typed_since being true only when a text was recorded.
  if (m_record.typed_since(text)) self().push_undo_copy(*m_record.last_written);
  m_record.wrote(text);
  m_unread.reset();
}

void MainWindowDeck::before_command() {
  MainWindow& w = self();
  const std::string current = w.TextField().Text();
  if (!m_record.typed_since(current)) return;
  // The same unread text as before: the molecule kept then is still the one to go back to.
  if (m_unread && m_unread->text == current) return;
  core::Globals& g = globals();
  const core::UpdateTextResult r =
      core::read_typed_text(g, core::deck_kind_for(g, w.gaussian_mode().Checked()), current,
                            deck_writer_options().gaussian_reader);
  if (r.read_typed_text) {
    if (r.typed_read.show_charge_total) {
      w.statictexthof().setText(core::kChargeCaption);
      w.hof().setText(r.typed_read.charge_total);
    }
    take_text_as_read(current);
    return;
  }
  auto unread = std::make_shared<UnreadText>();
  unread->text = current;
  unread->reason = r.message;
  // A full copy, not a reference, since the command goes on to change g.
  unread->molecule = std::make_shared<const core::Globals>(g);
  m_unread = std::move(unread);
}

void MainWindowDeck::apply_panel_change(const core::PanelChange& change) {
  MainWindow& w = self();
  using C = core::PanelControl;
  // An extra row is chosen by its text rather than by a row number, so it must be caught before
  // the switch.
  if (change.extra_row && change.control == C::HamiltonianMenu)
    return w.select_extra_hamiltonian(change.text);
  switch (change.control) {
    case C::MethodMenu:
      return w.MethodMenu().setListIndex(change.row);
    case C::HamiltonianMenu:
      return w.HamiltonianMenu().setListIndex(change.row);
    case C::SystemMenu:
      return w.SystemMenu().setListIndex(change.row);
    case C::OptionMenu1:
      return w.OptionMenu1().setListIndex(change.row);
    case C::OptionMenu2:
      return w.OptionMenu2().setListIndex(change.row);
    case C::EditField1:
      return w.EditField1().setText(change.text);
    case C::EditField2:
      return w.EditField2().setText(change.text);
    case C::EditField3:
      return w.EditField3().setText(change.text);
    case C::EditField4:
      return w.EditField4().setText(change.text);
  }
}

void MainWindowDeck::apply_deck_outcome(const core::DeckOutcome& out) {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  if (out.push_undo) w.save_restore_undo_state(0);

  if (out.slider) {
    // Qbelay stays up for the whole group of slider writes and ends false, whatever it was before.
    // The maximum goes first to make room for the value: going from a maximum of 2 to 5 with value
    // 4, the 4 would lie outside the old range.
    const core::SliderChange& c = *out.slider;
    if (c.belay) s.Qbelay = true;
    if (c.maximum) w.sym_slider().setMaximum(*c.maximum);
    if (c.caption) w.StaticText3().setText(*c.caption);
    if (c.box) w.SymLevel().setText(*c.box);
    if (c.value) w.sym_slider().setValue(*c.value);
    if (c.belay) s.Qbelay = false;
  }

  if (out.n_fields) {
    const core::Globals& g = globals();
    // While the ONIOM form is on, n1 and n2 hold the layer charges the route is built from.
    const bool oniom = g.Qoniom && w.gaussian_mode().Checked() &&
                       base::find_nocase(g.Gaussian_job_line, "oniom") != std::string::npos;
    // With ONIOM on, the first two outcome fields are passed over: for fields 1, 2, 3 and layer
    // charges -1 (high) and 0 (low), n1 gets -1, n2 gets 0 and n3 gets 3.
    w.n1_input().setText(oniom ? base::str(g.oniom_high_charge) : (*out.n_fields)[0]);
    w.n2_input().setText(oniom ? base::str(g.oniom_low_charge) : (*out.n_fields)[1]);
    w.n3_input().setText((*out.n_fields)[2]);
  }

  if (out.text) {
    // A deck the cleanup has just read from a whole text (Update & CleanUp, Revert) replaces
    // the text area's; any other deck is a rewrite, which typed text that did not read stops.
    const bool read_whole = out.cleanup == core::CleanupKind::zmatrix ||
                            out.cleanup == core::CleanupKind::cartesian ||
                            out.cleanup == core::CleanupKind::gaussian;
    if (out.text_matches_molecule && read_whole) {
      load_deck_text(*out.text);
    } else if (out.text_matches_molecule) {
      put_deck_text(*out.text);
    } else {
      // Text that does not match the molecule goes in without being recorded, so it is not taken
      // for a deck already read.
      w.TextField().setText(*out.text);
    }
    if (out.redraw_text_now) w.TextField().Refresh(true);
  }

  for (const core::PanelChange& change : out.panel) apply_panel_change(change);

  // Runs after the panel changes, so its charge field and charge popup row win over theirs.
  if (out.cartesian) w.apply_cartesian_deck(*out.cartesian);

  if (out.read.show_charge_total) {
    w.statictexthof().setText(core::kChargeCaption);
    w.hof().setText(out.read.charge_total);
  }
  // Has to follow apply_cartesian_deck, which looks for "Charge=" in StaticText15 before these
  // captions replace it.
  if (out.read.compare_mode_on) {
    w.high_resolution().setChecked(true);
    w.ribbon_mode().setText(core::kRibbonCaption);
    w.ribbon_mode().setChecked(false);
    ui::Label* labels[] = {&w.StaticText13(), &w.StaticText14(), &w.StaticText15(),
                           &w.StaticText16()};
    for (size_t i = 0; i < 4; ++i) labels[i]->setText(core::kCompareCaptions[i]);
  }

  // Two messages A and B make one box with a blank line between them when the deck is refused, and
  // two boxes in turn otherwise.
  if (out.cleanup == core::CleanupKind::refused && !out.messages.empty()) {
    // A refused deck is one box: the reason first, the readers' own notes under it.
    std::string box;
    for (const std::string& m : out.messages) box += (box.empty() ? "" : "\n\n") + m;
    ui::MsgBox(box);
  } else {
    for (const std::string& m : out.messages) ui::MsgBox(m);
  }

  // The pure command has already ended picking by mouse; this also does the menu item.
  if (out.end_renumber_mode) w.end_renumber_mode();
  if (out.force_sequential_caption) w.force_sequential().setText(*out.force_sequential_caption);
  if (out.force_planar_caption) w.force_planar().setText(*out.force_planar_caption);
  if (out.protein_display_mode_caption)
    w.protein_display_mode().setText(*out.protein_display_mode_caption);

  if (out.run_enabling_pass) Menu().runEnablingPass();
  // The route just read stays until the job panel is changed.
  if (out.cleanup == core::CleanupKind::gaussian) w.keep_deck_route(true);
  if (out.update_command_line) w.update_command_line();
  // Drawing comes last, when the controls and state are settled. The two flags are independent, so
  // both redraws can run.
  if (out.redraw_everything) w.redraw_everything();
  if (out.redraw) w.drawmolfancy();
}

}  // namespace vextal::app
