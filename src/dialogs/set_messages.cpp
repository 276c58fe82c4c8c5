/*
 * Fills two text fields from the window state that owns the messages and hands the edited result
 * back when the editor closes. The opening pointer g_building_for carries the owner into
 * Event_Open while the editor is being built; after that m_owner holds it. Each editing button
 * runs a MessageEdit through one function and back to the screen with show(). Hide flags go
 * straight into the owner on that path, but the texts wait in the fields until Event_Close.
 */
#include "dialogs/set_messages.h"

#include "core/main_window_state.h"
#include "dialogs/dialog_records.h"
#include "dialogs/window_record.h"

namespace vextal::dialogs {

namespace {

// The window the editor is being built for: its Open event reads that window's messages.
core::MainWindowState* g_building_for = nullptr;

// Exactly one of the top and bottom edges is locked: lock_top ties the field to the top, otherwise
// it is tied to the bottom.
ui::LayoutRecord text_area(int64_t left, int64_t top, int64_t tab, bool lock_top) {
  ui::LayoutRecord r = placed(left, top, 445, 80, tab);
  r.set("LockLeft", true).set("LockTop", lock_top).set("LockBottom", !lock_top);
  r.set("Multiline", true).set("Border", true).set("ScrollbarVertical", true);
  r.set("ScrollbarHorizontal", false).set("Styled", false).set("ReadOnly", false);
  r.set("LimitText", int64_t{0}).set("AcceptTabs", false).set("Alignment", int64_t{0});
  r.set("HideSelection", true).set("SpellChecking", true).set("UseFocusRing", true);
  r.set("TextColor", base::Color(0x000000)).set("BackColor", base::Color(0xFFFFFF));
  r.set("Format", "").set("Mask", "").set("Text", std::string());
  return r;
}

}  // namespace

set_messages& set_messages::instance() { return ui::implicit_instance<set_messages>(); }

void set_messages::edit_messages_of(core::MainWindowState& owner) {
  // Event_Open takes no argument, so the owner is passed through this pointer. It is set just
  // around instance() and then cleared, so that an editor built by any other route finds no owner
  // and loads nothing.
  g_building_for = &owner;
  set_messages& d = instance();
  g_building_for = nullptr;
  if (d.m_owner != &owner) {  // an editor left open for another window serves this one now
    // This must precede Event_Open, which looks at g_building_for only while m_owner is null, and
    // that pointer is already cleared here.
    d.m_owner = &owner;
    d.Event_Open();
  }
  d.ShowModal();
}

ui::Label& set_messages::StaticText1() const { return control<ui::Label>("StaticText1"); }
// Both text fields share one control name and are told apart by index, 1 or 2.
ui::TextArea& set_messages::message(int64_t index) const {
  return control<ui::TextArea>("message", index);
}
ui::Label& set_messages::StaticText2() const { return control<ui::Label>("StaticText2"); }
ui::Label& set_messages::StaticText3() const { return control<ui::Label>("StaticText3"); }
ui::PushButton& set_messages::delete_button(int64_t index) const {
  return control<ui::PushButton>("delete_button", index);
}
ui::PushButton& set_messages::flip_button() const { return control<ui::PushButton>("flip_button"); }
ui::PushButton& set_messages::done_button() const { return control<ui::PushButton>("done_button"); }
ui::PushButton& set_messages::revert_button() const {
  return control<ui::PushButton>("revert_button");
}

ui::LayoutRecord set_messages::layout() {
  return document_window("Add or Delete Messages", 553, 289, false);
}

void set_messages::createControls() { CreateControls0(); }

// A control must be added before its accessor is used to attach a handler. The numbers 0 to 9 run
// through the controls in the order they are added.
void set_messages::CreateControls0() {
  const std::string help = std::string("Message 1, if present, is printed at upper left.") +
                           '\r' + "Message 2, if present, is printed at lower left.  " + '\r' +
                           "You have the option of deleting, adding or flipping these messages. ";
  add<ui::Label>("StaticText1", label(4, 7, 634, 48, 0, help, 0, true));
  add<ui::TextArea>("message", text_area(93, 67, 1, true), 1);
  add<ui::Label>("StaticText2", label(4, 68, 84, 20, 2, "Message 1:", 2));
  add<ui::TextArea>("message", text_area(93, 171, 3, false), 2);
  add<ui::Label>("StaticText3", label(2, 168, 84, 20, 4, "Message 2:", 2));
  add<ui::PushButton>("delete_button", push_button(8, 264, 128, 5, "Delete Message 1"), 1);
  delete_button(1).onAction([this] { delete_button_Action(1); });
  add<ui::PushButton>("delete_button", push_button(142, 264, 133, 6, "Delete Message 2"), 2);
  delete_button(2).onAction([this] { delete_button_Action(2); });
  add<ui::PushButton>("flip_button", push_button(280, 264, 111, 7, "Flip Messages"));
  flip_button().onAction([this] { flip_button_Action(); });
  add<ui::PushButton>("done_button", push_button(476, 264, 62, 8, "Done"));
  done_button().onAction([this] { done_button_Action(); });
  add<ui::PushButton>("revert_button", push_button(396, 264, 76, 9, "Revert"));
  revert_button().onAction([this] { revert_button_Action(); });
}

// Reads the texts as they stand in the fields, including typing not yet stored in the owner.
// Without an owner the flags keep their defaults.
MessageEdit set_messages::current() const {
  MessageEdit e{{message(1).Text(), message(2).Text()}, {}};
  if (m_owner) e.flags = {m_owner->Qclearmessage[1], m_owner->Qclearmessage[2]};
  return e;
}

void set_messages::show(const MessageEdit& e) {
  message(1).setText(e.texts.one);
  message(2).setText(e.texts.two);
  if (!m_owner) return;
  m_owner->Qclearmessage[1] = e.flags.one;
  m_owner->Qclearmessage[2] = e.flags.two;
}

void set_messages::Event_Open() {
  if (!m_owner) m_owner = g_building_for;
  if (!m_owner) return;
  // The empty braces reset both of the owner's hide flags to their defaults on opening.
  show({{m_owner->important_message[1], m_owner->important_message[2]}, {}});
  // Copied from the fields after show() has filled them, so Revert restores what the controls held
  // on opening.
  sav[1] = message(1).Text();
  sav[2] = message(2).Text();
}

void set_messages::Event_Close() {
  if (!m_owner) return;
  const MessageEdit e = current();
  m_owner->important_message[1] = e.texts.one;
  m_owner->important_message[2] = e.texts.two;
  // The final texts have a say in the flags, so the values set by the buttons may change once more
  // here.
  const MessageFlags kept = flags_on_close(e.flags, e.texts);
  m_owner->Qclearmessage[1] = kept.one;
  m_owner->Qclearmessage[2] = kept.two;
}

void set_messages::delete_button_Action(int64_t index) { show(delete_message(current(), index)); }
void set_messages::flip_button_Action() { show(flip_messages(current())); }
// Starts from sav instead of current(), so anything typed since opening is dropped.
void set_messages::revert_button_Action() { show(revert_messages({sav[1], sav[2]})); }
// Closing writes the texts back; Done only closes.
void set_messages::done_button_Action() { Close(); }

}  // namespace vextal::dialogs
