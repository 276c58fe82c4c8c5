// Popup rows and selection, slider range, progress bar, radio groups.

#include <QComboBox>
#include <QRadioButton>

#include "controls_fixture.h"

namespace vextal::test {
namespace {

TEST_F(ControlsTest, PopupSelectionEdgeCases) {
  ui::PopupMenu& p = *win->popup;
  int changes = 0;
  p.onChange([&] { ++changes; });

  struct Step {
    int64_t set;
    int64_t index_after;
    int changes_after;
  };
  // Starting at row 1 of 4 rows.
  const Step steps[] = {
      {4, 1, 0},    // past the last row: silent no-op
      {-2, 1, 0},   // below -1: silent no-op
      {1, 1, 0},    // already selected
      {-1, -1, 1},  // none: a change
      {-1, -1, 1}, {0, 0, 2},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.set);
    p.setListIndex(s.set);
    EXPECT_EQ(p.ListIndex(), s.index_after);
    EXPECT_EQ(changes, s.changes_after);
  }
  p.setListIndex(-1);
  EXPECT_EQ(p.Text(), "");
  changes = 0;

  // Rows are added without selecting or raising anything, also to an empty popup (which a bare
  // combo box would select the first row of).
  p.DeleteAllRows();
  EXPECT_EQ(p.RowCount(), 0);
  EXPECT_EQ(p.ListIndex(), -1);
  p.AddRow("S0");
  p.AddRow("S1");
  EXPECT_EQ(p.ListIndex(), -1);
  EXPECT_EQ(static_cast<QComboBox*>(p.widget())->currentIndex(), -1);
  EXPECT_EQ(p.Text(), "");
  EXPECT_EQ(changes, 0);
  p.setListIndex(1);
  EXPECT_EQ(p.Text(), "S1");
  p.DeleteAllRows();
  EXPECT_EQ(p.ListIndex(), -1);
  EXPECT_EQ(p.Text(), "");
  EXPECT_EQ(p.RowText(0), "");
  EXPECT_EQ(changes, 1);
}

TEST_F(ControlsTest, SliderKeepsValueInRange) {
  ui::Slider& s = *win->slider;  // -180..180, at 30
  int changes = 0;
  s.onValueChanged([&] { ++changes; });

  s.setValue(500);
  EXPECT_EQ(s.Value(), 180);
  EXPECT_EQ(changes, 1);
  s.setValue(181);  // clamps to the value it has: no change
  EXPECT_EQ(changes, 1);

  // Lowering the maximum below the value lowers the value, raising ValueChanged once.
  s.setMaximum(100);
  EXPECT_EQ(s.Maximum(), 100);
  EXPECT_EQ(s.Value(), 100);
  EXPECT_EQ(changes, 2);
  s.setMaximum(150);  // raising it moves nothing
  EXPECT_EQ(s.Value(), 100);
  EXPECT_EQ(changes, 2);

  s.setMinimum(120);
  EXPECT_EQ(s.Value(), 120);
  EXPECT_EQ(changes, 3);
  s.setMinimum(200);  // above the maximum: the range closes on it
  EXPECT_EQ(s.Maximum(), 200);
  EXPECT_EQ(s.Value(), 200);
  s.setMaximum(-10);
  EXPECT_EQ(s.Minimum(), -10);
  EXPECT_EQ(s.Value(), -10);
  EXPECT_EQ(changes, 5);

  // A mouse-down handler answering false leaves the click to the slider.
  int downs = 0;
  s.onMouseDown([&](int64_t, int64_t) { return ++downs < 0; });
  s.setMaximum(100);
  press(s.widget(), 1, 1);
  release(s.widget(), 1, 1);
  EXPECT_EQ(downs, 1);
}

TEST_F(ControlsTest, ProgressBarReadsBackWhatWasSet) {
  ui::ProgressBar& p = *win->progress;
  p.setMaximum(200);
  p.setValue(250);  // past the end: a full bar
  EXPECT_EQ(p.Value(), 250);
  p.setValue(-5);
  EXPECT_EQ(p.Value(), -5);
  p.setMaximum(0);  // busy
  EXPECT_EQ(p.Maximum(), 0);
  p.Refresh();
}

TEST_F(ControlsTest, RadioGroupsAreExclusiveWithinAParentOnly) {
  ControlsWindow& w = *win;
  std::vector<std::string> actions;
  for (ui::RadioButton* r : {w.rotate, w.select, w.mopac, w.gauss})
    r->onAction([&actions, r] { actions.push_back(r->Name()); });

  // Choosing in the group box leaves the window's group alone.
  w.mopac->setValue(true);
  EXPECT_TRUE(w.mopac->Value());
  EXPECT_FALSE(w.gauss->Value());
  EXPECT_TRUE(w.rotate->Value());
  EXPECT_EQ(actions, std::vector<std::string>{"mopac"});  // the partner cleared got no Action

  // Both of a group may be unchosen, and clearing raises nothing.
  w.rotate->setValue(false);
  EXPECT_FALSE(w.rotate->Value());
  EXPECT_FALSE(w.select->Value());
  EXPECT_FALSE(static_cast<QRadioButton*>(w.rotate->widget())->isChecked());
  EXPECT_EQ(actions.size(), 1u);

  // A click chooses, clears the partner, and a click on the chosen one changes nothing.
  auto* sel = static_cast<QRadioButton*>(w.select->widget());
  sel->click();
  sel->click();
  EXPECT_TRUE(w.select->Value());
  EXPECT_TRUE(sel->isChecked());
  w.rotate->setValue(true);
  EXPECT_FALSE(w.select->Value());
  EXPECT_FALSE(sel->isChecked());
  EXPECT_EQ(actions, (std::vector<std::string>{"mopac", "select_button", "rotate_button"}));
  EXPECT_TRUE(w.mopac->Value());
}

}  // namespace
}  // namespace vextal::test
