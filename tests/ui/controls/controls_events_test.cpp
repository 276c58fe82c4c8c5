// Built from records; handlers run inside the setter for code changes, through the dispatch
// guard for the user's, and never for unchanged values or layout values.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <stdexcept>

#include "controls_fixture.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::test {
namespace {

using ui::ControlKind;

// Reads the state straight after construction, before this test calls a setter. Tests further down
// build on the same starting values, such as "12" in the field, row 1 in the popup and 30 on the
// slider.
TEST_F(ControlsTest, EveryKindIsBuiltFromItsRecord) {
  ControlsWindow& w = *win;
  EXPECT_EQ(w.controls().size(), 21u);
  EXPECT_EQ(&w.control<ui::ImageWell>("IMAGEWELLSET", 1), w.well1);
  EXPECT_EQ(w.findControl("timer")->kind(), ControlKind::Timer);
  // A timer shows nothing, so code that goes through controls of mixed kinds has to allow for a
  // null widget.
  EXPECT_EQ(w.timer->widget(), nullptr);

  EXPECT_EQ(w.label->Text(), "Atoms:");
  EXPECT_EQ(w.label->TextAlign(), 2);
  EXPECT_TRUE(w.label->Bold());
  EXPECT_EQ(w.field->Text(), "12");
  EXPECT_EQ(w.field->Alignment(), 2);
  EXPECT_EQ(w.area->Text(), "C 0 0 0\rH 1 0 0\r");
  EXPECT_EQ(w.area->TextFont(), "Monaco");
  EXPECT_FLOAT_EQ(w.area->TextSize(), 9.0f);
  // "&" is shown as written, and read back as set.
  EXPECT_EQ(w.button->Caption(), "Update & CleanUp");
  // Qt takes a single "&" in a button's text as the mark of a shortcut letter, so the widget needs
  // it doubled while Caption() answers the single one.
  EXPECT_EQ(static_cast<QPushButton*>(w.button->widget())->text(), "Update && CleanUp");
  EXPECT_TRUE(w.check->Value());
  EXPECT_EQ(w.check->State(), 1);
  EXPECT_TRUE(static_cast<QCheckBox*>(w.check->widget())->isChecked());
  EXPECT_TRUE(w.rotate->Value());
  EXPECT_FALSE(w.select->Value());
  EXPECT_TRUE(w.gauss->Value());
  // Rows split at CR, LF and CR LF; a row of two blanks survives.
  ASSERT_EQ(w.popup->RowCount(), 4);
  EXPECT_EQ(w.popup->RowText(2), "  ");
  EXPECT_EQ(w.popup->RowText(3), "mndo");
  EXPECT_EQ(w.popup->ListIndex(), 1);
  EXPECT_EQ(w.popup->Text(), "pm3");
  EXPECT_EQ(w.slider->Minimum(), -180);
  EXPECT_EQ(w.slider->Maximum(), 180);
  EXPECT_EQ(w.slider->Value(), 30);
  EXPECT_EQ(w.slider->PageStep(), 4);
  EXPECT_EQ(w.progress->Maximum(), 50);
  EXPECT_EQ(w.progress->Value(), 10);
  EXPECT_EQ(w.canvas->picture().Width(), 200);
  EXPECT_EQ(w.canvas->picture().Height(), 150);
  EXPECT_TRUE(w.canvas->AcceptFocus());
  // A line is placed by its end points, whichever way it runs.
  EXPECT_EQ(w.line->Left(), 100);
  EXPECT_EQ(w.line->Top(), 380);
  // The size counts both end pixels: 101 pixels from 100 reach 200, and 21 pixels from 380 reach
  // 400.
  EXPECT_EQ(w.line->Width(), 101);
  EXPECT_EQ(w.line->Height(), 21);
  EXPECT_EQ(w.timer->Period(), 5);
  EXPECT_EQ(w.timer->Mode(), 0);
}

TEST_F(ControlsTest, GroupBoxesAndRectanglesLieBehindTheOtherControls) {
  ControlsWindow& w = *win;
  // Qt keeps child widgets in stacking order and moves them within this list when they are raised
  // or lowered, so comparing two indexes compares depth.
  const QObjectList& stack = w.content()->children();  // bottom first
  auto level = [&](ui::Control* c) { return stack.indexOf(c->widget()); };
  // Made first and last of the controls, both lie below every other, the later one above.
  EXPECT_LT(level(w.box), level(w.rect));
  // The casts give the braced list a single element type; without them the loop could not deduce
  // one from three different pointer types.
  for (ui::Control* c : {static_cast<ui::Control*>(w.mopac), static_cast<ui::Control*>(w.label),
                         static_cast<ui::Control*>(w.arrows)}) {
    EXPECT_LT(level(w.rect), level(c));
  }
  // With this attribute Qt passes over the box and its child widgets when it delivers mouse
  // events, so the box cannot take clicks meant for something else.
  EXPECT_TRUE(w.box->widget()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// One row per kind with a value the program sets: how to bind its handler, make a change, and
// read the value back.
struct ChangeCase {
  const char* kind;
  std::function<void(ControlsWindow&, std::function<void()>)> bind;
  // Must set a value that differs from the starting one, so that the first call is a change and a
  // second call is not.
  std::function<void(ControlsWindow&)> change;
  std::function<std::string(ControlsWindow&)> read;
  // What read answers after change. Flags and numbers go through to_string, so false is "0".
  std::string changed;
};

// The lambdas capture nothing and take the window as an argument, so the table can be built
// without a window and used by more than one test.
std::vector<ChangeCase> change_cases() {
  return {
      {"TextField", [](ControlsWindow& w, auto f) { w.field->onTextChange(f); },
       [](ControlsWindow& w) { w.field->setText("13"); },
       [](ControlsWindow& w) { return w.field->Text(); }, "13"},
      {"TextArea", [](ControlsWindow& w, auto f) { w.area->onTextChange(f); },
       [](ControlsWindow& w) { w.area->setText("N 0 0 0\r"); },
       [](ControlsWindow& w) { return w.area->Text(); }, "N 0 0 0\r"},
      {"CheckBox", [](ControlsWindow& w, auto f) { w.check->onAction(f); },
       [](ControlsWindow& w) { w.check->setValue(false); },
       [](ControlsWindow& w) { return std::to_string(w.check->Value()); }, "0"},
      {"RadioButton", [](ControlsWindow& w, auto f) { w.select->onAction(f); },
       [](ControlsWindow& w) { w.select->setValue(true); },
       [](ControlsWindow& w) {
         // Reads both buttons of the group: "10" means select is on and rotate is off. Since the
         // handler reads this too, the partner has to be cleared before Action runs.
         return std::to_string(w.select->Value()) + std::to_string(w.rotate->Value());
       },
       "10"},
      {"PopupMenu", [](ControlsWindow& w, auto f) { w.popup->onChange(f); },
       [](ControlsWindow& w) { w.popup->setListIndex(3); },
       [](ControlsWindow& w) { return w.popup->Text(); }, "mndo"},
      {"Slider", [](ControlsWindow& w, auto f) { w.slider->onValueChanged(f); },
       [](ControlsWindow& w) { w.slider->setValue(-90); },
       [](ControlsWindow& w) { return std::to_string(w.slider->Value()); }, "-90"},
  };
}

TEST_F(ControlsTest, CodeChangeRunsHandlerInsideSetterOnceAndNotWhenUnchanged) {
  // The handler bound in one turn stays bound and refers to that turn's locals, so each case needs
  // a control of its own that no later case changes.
  for (const ChangeCase& c : change_cases()) {
    SCOPED_TRACE(c.kind);
    ControlsWindow& w = *win;
    int runs = 0;
    std::string seen;
    c.bind(w, [&] {
      ++runs;
      seen = c.read(w);
    });
    c.change(w);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(seen, c.changed);  // the handler saw the new value before the setter returned
    c.change(w);
    EXPECT_EQ(runs, 1);
  }
}

TEST_F(ControlsTest, HandlerFailureFromCodeReachesTheCaller) {
  for (const ChangeCase& c : change_cases()) {
    SCOPED_TRACE(c.kind);
    // A setter called by code lets the exception through to its caller. The value is stored before
    // the handler runs, so the throw does not take it back.
    c.bind(*win, [] { throw std::runtime_error("boom"); });
    EXPECT_THROW(c.change(*win), std::runtime_error);
    EXPECT_EQ(c.read(*win), c.changed);  // the change itself stays
  }
  // No message box either: only failures in handlers started by the user are reported that way.
  EXPECT_TRUE(messages().empty());
}

TEST_F(ControlsTest, LayoutValuesRunNoHandler) {
  ControlsWindow& w = *win;
  int runs = 0;
  auto count = [&] { ++runs; };
  w.field->onTextChange(count);
  w.area->onTextChange(count);
  w.check->onAction(count);
  // rotate is counted as well because laying out select clears it, and that side effect has to be
  // silent too.
  w.rotate->onAction(count);
  w.select->onAction(count);
  w.popup->onChange(count);
  w.slider->onValueChanged(count);
  w.timer->onAction(count);

  w.field->applyLayout({{"Text", "99"}});
  w.area->applyLayout({{"Text", "He 0 0 0"}});
  w.check->applyLayout({{"Value", false}});
  w.select->applyLayout({{"Value", true}});
  // Rows and index arrive in one call, and the index has to pick from the new rows: row 0 is then
  // "a", not the old "am1".
  w.popup->applyLayout({{"InitialValue", "a\rb"}, {"ListIndex", 0}});
  // The new maximum of 10 lies below the current 30, so the range change alone would move the
  // value. Neither that nor the step to 5 may raise ValueChanged.
  w.slider->applyLayout({{"Maximum", 10}, {"Value", 5}});
  w.timer->applyLayout({{"Mode", 0}});
  EXPECT_EQ(runs, 0);

  EXPECT_EQ(w.field->Text(), "99");
  EXPECT_EQ(w.area->Text(), "He 0 0 0");
  EXPECT_FALSE(w.check->Value());
  EXPECT_TRUE(w.select->Value());
  EXPECT_FALSE(w.rotate->Value());  // the group stays exclusive
  EXPECT_EQ(w.popup->Text(), "a");
  EXPECT_EQ(w.slider->Value(), 5);
}

// The user's changes, made through the Qt widgets.
TEST_F(ControlsTest, UserChangesRunHandlersWithTheNewValue) {
  ControlsWindow& w = *win;
  std::vector<std::string> log;
  w.field->onTextChange([&] { log.push_back("field " + w.field->Text()); });
  w.area->onTextChange([&] { log.push_back("area"); });
  w.check->onAction([&] { log.push_back("check " + std::to_string(w.check->Value())); });
  // Logs the partner's value, so "select 0" shows that rotate was already cleared when Action ran.
  w.select->onAction([&] { log.push_back("select " + std::to_string(w.rotate->Value())); });
  w.popup->onChange([&] { log.push_back("popup " + w.popup->Text()); });
  w.slider->onValueChanged([&] { log.push_back("slider " + std::to_string(w.slider->Value())); });
  w.button->onAction([&] { log.push_back("button"); });
  w.arrows->onUp([&] { log.push_back("up"); });
  w.arrows->onDown([&] { log.push_back("down"); });

  // insert() types at the caret, which stands after "12", hence "field 125" in the log.
  static_cast<QLineEdit*>(w.field->widget())->insert("5");
  static_cast<QPlainTextEdit*>(w.area->widget())->insertPlainText("x");
  static_cast<QCheckBox*>(w.check->widget())->click();
  static_cast<QRadioButton*>(w.select->widget())->click();
  static_cast<QRadioButton*>(w.select->widget())->click();  // already chosen: stays, no Action
  static_cast<QComboBox*>(w.popup->widget())->setCurrentIndex(0);
  static_cast<QSlider*>(w.slider->widget())->setValue(31);
  static_cast<QPushButton*>(w.button->widget())->click();
  auto buttons = w.arrows->widget()->findChildren<QToolButton*>();
  ASSERT_EQ(buttons.size(), 2);
  // The clicks follow the order in which the child buttons are found, and the wanted log relies on
  // up coming before down.
  for (QToolButton* b : buttons) b->click();

  // Ten user actions give nine entries, as the second click on select adds none.
  const std::vector<std::string> want = {"field 125", "area",   "check 0", "select 0", "popup am1",
                                         "slider 31", "button", "up",      "down"};
  EXPECT_EQ(log, want);
  EXPECT_TRUE(w.select->Value());
}

TEST_F(ControlsTest, UserHandlerFailureIsReportedAndTheControlStaysUsable) {
  ControlsWindow& w = *win;
  w.check->onAction([] { throw std::runtime_error("no molecule"); });
  auto* box = static_cast<QCheckBox*>(w.check->widget());
  box->click();
  // An ASSERT, because the next lines index the first message and must not run on an empty list.
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("check.Action"), std::string::npos);
  EXPECT_NE(messages()[0].find("no molecule"), std::string::npos);
  // The click had turned the box from true to false before the handler threw, and the failure does
  // not undo it.
  EXPECT_FALSE(w.check->Value());
  // The handler is still bound and throws again; what counts here is that the box goes on
  // toggling.
  box->click();
  EXPECT_TRUE(w.check->Value());
  clear_messages();
}

// Two sliders kept equal by their handlers: the second move finds the first already there, so
// the nested calls end.
TEST_F(ControlsTest, NestedChangesEndAtTheUnchangedValue) {
  ControlsWindow& w = *win;
  int slider_runs = 0, popup_runs = 0;
  w.slider->onValueChanged([&] {
    ++slider_runs;
    w.popup->setListIndex(w.slider->Value() > 0 ? 0 : 1);
  });
  w.popup->onChange([&] {
    ++popup_runs;
    w.slider->setValue(w.popup->ListIndex() == 0 ? 100 : -100);
  });
  // Storing 5 runs the slider handler, which moves the popup from row 1 to row 0. The popup
  // handler then sets 100, which runs the slider handler a second time. That run asks for row 0
  // again, which is already chosen, so the chain stops at two slider runs and one popup run.
  w.slider->setValue(5);
  EXPECT_EQ(w.slider->Value(), 100);
  EXPECT_EQ(w.popup->ListIndex(), 0);
  EXPECT_EQ(slider_runs, 2);
  EXPECT_EQ(popup_runs, 1);
}

TEST_F(ControlsTest, TextFieldKeepsTheProgramsBytesAndFiltersMouseAndKeys) {
  ControlsWindow& w = *win;
  // Latin-1 bytes (not UTF-8) read back exactly; so do line ends in a one-line field.
  const std::string latin1 = "r\xC5 1.5\r";
  w.field->setText(latin1);
  EXPECT_EQ(w.field->Text(), latin1);

  auto* edit = static_cast<QLineEdit*>(w.field->widget());
  int downs = 0;
  w.field->onMouseDown([&](int64_t x, int64_t y) {
    ++downs;
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 5);
    return true;
  });
  press(edit, 4, 5);
  release(edit, 4, 5);
  EXPECT_EQ(downs, 1);

  std::vector<std::string> keys;
  w.field->onKeyDown([&](const std::string& k) {
    keys.push_back(k);
    return k == "\x1C";  // the left arrow is taken; anything else types as usual
  });
  w.field->setText("ab");
  edit->setFocus();
  // The caret starts after "ab". If the left arrow reached the edit, the caret would stand at 1
  // and the typed letter would give "acb" instead of "abc".
  edit->setCursorPosition(2);
  for (auto [key, text] :
       {std::pair{Qt::Key_Left, QString()}, std::pair{Qt::Key_C, QString("c")}}) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and its effect is there when the loop goes on.
    QCoreApplication::sendEvent(edit, &e);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"\x1C", "c"}));
  EXPECT_EQ(w.field->Text(), "abc");  // the consumed arrow did not move the caret
}

