// Text areas keep the program's text exactly, and serve the user's edits in its line ends.

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <functional>

#include "controls_fixture.h"

namespace vextal::test {
namespace {

// The cast is unchecked and relies on the area's widget being a QPlainTextEdit.
QPlainTextEdit* edit_of(ui::TextArea& a) { return static_cast<QPlainTextEdit*>(a.widget()); }

TEST_F(ControlsTest, TextAreaReadsBackTheProgramsTextExactly) {
  ui::TextArea& a = *win->area;
  // The text with a NUL inside is built with an explicit length, since a plain literal would end
  // at that NUL.
  const std::string texts[] = {
      "PM3 XYZ\r\rtitle\rC 0 0 0\r",  // classic line ends
      "a\r\nb\nc\rd",                 // mixed
      std::string("x\0y\x03z\r", 7),  // NUL and control characters
      "\xB0 Angstr\xC5m\r",           // Latin-1 bytes, not UTF-8
      "\r\r\r",
      "",
  };
  for (const std::string& t : texts) {
    SCOPED_TRACE(t);
    a.setText(t);
    EXPECT_EQ(a.Text(), t);
  }
  a.setText("C 0 0 0\rH 1 0 0\r");
  // The widget holds LF where the program wrote CR, so Text() cannot simply return what the widget
  // holds.
  EXPECT_EQ(edit_of(a)->toPlainText(), "C 0 0 0\nH 1 0 0\n");
}

TEST_F(ControlsTest, TextAreaUserEditsUseTheTextsLineEnd) {
  struct Case {
    std::string set;
    std::string after_typing;
  };
  // Each text ends in its own line end, so X lands on a new last line and the earlier ends must
  // come back unchanged from the widget's LF.
  const Case cases[] = {
      {"a\rb\r", "a\rb\rX"},
      {"a\nb\n", "a\nb\nX"},
      {"a\r\nb\r\n", "a\r\nb\r\nX"},
  };
  ui::TextArea& a = *win->area;
  int changes = 0;
  a.onTextChange([&] { ++changes; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    a.setText(c.set);
    // Setting the text may itself count as a change, so counting starts afresh before the edit.
    changes = 0;
    QTextCursor cur = edit_of(a)->textCursor();
    cur.movePosition(QTextCursor::End);
    // textCursor() returns a copy; moving it has no effect on the widget until it is set back.
    edit_of(a)->setTextCursor(cur);
    edit_of(a)->insertPlainText("X");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(a.Text(), c.after_typing);
    a.setText(c.after_typing);  // what the area holds already: no change
    EXPECT_EQ(changes, 1);
  }
}

TEST_F(ControlsTest, TextAreaPasteSelectionAndScroll) {
  ui::TextArea& a = *win->area;
  int changes = 0;
  a.onTextChange([&] { ++changes; });
  a.setText("H 0 0 0\rH 0 0 1\r");
  changes = 0;

  // Positions count from 0, so 2 and 5 cover characters 2 to 6, the "0 0 0" of the first line.
  a.setSelStart(2);
  a.setSelLength(5);
  EXPECT_EQ(a.SelStart(), 2);
  EXPECT_EQ(a.SelLength(), 5);
  EXPECT_EQ(a.SelText(), "0 0 0");
  a.Copy();
  EXPECT_EQ(QApplication::clipboard()->text(), "0 0 0");

  QApplication::clipboard()->setText("1 1 1");
  a.Paste();
  // Replacing the selection counts as one change, not a removal followed by an insertion.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(a.Text(), "H 1 1 1\rH 0 0 1\r");
  a.setSelStart(0);
  a.setSelLength(1);
  a.setSelText("He");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(a.Text(), "He 1 1 1\rH 0 0 1\r");
  a.setSelStart(1000);  // past the end: at the end
  // The text was 16 characters and "He" for "H" added one; each CR counts as one position.
  EXPECT_EQ(a.SelStart(), 17);

  std::string many;
  for (int i = 0; i < 500; ++i) many += "C 0 0 " + std::to_string(i) + "\r";
  a.setText(many);
  a.setScrollPosition(100);
  EXPECT_EQ(a.ScrollPosition(), 100);
  a.setScrollPosition(10000);  // past the end: the last page
  EXPECT_GT(a.ScrollPosition(), 100);
  // The last page starts above the last line by however many lines fit, which depends on the font,
  // so only a range is checked.
  EXPECT_LT(a.ScrollPosition(), 500);
  a.setScrollPosition(-4);
  EXPECT_EQ(a.ScrollPosition(), 0);
}

TEST_F(ControlsTest, TextAreaHeldTextIsTheAreasTextAndLaidOutWhenNeeded) {
  ui::TextArea& a = *win->area;
  int changes = 0;
  a.onTextChange([&] { ++changes; });
  a.setText("shown\r");
  changes = 0;
  // Reads the Qt widget directly, since asking the area could lay out the held text and hide the
  // difference.
  const auto widget_text = [&] { return edit_of(a)->toPlainText().toStdString(); };
  {
    const ui::TextArea::Hold outer(a);
    {
      const ui::TextArea::Hold inner(a);
      a.setText("first\r");
      a.setText("second\r");
      EXPECT_EQ(a.Text(), "second\r");
      // Handlers run at each setText, even while the widget still shows the old text.
      EXPECT_EQ(changes, 2);
    }
    EXPECT_EQ(widget_text(), "shown\n");  // the outer hold still holds it
    a.setText("third\r");
  }
  EXPECT_EQ(widget_text(), "third\n");
  // Laying out the held text on release reports no further change: three setText calls, three
  // changes.
  EXPECT_EQ(changes, 3);

  // Whatever reads or paints the widget lays the held text out first.
  const std::function<void()> needs[] = {
      [&] { a.Refresh(true); },
      [&] { (void)a.ScrollPosition(); },
      [&] { (void)a.SelText(); },
      [&] { ui::detail::show_held_texts(); },
  };
  int k = 0;
  for (const auto& need : needs) {
    SCOPED_TRACE(k);
    // This hold lasts to the end of the pass, so only need() can have brought the text into the
    // widget.
    const ui::TextArea::Hold held(a);
    // The number makes each text new, "held 0", then "held 1", so the widget cannot match it
    // beforehand.
    const std::string t = "held " + std::to_string(k++) + "\r";
    const std::string shown = t.substr(0, t.size() - 1) + "\n";
    a.setText(t);
    EXPECT_NE(widget_text(), shown);
    need();
    EXPECT_EQ(widget_text(), shown);
    // Typed after that, the area's text is the user's again.
    QTextCursor cur = edit_of(a)->textCursor();
    cur.movePosition(QTextCursor::End);
    edit_of(a)->setTextCursor(cur);
    edit_of(a)->insertPlainText("X");
    EXPECT_EQ(a.Text(), t + "X");
  }
}

}  // namespace
}  // namespace vextal::test
