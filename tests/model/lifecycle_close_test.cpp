/*
 * Checks what happens when a deck, a molecule or a window is closed. Unsaved changes lead to a
 * question, and its answer decides whether the text is saved and whether the action goes on. The
 * dialog and the writing are passed in as callbacks, so the flow runs here without a real window.
 * The later tests cover the reset after File Close, which returns its control changes as a list of
 * edits, and the choice, opening and closing of main windows.
 */
#include "app/lifecycle_close.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/lifecycle_windows.h"
#include "lifecycle_fixture.h"
#include "support/test_data.h"

namespace vextal::app {
namespace {

using P = ControlProperty;

TEST(SaveQuestion, OnlyAnExplicitChoiceDiscardsOrSaves) {
  struct Case {
    const char* pressed;
    SaveAnswer answer;
  };
  // Case is ignored but the spelling is not: without its apostrophe "Dont Save" counts as Cancel,
  // so an unexpected button text cannot discard the changes.
  for (const Case& c :
       {Case{"Save", SaveAnswer::Save}, Case{"SAVE", SaveAnswer::Save},
        Case{"Don't Save", SaveAnswer::DontSave}, Case{"don't save", SaveAnswer::DontSave},
        Case{"Cancel", SaveAnswer::Cancel},
        // Esc, or a dialog gone without a button: nothing is lost.
        Case{"", SaveAnswer::Cancel}, Case{"Dont Save", SaveAnswer::Cancel}}) {
    EXPECT_EQ(save_answer(c.pressed), c.answer) << c.pressed;
  }
}

// The values up to save_works are the situation, and the last four are what the flow must report
// or do. The cases below fill them by position, so a new field has to keep this order.
struct FlowCase {
  const char* name;
  bool dirty;
  const char* pressed;
  bool save_works;
  bool proceed, asked, save_called, saved;
};

class SaveFlow : public testing::TestWithParam<FlowCase> {};

TEST_P(SaveFlow, GoesOnOnlyWhenNothingIsLost) {
  const FlowCase& c = GetParam();
  std::vector<std::string> saved_names, saved_texts;
  int asked = 0;
  SaveQuestion q;
  // The callbacks count and record through references to the locals of this test, so the question
  // must not outlive it.
  q.ask = [&] {
    ++asked;
    return std::string(c.pressed);
  };
  q.save = [&](const std::string& name, const std::string& text) {
    saved_names.push_back(name);
    saved_texts.push_back(text);
    // A false result stands for a save that wrote nothing, which must stop the flow even though
    // the user chose Save.
    return c.save_works;
  };

  const Settled s = settle_changes(c.dirty, "water.mop", "deck text", "\n", q);

  EXPECT_EQ(s.proceed, c.proceed);
  EXPECT_EQ(s.asked, c.asked);
  EXPECT_EQ(asked, c.asked ? 1 : 0);
  EXPECT_EQ(s.saved, c.saved);
  // The test stops here if the number of saves is wrong, so the first entry is not read from an
  // empty list.
  ASSERT_EQ(saved_names.size(), c.save_called ? 1u : 0u);
  if (c.save_called) {
    EXPECT_EQ(saved_names[0], "water.mop");
    // The text handed to the save callback already has the closing line end added.
    EXPECT_EQ(saved_texts[0], "deck text\n");
  }
}

// The case names become part of the test names, which is why they are unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, SaveFlow,
    testing::Values(
        FlowCase{"unchanged_text_asks_nothing", false, "Cancel", true, true, false, false, false},
        FlowCase{"dont_save", true, "Don't Save", true, true, true, false, false},
        FlowCase{"cancel", true, "Cancel", true, false, true, false, false},
        FlowCase{"escape", true, "", true, false, true, false, false},
        FlowCase{"save", true, "Save", true, true, true, true, true},
        // The save dialog cancelled (or the write failed): nothing is cleared or closed.
        FlowCase{"save_not_written_stops", true, "Save", false, false, true, true, false}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(SaveQuestion, SavedDeckEndsInOneLineEndAndSavingTwiceChangesNothing) {
  const std::string deck = test::read_data("mopac/water_zmat.mop");
  ASSERT_FALSE(deck.empty());
  const std::string once = deck_text_to_save(deck, "\n");
  EXPECT_EQ(once, deck);  // it already ends in a line end: nothing is added
  EXPECT_EQ(deck_text_to_save(once, "\n"), once);

  struct Case {
    std::string text, eol, saved;
  };
  // The deck's own line end wins over the one passed in: a text with CR LF gets CR LF although
  // "\r" is given. The argument counts only for a text without a line end, and an empty text stays
  // empty.
  for (const Case& c :
       {Case{"AM1\r\ntitle\r\nC", "\r", "AM1\r\ntitle\r\nC\r\n"},
        Case{"AM1\rtitle\rC", "\n", "AM1\rtitle\rC\r"}, Case{"one line", "\r", "one line\r"},
        // A Gaussian deck's closing blank line is the user's and stays.
        Case{"#P\n\ntitle\n\n0 1\nC\n\n", "\n", "#P\n\ntitle\n\n0 1\nC\n\n"}, Case{"", "\n", ""}}) {
    EXPECT_EQ(deck_text_to_save(c.text, c.eol), c.saved);
  }
}

TEST(FileClose, EmptiesTheMoleculeAndWritesItsDirections) {
  test::LifecycleWindow m;
  // Five atoms with one stored coordinate show that closing resets the count and the selection but
  // not the coordinate array.
  m.g.natoms = 5;
  for (int64_t i = 1; i <= 5; ++i) m.g.selected[i] = true;
  m.g.x[5] = 1.5;
  m.g.rtrn = "\r";
  m.w.Qdata = true;
  m.w.Qdrawmolecule = true;
  m.w.Qdraw_noHs = true;
  m.w.Qcreation_mode = true;

  const WindowEdits e = file_close_reset(m.g, m.w);

  EXPECT_EQ(m.g.natoms, 0);
  for (int64_t i = 1; i <= 5; ++i) EXPECT_FALSE(m.g.selected[i]);
  EXPECT_EQ(m.g.x[5], 1.5);  // the arrays keep their contents beyond the count
  EXPECT_FALSE(m.w.Qdata || m.w.Qdrawmolecule || m.w.Qdraw_noHs);
  // Creation mode is not a property of the closed molecule and survives, unlike the three display
  // flags above.
  EXPECT_TRUE(m.w.Qcreation_mode);

  // The edits are only a list of wanted changes, and the last one for a control and property is
  // the one that counts.
  EXPECT_EQ(e.last("HamiltonianMenu", P::ListIndex)->number, 0);
  EXPECT_NE(e.last("HamiltonianMenu", P::Refresh), nullptr);
  EXPECT_EQ(e.last("SystemMenu", P::ListIndex)->number, 0);
  // A position of -1 means that the list holds no edit for this control, so the chosen method
  // stays as it is.
  EXPECT_EQ(e.position_of("MethodMenu"), -1);
  EXPECT_FALSE(e.touches_menu_bar());
  EXPECT_EQ(e.last("TextField", P::Text)->text, close_directions("\r"));

  const std::string page = close_directions("\r");
  EXPECT_TRUE(
      page.starts_with("Directions:   Select an input file by using File:Open and if it "
                       "is an arcfile, then convert it into an input file using "
                       "Convert:*.arc-->*.in\r\rThe input file should be verified"));
  EXPECT_TRUE(page.ends_with("press <enter> to alert the program that changes have been made."));
  // The page takes its line breaks from the line end stored in Globals, so no line feed may slip
  // in when that is "\r".
  EXPECT_EQ(page.find('\n'), std::string::npos);
}

TEST(MainWindows, DefaultWindowIsTheFrontmostVisibleMainWindow) {
  using E = WindowListEntry;
  // An entry tells whether it is a main window, whether it is visible, and its number in order of
  // creation; the list runs from front to back. The result is an index into the list: with the
  // hidden windows 4, 2 and 3 the first made is number 2, at index 1.
  struct Case {
    const char* name;
    std::vector<E> list;
    std::optional<size_t> chosen;
  };
  const std::vector<Case> cases = {
      {"none", {}, std::nullopt},
      {"only_dialogs", {{false, true, 1}}, std::nullopt},
      {"dialog_in_front", {{false, true, 3}, {true, true, 1}, {true, true, 2}}, 1},
      {"hidden_main_in_front", {{true, false, 1}, {true, true, 2}}, 1},
      {"all_hidden_first_made", {{true, false, 4}, {true, false, 2}, {true, false, 3}}, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(default_window_choice(c.list), c.chosen) << c.name;
}

TEST(MainWindows, OpeningKindsAndTheEndOfTheProgram) {
  // The argument is the number of main windows already open.
  EXPECT_EQ(opening_kind(0), WindowKind::First);
  EXPECT_EQ(opening_kind(2), WindowKind::Further);
  // Closing one of two main windows closes that window only.
  EXPECT_FALSE(quit_after_close(1));
  // The argument is the number of main windows left after the close, so the program ends at 0.
  EXPECT_TRUE(quit_after_close(0));

  // Quitting asks each window in turn and stops at the first kept open.
  std::vector<int64_t> asked;
  // The callback returns whether the window agreed to close. Window 1 refuses, so window 2 is not
  // asked and the quit is called off.
  const auto keep_second = [&](int64_t i) {
    asked.push_back(i);
    return i != 1;
  };
  EXPECT_FALSE(close_windows_in_turn(3, keep_second));
  EXPECT_EQ(asked, (std::vector<int64_t>{0, 1}));
  asked.clear();
  EXPECT_TRUE(close_windows_in_turn(3, [&](int64_t i) {
    asked.push_back(i);
    return true;
  }));
  EXPECT_EQ(asked.size(), 3u);
}

}  // namespace
}  // namespace vextal::app