TEST_F(ControlsTest, LabelArrayMouseDownAndColours) {
  ControlsWindow& w = *win;
  w.label->setText("Charge\r+1");
  EXPECT_EQ(w.label->Text(), "Charge\r+1");
  w.label->setTextColor(base::rgb(128, 0, 0));
  EXPECT_EQ(w.label->TextColor(), base::rgb(128, 0, 0));
  w.field->setBackColor(base::rgb(255, 255, 0));
  EXPECT_EQ(w.field->BackColor(), base::rgb(255, 255, 0));

  int downs = 0;
  // The comparison is true from the first call on, so one expression both counts the press and
  // answers true.
  w.label->onMouseDown([&](int64_t, int64_t) { return ++downs > 0; });
  press(w.label->widget(), 1, 1);
  release(w.label->widget(), 1, 1);
  EXPECT_EQ(downs, 1);

  int well = -1;
  w.well1->onMouseDown([&](int64_t, int64_t) {
    well = 1;
    return true;
  });
  ui::Picture icon(16, 16);
  // No colour is set first, so this draws in the colour a new picture starts with, which the check
  // at 1,1, inside the 8 by 8 square, expects to be 0.
  icon.graphics().FillRect(0, 0, 8, 8);
  w.well1->setImage(&icon);
  // An ASSERT, because the next line dereferences the image.
  ASSERT_NE(w.well1->Image(), nullptr);
  EXPECT_EQ(w.well1->Image()->Pixel(1, 1), base::Color(0));
  press(w.well1->widget(), 3, 3);
  release(w.well1->widget(), 3, 3);
  EXPECT_EQ(well, 1);
  // A null picture empties the well, and Image() then answers null, so callers have to test it
  // before use.
  w.well1->setImage(nullptr);
  EXPECT_EQ(w.well1->Image(), nullptr);
}

}  // namespace
}  // namespace vextal::test
