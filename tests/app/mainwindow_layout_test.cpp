// The main window's frame and controls as built: every control at its place with its font,
// locks and visibility, the creation and tab order, the opened state, and the panel following
// the text area on resize.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/lifecycle_defaults.h"
#include "app/mainwindow.h"
#include "app/menu_bar.h"
#include "mainwindow_support.h"
#include "ui/controls.h"
#include "ui/picture.h"

namespace vextal::app {
namespace {

using test::TestWindow;

// Checks the main window as built, as opened and after a resize. The table of places is compared
// with the live controls, and the records that make the controls are checked for order and then
// matched one by one with what the window holds. The tests build their windows through TestWindow,
// which empties the process's one molecule beforehand and closes the window at the end. The menu
// bar is shared between windows while the controls are not. The last test leans on the sizes the
// earlier ones pin down, since its expected numbers are offsets from the built 729 by 579 frame.
struct Placed {
  const char* name;
  // Name and index together are the lookup key: the five imagewellset entries share one name and
  // differ only here, from 0 to 4.
  int64_t index;
  int64_t left, top, width, height;
  // Compared as a whole string, so the letters must stand in the order locks_of writes them; "BL"
  // would fail where "LB" is meant. An empty string means no lock at all.
  const char* locks;  // of L, T, R, B
  // This is also a claim about the class: a null font demands that the control is not a
  // TextControl, and any other value demands that it is one.
  const char* font;   // nullptr: a control without text
  // Read only when a font is named; the zeros beside a null font are never compared.
  float size;
  bool visible;  // once the window has opened
};

constexpr int64_t kNo = ui::kNoIndex;

// The window as it stands after opening (the palette has moved to its place over the panel).
const Placed kPlaced[] = {
    {"MethodMenu", kNo, 73, 171, 94, 20, "LT", "System", 12, true},
    {"HamiltonianMenu", kNo, 52, 192, 115, 20, "LT", "System", 12, true},
    {"SystemMenu", kNo, 52, 213, 115, 20, "LT", "System", 12, true},
    {"OptionMenu1", kNo, 6, 235, 161, 20, "LT", "System", 12, true},
    {"OptionMenu2", kNo, 6, 257, 160, 20, "LT", "System", 12, true},
    {"rotate_button", kNo, 16, 122, 63, 20, "", "System", 12, true},
    {"select_button", kNo, 16, 144, 83, 20, "", "System", 12, true},
    {"StaticText1", kNo, 5, 7, 23, 16, "LT", "System", 12, true},
    {"n1_input", kNo, 26, 4, 32, 20, "LT", "System", 12, true},
    {"StaticText2", kNo, 58, 7, 21, 16, "LT", "System", 12, true},
    {"n2_input", kNo, 82, 4, 32, 20, "LT", "System", 12, true},
    {"sym_slider", kNo, 5, 29, 160, 12, "LT", nullptr, 0, true},
    {"StaticText3", kNo, 2, 47, 125, 14, "", "System", 12, true},
    {"SymLevel", kNo, 130, 45, 40, 20, "", "System", 12, true},
    {"xrot", kNo, 43, 68, 127, 12, "", nullptr, 0, true},
    {"StaticText4", kNo, 5, 68, 36, 16, "", "System", 12, true},
    {"StaticText5", kNo, 6, 86, 36, 16, "", "System", 12, true},
    {"yrot", kNo, 43, 86, 127, 12, "", nullptr, 0, true},
    {"StaticText6", kNo, 6, 104, 36, 16, "", "System", 12, true},
    {"zrot", kNo, 43, 105, 127, 12, "", nullptr, 0, true},
    {"StaticText7", kNo, 115, 7, 21, 16, "LT", "System", 12, true},
    {"n3_input", kNo, 137, 4, 32, 20, "LT", "System", 12, true},
    {"Cycle", kNo, 7, 399, 28, 22, "", "System", 12, true},
    {"Gradient", kNo, 38, 399, 51, 22, "", "System", 12, true},
    {"hof", kNo, 93, 399, 77, 22, "", "System", 12, true},
    {"StaticText8", kNo, 6, 385, 28, 16, "", "Geneva", 10, true},
    {"StaticText9", kNo, 38, 385, 51, 16, "", "Geneva", 10, true},
    {"statictexthof", kNo, 94, 385, 76, 16, "", "Geneva", 10, true},
    {"ProgressBar1", kNo, 6, 368, 163, 12, "", nullptr, 0, true},
    {"StaticText10", kNo, 7, 172, 60, 19, "", "System", 12, true},
    {"StaticText11", kNo, 7, 193, 82, 19, "", "System", 12, true},
    {"StaticText12", kNo, 7, 214, 51, 19, "", "System", 12, true},
    {"StaticText13", kNo, 5, 282, 101, 19, "", "System", 12, true},
    {"EditField1", kNo, 110, 280, 59, 22, "", "System", 12, true},
    {"StaticText14", kNo, 5, 303, 101, 19, "", "System", 12, true},
    {"EditField2", kNo, 110, 301, 59, 22, "", "System", 12, true},
    {"StaticText15", kNo, 5, 324, 101, 19, "", "System", 12, true},
    {"EditField3", kNo, 110, 322, 59, 22, "", "System", 12, true},
    {"StaticText16", kNo, 5, 345, 101, 19, "", "System", 12, true},
    {"EditField4", kNo, 110, 343, 59, 22, "", "System", 12, true},
    {"clear_exclusions", kNo, 8, 368, 159, 17, "", "System", 12, false},
    {"TextField", kNo, 6, 454, 705, 122, "LRB", "Monaco", 10, true},
    {"Canvas1", kNo, 176, 2, 550, 450, "LTRB", nullptr, 0, true},
    {"imagewellset", 0, 5, 421, 32, 32, "", nullptr, 0, true},
    {"imagewellset", 1, 38, 421, 32, 32, "", nullptr, 0, true},
    {"imagewellset", 2, 72, 421, 32, 32, "", nullptr, 0, true},
    {"imagewellset", 3, 105, 421, 32, 32, "", nullptr, 0, true},
    {"imagewellset", 4, 139, 421, 32, 32, "", nullptr, 0, true},
    {"creation_canvas", kNo, 1, 185, 170, 240, "LT", nullptr, 0, false},
    {"resetrot", kNo, 103, 122, 55, 12, "", "System", 12, true},
    {"reset_selected_button", kNo, 103, 146, 55, 12, "", "System", 12, true},
    {"GroupBox1", kNo, 10, 121, 156, 46, "", "System", 12, true},
};

// Appends the letters in the fixed order L, T, R, B, so a control locked on every side but the top
// gives "LRB", as the text area does, and one without locks gives "".
std::string locks_of(const ui::Control& c) {
  std::string s;
  if (c.LockLeft()) s += 'L';
  if (c.LockTop()) s += 'T';
  if (c.LockRight()) s += 'R';
  if (c.LockBottom()) s += 'B';
  return s;
}

// Walks the table rather than the window: each row is looked up by name and index, then its
// properties are compared. The count taken first covers the other direction.
TEST(MainWindowLayout, EveryControlStandsAtItsPlaceWithItsFontLocksAndVisibility) {
  TestWindow w;
  int64_t widgets = 0;
  // Adds 1 for each control that is not a timer, since timers have no place, font or locks to list
  // in the table.
  for (const auto& c : w->controls()) widgets += c->kind() != ui::ControlKind::Timer;
  // Catches a control added to the window without a row here, which the loop below would not
  // notice because it visits only the rows. A new control therefore needs a new row.
  EXPECT_EQ(widgets, static_cast<int64_t>(std::size(kPlaced)));
  for (const Placed& p : kPlaced) {
    SCOPED_TRACE(std::string(p.name) + (p.index == kNo ? "" : std::to_string(p.index)));
    ui::Control* c = w->findControl(p.name, p.index);
    // A fatal check, because the lines below dereference the pointer; one missing control ends the
    // whole test, not just this row.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Index(), p.index);
    EXPECT_EQ(c->Left(), p.left);
    EXPECT_EQ(c->Top(), p.top);
    EXPECT_EQ(c->Width(), p.width);
    EXPECT_EQ(c->Height(), p.height);
    EXPECT_EQ(locks_of(*c), p.locks);
    EXPECT_EQ(c->Visible(), p.visible);
    EXPECT_TRUE(c->Enabled());
    // The cast gives null for a control that is not a TextControl, and the next check requires
    // that to agree with the table in both directions.
    auto* text = dynamic_cast<ui::TextControl*>(c);
    ASSERT_EQ(text != nullptr, p.font != nullptr);
    if (text) {
      EXPECT_EQ(text->TextFont(), p.font);
      EXPECT_EQ(text->TextSize(), p.size);
      // One check for three styles: it fails if even one of them is set.
      EXPECT_FALSE(text->Bold() || text->Italic() || text->Underline());
    }
  }
}

// Joins the two record sets in order, checks their numbering, and then expects a real window to
// hold its controls in exactly that sequence, timers included.
TEST(MainWindowLayout, ControlsAreMadeInTabOrderWithTheTimersAmongThem) {
  // The focus order is the order of making; the records number it 0..51 without a gap.
  std::vector<const ControlRow*> rows;
  // Only pointers are kept, so both functions must hand back lists that outlive these loops.
  for (const ControlRow& r : first_control_set()) rows.push_back(&r);
  for (const ControlRow& r : second_control_set()) rows.push_back(&r);
  int64_t tab = 0;
  std::vector<std::string> timers;
  for (const ControlRow* r : rows) {
    // A timer leaves the loop before the counter moves, so the tab numbers run on across it: the
    // controls before and after a timer have consecutive numbers.
    if (r->kind == ui::ControlKind::Timer) {
      EXPECT_FALSE(r->record.has("TabIndex")) << r->name;
      EXPECT_EQ(r->record.entries().size(), 2u) << r->name;  // Mode, Period
      timers.push_back(r->name);
      continue;
    }
    // The default of -1 can never equal the counter, which starts at 0, so a record without a
    // TabIndex fails too. The counter advances even on a failure, so a gap in the records shows up
    // in every later row as well.
    EXPECT_EQ(r->record.getInt("TabIndex", -1), tab++) << r->name;
  }
  // The counter ends one past the last number, 51, and so equals the number of rows in kPlaced.
  EXPECT_EQ(tab, 52);
  // Pins where the first set ends. With 52 numbered controls and 6 timers there are 58 records,
  // which leaves 28 for the second set.
  EXPECT_EQ(first_control_set().size(), 30u);
  EXPECT_EQ(timers,
            (std::vector<std::string>{"updatemopac", "Timer1", "gaussian_timer",
                                      "new_gaussian_timer", "keydown_timer", "redraw_timer"}));

  TestWindow w;
  // Fatal because the loop below indexes the window's controls with the length of the records.
  ASSERT_EQ(w->controls().size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(w->controls()[i]->Name(), rows[i]->name);
    EXPECT_EQ(w->controls()[i]->Index(), rows[i]->index);
  }
}

// Opens two windows at once to tell apart what is shared, the menu bar, from what each window
// owns, its controls.
TEST(MainWindowLayout, WindowRecordAndSharedMenuBar) {
  TestWindow w;
  TestWindow second;
  EXPECT_EQ(w->Title(), "Vextal");
  EXPECT_EQ(w->Width(), 729);
  EXPECT_EQ(w->Height(), 579);
  EXPECT_EQ(w->MinWidth(), 301);
  EXPECT_EQ(w->MinHeight(), 64);
  EXPECT_EQ(w->MaxWidth(), 32000);
  EXPECT_EQ(w->MaxHeight(), 32000);
  EXPECT_TRUE(w->Resizeable());
  // Compares addresses: the window must show the one shared bar, not an equal copy.
  EXPECT_EQ(w->menuBar(), &Menu());
  EXPECT_EQ(second->menuBar(), w->menuBar());
  // Two windows, two sets of controls.
  EXPECT_NE(&w->Canvas1(), &second->Canvas1());
  // 10 lies below both minimums, and the window is expected to take the nearest allowed size, 301
  // by 64, instead of keeping its old one.
  w->setWidth(10);
  w->setHeight(10);
  EXPECT_EQ(w->Width(), 301);
  EXPECT_EQ(w->Height(), 64);
}

TEST(MainWindowLayout, OpenedStateOfTheControls) {
  TestWindow w;
  // The document defaults choose MOPAC, whose panel ends on PM3 and the ground state.
  const struct {
    ui::PopupMenu& p;
    // Rows count from 0: MethodMenu has 3 rows and its last is RowText(2). OptionMenu1 is the one
    // popup here that does not open on its first row.
    int64_t row, rows;
  } popups[] = {{w->MethodMenu(), 0, 3},
                {w->HamiltonianMenu(), 0, 4},
                {w->SystemMenu(), 0, 6},
                {w->OptionMenu1(), 1, 3},
                {w->OptionMenu2(), 0, 14}};
  for (const auto& c : popups) {
    EXPECT_EQ(c.p.ListIndex(), c.row);
    EXPECT_EQ(c.p.RowCount(), c.rows);
  }
  EXPECT_EQ(w->MethodMenu().RowText(2), "Gaussian");
  EXPECT_EQ(w->HamiltonianMenu().Text(), "PM3");
  EXPECT_TRUE(w->rotate_button().Value());  // Rotate chosen by the document defaults
  EXPECT_FALSE(w->select_button().Value());
  EXPECT_EQ(w->rotate_button().Caption(), "Rotate");
  // The Open handlers have run: n2 counts the empty text area's lines, SymLevel the slider + 1.
  EXPECT_EQ(w->n1_input().Text(), "1");
  EXPECT_EQ(w->n2_input().Text(), "1");
  EXPECT_EQ(w->n3_input().Text(), "3");
  EXPECT_EQ(w->SymLevel().Text(), "401");
  const struct {
    ui::Slider& s;
    // The rotation sliders open in the middle of their range, while sym_slider opens at its
    // maximum of 400, which is why SymLevel reads 401.
    int64_t min, max, value, page;
  } sliders[] = {{w->sym_slider(), 0, 400, 400, 4},
                 {w->xrot(), -180, 180, 0, 1},
                 {w->yrot(), -180, 180, 0, 1},
                 {w->zrot(), -180, 180, 0, 1}};
  for (const auto& s : sliders) {
    EXPECT_EQ(s.s.Minimum(), s.min);
    EXPECT_EQ(s.s.Maximum(), s.max);
    EXPECT_EQ(s.s.Value(), s.value);
    EXPECT_EQ(s.s.PageStep(), s.page);
    EXPECT_EQ(s.s.LineStep(), 1);
    EXPECT_TRUE(s.s.LiveScroll());
  }
  EXPECT_EQ(w->ProgressBar1().Value(), 0);
  EXPECT_EQ(w->ProgressBar1().Maximum(), 100);
  const std::pair<ui::Label&, const char*> captions[] = {{w->StaticText1(), "n1:"},
                                                         {w->StaticText3(), "significant digits:"},
                                                         {w->StaticText4(), "Xrot:"},
                                                         {w->StaticText6(), "Zrot:"},
                                                         {w->StaticText10(), "Program:"},
                                                         {w->StaticText11(), "Ham:"},
                                                         {w->StaticText12(), "Sys:"},
                                                         {w->StaticText13(), "Gradient norm:"},
                                                         {w->StaticText14(), "Max Time(s):"},
                                                         {w->StaticText15(), "Charge ="},
                                                         {w->StaticText16(), "Other options:"},
                                                         {w->statictexthof(), "HOF (kcal/mol)"}};
  for (const auto& [label, text] : captions) EXPECT_EQ(label.Text(), text);
  EXPECT_EQ(w->StaticText1().TextAlign(), 0);
  EXPECT_EQ(w->StaticText2().TextAlign(), 2);
  EXPECT_EQ(w->StaticText8().TextAlign(), 1);
  EXPECT_EQ(w->StaticText13().TextAlign(), 2);
  EXPECT_EQ(w->resetrot().Caption(), "Reset");
  EXPECT_EQ(w->clear_exclusions().Caption(), "Clear Exclusions");
  EXPECT_EQ(w->GroupBox1().Caption(), "");
  EXPECT_TRUE(w->Canvas1().AcceptFocus());
  EXPECT_FALSE(w->creation_canvas().AcceptFocus());
  EXPECT_EQ(w->Canvas1().Backdrop(), nullptr);
  // Fatal because the picture is dereferenced next. Its 170 by 240 equals the size of
  // creation_canvas in kPlaced, so the palette fills the canvas exactly.
  ASSERT_NE(w->creation_canvas().Backdrop(), nullptr);
  EXPECT_EQ(w->creation_canvas().Backdrop()->Width(), 170);
  EXPECT_EQ(w->creation_canvas().Backdrop()->Height(), 240);
  EXPECT_EQ(w->TextField().Text(), directions_page("\n"));
  // Filling the text area with the directions must not count as an edit; this flag is what brings
  // up the save question on closing.
  EXPECT_FALSE(w->state().TextHasChanged);
}

// Only redraw_timer stands in mode 2 after opening; the other five rest in mode 0 with their
// periods already set. The resize test relies on Timer1 starting from 0.
TEST(MainWindowLayout, TimersAfterOpening) {
  TestWindow w;
  const struct {
    ui::Timer& t;
    int64_t mode, period;
  } timers[] = {{w->Timer1(), 0, 100},         {w->new_gaussian_timer(), 0, 10000},
                {w->redraw_timer(), 2, 1000},  {w->gaussian_timer(), 0, 10000},
                {w->keydown_timer(), 0, 1000}, {w->updatemopac(), 0, 1000}};
  for (const auto& t : timers) {
    SCOPED_TRACE(t.t.Name());
    EXPECT_EQ(t.t.Mode(), t.mode);
    EXPECT_EQ(t.t.Period(), t.period);
  }
  EXPECT_EQ(w->state().irefresh, 0);
}

TEST(MainWindowLayout, AccessorsCheckTheClass) {
  TestWindow w;
  // A control of this name exists, as kPlaced shows, so the exception comes from the class asked
  // for and not from a failed lookup.
  EXPECT_THROW(w->control<ui::TextField>("TextField"), base::TypeMismatchException);
  // The valid indexes are 0 to 4, so 5 is the first one past the end; it throws instead of
  // returning a null reference.
  EXPECT_THROW(w->imagewellset(5), base::NilObjectException);
  std::set<const ui::ImageWell*> wells;
  for (int64_t i = 0; i < 5; ++i) {
    EXPECT_EQ(w->imagewellset(i).Index(), i);
    // The template argument is the class imagewellset, while the call on the window is the
    // accessor of the same name. The cast proves that each element is of that class and not a
    // plain ImageWell.
    EXPECT_NE(dynamic_cast<const imagewellset*>(&w->imagewellset(i)), nullptr);
    // Collects addresses, so an accessor that returned the same well for two indexes would leave
    // fewer than five.
    wells.insert(&w->imagewellset(i));
  }
  EXPECT_EQ(wells.size(), 5u);
}

TEST(MainWindowLayout, AFailedStepKeepsTheControlsBeforeItAndMakesNoneAfter) {
  TestWindow w;
  std::vector<ControlRow> rows;
  rows.push_back({"Extra1", ui::ControlKind::Label, ui::kNoIndex, {{"Text", "one"}}, nullptr, {}});
  // The opened window already has a TextField without an index. This is the row that stops the
  // run, with one good row before it and one after.
  rows.push_back({"TextField", ui::ControlKind::Label, ui::kNoIndex, {}, nullptr, {}});
  rows.push_back({"Extra2", ui::ControlKind::Label, ui::kNoIndex, {}, nullptr, {}});
  // Nothing is rolled back: Extra1 stays in the window although the call threw, and Extra2 is
  // never reached.
  EXPECT_THROW(create_controls(*w, rows), base::Exception);
  EXPECT_NE(w->findControl("Extra1"), nullptr);
  EXPECT_EQ(w->findControl("Extra2"), nullptr);
  // A binding to an event the control's class does not raise is refused.
  std::vector<ControlRow> bad;
  // A fresh list with an unused name, so that the only thing left to object to is the binding.
  bad.push_back({"Extra3",
                 ui::ControlKind::Label,
                 ui::kNoIndex,
                 {},
                 nullptr,
                 {VEXTAL_ON(MethodMenu, Change)}});
  EXPECT_THROW(create_controls(*w, bad), base::Exception);
}

// The panel follows the text area's top; the canvas keeps its locks until a molecule is shown.
TEST(MainWindowLayout, ResizeMovesThePanelWithTheTextArea) {
  TestWindow w;
  w->setHeight(579 + 46);  // text area top 500
  EXPECT_EQ(w->TextField().Top(), 500);
  // The text area is locked at the bottom but not at the top, so it moves and keeps its height.
  // The gap below stays 3: 579 - 454 - 122 before, 625 - 500 - 122 now.
  EXPECT_EQ(w->TextField().Height(), 122);
  // The panel is placed anew from the text area's top, not shifted by the 46 the window grew. A
  // plain shift would give 185 + 46 = 231, but the palette lands at 222, which is 278 above the
  // text area.
  EXPECT_EQ(w->creation_canvas().Top(), 222);
  EXPECT_EQ(w->StaticText11().Top(), 212);
  EXPECT_EQ(w->EditField4().Top(), 377);
  EXPECT_EQ(w->imagewellset(3).Top(), 463);
  // The layout sets sizes as well as tops: the box was built 46 high.
  EXPECT_EQ(w->GroupBox1().Height(), 50);
  EXPECT_EQ(w->n1_input().Top(), 4);  // the atom-number row stays
  EXPECT_EQ(w->Canvas1().Height(), 450 + 46);
  EXPECT_EQ(w->Timer1().Mode(), 0);

  // Both sizes are counted from the built frame, not from the previous step, so the top is 454 +
  // 100 = 554 and the width 705 + 50 = 755.
  w->setHeight(579 + 100);
  w->setWidth(729 + 50);
  EXPECT_EQ(w->TextField().Top(), 554);
  EXPECT_EQ(w->TextField().Height(), 122);
  EXPECT_EQ(w->TextField().Width(), 755);
  EXPECT_EQ(w->TextField().Left(), 6);

  // With a molecule on show the canvas is laid out beside the panel and refined anew.
  w->state().Qdata = true;
  // A value other than 0, so that the reset expected below can be seen.
  w->state().irefresh = 7;
  w->setWidth(800);
  // The left edge leaves the 176 that its lock would hold, and the width then reaches the window's
  // right edge: 171 + 629 = 800.
  EXPECT_EQ(w->Canvas1().Left(), 171);
  EXPECT_EQ(w->Canvas1().Width(), 800 - 171);
  // 679 - 127 = 552, which with a top of 2 ends at 554, exactly where the text area begins.
  EXPECT_EQ(w->Canvas1().Height(), 679 - 127);
  EXPECT_EQ(w->Canvas1().Top(), 2);
  EXPECT_EQ(w->Timer1().Mode(), 2);
  EXPECT_EQ(w->state().nresolution, 24);
  EXPECT_EQ(w->state().irefresh, 0);
  w->Timer1().setMode(0);
}

}  // namespace
}  // namespace vextal::app
