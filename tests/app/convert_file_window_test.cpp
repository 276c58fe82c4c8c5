// The file conversion window through the File menu of a real main window, shown modally and
// driven by a scripted action: its controls and their edge locks, every button on real decks and
// outputs opened through scripted dialogs, saves into a temporary folder compared byte for byte,
// the fresh state of each new window, and the failures that change nothing.

#include "io/ConvertFile.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/menu_bar.h"
#include "core/globals.h"
#include "io/convert_file.h"
#include "mainwindow_support.h"
#include "save_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/menu.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using io::ConvertFile;
using vextal::test::data_path;
using vextal::test::messages;
using vextal::test::read_data;
using vextal::test::slurp;

// What the text area shows, as the user reads it.
std::string on_screen(ConvertFile& d) {
  // qobject_cast gives null when the widget is not a QPlainTextEdit; the fallback text then makes
  // the comparison fail with a readable reason instead of crashing. Unlike Text(), which hands
  // back the bytes put in, toPlainText gives the decoded characters.
  const auto* edit = qobject_cast<const QPlainTextEdit*>(d.scratch_field().widget());
  return edit ? edit->toPlainText().toStdString() : std::string("(no text widget)");
}

// What file(1) says of a file, without its name; nullopt when the program is not installed.
std::optional<std::string> file_verdict(const std::string& path) {
  // A shell that cannot find the program returns non-zero, and the redirection keeps its answer
  // out of the test log. Callers can then tell "not installed" from a wrong verdict.
  if (std::system("command -v file >/dev/null 2>&1") != 0) return std::nullopt;
  // The single quotes keep a path with spaces in one argument, so the path itself must hold no
  // single quote. With -b the verdict comes without the file name, so it can be compared whole.
  FILE* p = popen(("file -b '" + path + "'").c_str(), "r");
  if (!p) return std::nullopt;
  std::string out;
  char buf[256];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  pclose(p);
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

// Each test gets its own main window and scratch folder. The conversion window is reached through
// its implicit instance, which is shared by the whole process and therefore has to be closed
// between tests.
class ConvertFileWindow : public vextal::test::ScratchFolderTest {
 protected:
  void TearDown() override {
    // Asks for an existing window first, because instance() would build one only to close it.
    // Needed after a test that never closes the window, such as the one that resizes it: the next
    // test must not inherit that size.
    if (ui::detail::find_implicit(typeid(ConvertFile))) ConvertFile::instance().Close();
    ScratchFolderTest::TearDown();
  }
  // Chooses "Open File Conversion Utility"; `session` runs in the window while it is shown.
  void run_command(std::function<void(ConvertFile&)> session) {
    // Stays false if the command shows no modal window, in which case the checks inside the
    // session would be skipped silently; the expectation at the end catches that.
    bool ran = false;
    // Registered before the dispatch, since the session runs while the dispatch is still showing
    // the window. The session has to close the window itself, by Exit or Close.
    ui::script_modal([&](ui::Window& win) {
      ran = true;
      // A cast to a reference throws std::bad_cast when some other window was shown, so a session
      // cannot run on the wrong type.
      session(dynamic_cast<ConvertFile&>(win));
    });
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE((*w).menuHandlers().has("convert_file_insitu"));
    EXPECT_FALSE((*w).menuHandlers().dispatch(*Menu().find("convert_file_insitu")));
    EXPECT_TRUE(ran);
  }
  // The answer is queued before the button is pushed, because the dialog takes it during Push.
  // Reversed, the dialog would find no scripted path.
  void open(ConvertFile& d, const std::string& path) {
    ui::script_open_file(path);
    d.OpenFile().Push();
  }
  // Same order as open: first the path, then the button whose dialog uses it.
  void save(ConvertFile& d, const std::string& path) {
    ui::script_save_file(path);
    d.save_file().Push();
  }
  test::TestWindow w;
};

// Works on the instance directly, without showing it modally; TearDown closes it afterwards.
TEST_F(ConvertFileWindow, NineteenControlsInPlaceAndTheirEdgeLocks) {
  ConvertFile& d = ConvertFile::instance();
  EXPECT_EQ(d.Title(), "DOS/PC to Mac File Conversion Module");
  EXPECT_EQ(d.Width(), 518);
  EXPECT_EQ(d.Height(), 334);
  EXPECT_EQ(d.MinWidth(), 64);
  EXPECT_TRUE(d.Resizeable());
  // One row per control, in the order in which the window holds them: the loop below compares
  // names by index, so a new control must be entered at its own position.
  struct Place {
    const char* name;
    int64_t left, top, width, height;
    bool grows;  // locked to the bottom edge: moves down with the window
  };
  const std::vector<Place> places = {
      {"OpenFile", 419, 10, 86, 39, false},        {"save_file", 433, 308, 65, 20, true},
      {"StaticText1", 13, 7, 392, 20, false},      {"scratch_field", 13, 59, 499, 170, false},
      {"generic_convert", 12, 253, 345, 20, true}, {"StaticText2", 13, 22, 392, 20, false},
      {"explain_gremlins", 126, 280, 116, 20, true}, {"show_gremlins", 13, 280, 105, 20, true},
      {"cancel_quit", 367, 309, 60, 20, true},     {"size_menu", 367, 254, 144, 20, true},
      {"Separator1", 346, 289, 12, 4, true},       {"Separator2", 346, 314, 12, 4, true},
      {"Separator3", 357, 292, 1, 25, true},       {"zap_gremlins", 249, 280, 99, 20, true},
      {"zap_menu", 13, 305, 335, 20, true},        {"ProgressBar1", 13, 236, 497, 12, true},
      {"Timer1", 0, 0, 0, 0, false},               {"show_all", 367, 280, 143, 20, true},
      {"StaticText3", 13, 37, 392, 20, false}};
  // Has to stop the test on a mismatch, as the loop indexes the window's controls by the size of
  // this table.
  ASSERT_EQ(d.controls().size(), places.size());
  for (size_t i = 0; i < places.size(); ++i) {
    EXPECT_EQ(d.controls()[i]->Name(), places[i].name);
    // The timer is checked by name and position in the list only; the zeros in its row are never
    // compared.
    if (std::string(places[i].name) == "Timer1") continue;
    const ui::Control& c = *d.findControl(places[i].name);
    // Comparing the four numbers as one vector prints the whole rectangle when any of them is off.
    EXPECT_EQ((std::vector<int64_t>{c.Left(), c.Top(), c.Width(), c.Height()}),
              (std::vector<int64_t>{places[i].left, places[i].top, places[i].width,
                                    places[i].height}))
        << places[i].name;
  }
  EXPECT_EQ(d.OpenFile().Caption(), "Open File");
  EXPECT_EQ(d.StaticText1().Text(), "First, select and open the file to convert --->");
  EXPECT_EQ(d.StaticText1().TextAlign(), 2);
  EXPECT_EQ(d.scratch_field().Text(), "");
  EXPECT_TRUE(d.scratch_field().ReadOnly());
  EXPECT_EQ(d.scratch_field().TextSize(), 12);
  // Row i stands for text size 7 + i, so the ten rows run from 7 to 16 and the starting size 12 is
  // row 5.
  ASSERT_EQ(d.size_menu().RowCount(), 10);
  EXPECT_EQ(d.size_menu().RowText(0), "text size = 7");
  EXPECT_EQ(d.size_menu().Text(), "text size = 12");
  ASSERT_EQ(d.zap_menu().RowCount(), 8);
  EXPECT_EQ(d.zap_menu().RowText(1), "Convert DOS to Mac Classic ");
  EXPECT_EQ(d.zap_menu().RowText(7), "Remove empty lines beyond line 5");
  EXPECT_EQ(d.zap_menu().ListIndex(), 0);
  EXPECT_EQ(d.ProgressBar1().Maximum(), 1000);
  EXPECT_EQ(d.ProgressBar1().Value(), 0);
  EXPECT_EQ(d.Timer1().Mode(), 0);
  EXPECT_EQ(d.rtrn, "\n");
  EXPECT_EQ(d.nshowlines, 100);

  // Both sides grow by 100, from 518 by 334, so each expected change below is either 100 or
  // nothing.
  d.setWidth(618);
  d.setHeight(434);
  EXPECT_EQ(d.scratch_field().Width(), 599);
  EXPECT_EQ(d.scratch_field().Height(), 270);
  EXPECT_EQ(d.ProgressBar1().Width(), 597);
  for (const Place& p : places) {
    if (std::string(p.name) == "Timer1") continue;
    // The text area keeps its top and stretches, while the controls under it move down. Its bottom
    // edge goes from 59 + 170 = 229 to 329 and the progress bar from 236 to 336, so the gap of 7
    // stays.
    EXPECT_EQ(d.findControl(p.name)->Top(), p.top + (p.grows ? 100 : 0)) << p.name;
    EXPECT_EQ(d.findControl(p.name)->Left(), p.left) << p.name;
  }
}

TEST_F(ConvertFileWindow, DosDeckOpenedConvertedMarkedNamedAndSaved) {
  const std::string deck_path = data_path("mopac/mopac2012_formaldehyde-sym.mop");
  const std::string deck = read_data("mopac/mopac2012_formaldehyde-sym.mop");
  // The line of 63 equal signs that parts the header from the text in the window.
  const std::string rule(63, '=');
  const std::string out = path("formaldehyde.mop");
  run_command([&](ConvertFile& d) {
    // Row 2 is 7 + 2 = 9. The size is chosen first so that the check after opening shows that a
    // new file does not reset it.
    d.size_menu().setListIndex(2);  // "text size = 9" before any file
    EXPECT_EQ(d.scratch_field().TextSize(), 9);
    open(d, deck_path);
    EXPECT_EQ(d.fulltext, deck);
    EXPECT_EQ(d.filename0, "mopac2012_formaldehyde-sym.mop");
    // Eleven line ends give twelve lines, below the 100 that a fresh window starts with.
    EXPECT_EQ(d.nshowlines, 12);
    EXPECT_EQ(d.scratch_field().Text(),
              "filename = mopac2012_formaldehyde-sym.mop, creater code = ????, file length = 409 "
              "characters\nendofline for this computer is chr(10)\n"
              "N{chr(3)} = 0, N{chr(10)} = 11, N{chr(13)} = 11\n" +
                  rule + "\n" + deck + "\n");
    EXPECT_EQ(d.scratch_field().TextSize(), 9);

    // The list replaces only what the text area shows. fulltext is untouched, which is why Show
    // Full Text can bring the deck back afterwards.
    d.explain_gremlins().Push();
    EXPECT_EQ(d.scratch_field().Text(), io::gremlin_names("\n"));
    d.size_menu().setListIndex(9);
    EXPECT_EQ(d.scratch_field().TextSize(), 16);
    d.show_all().Push();  // the text, not the list
    EXPECT_EQ(d.scratch_field().Text(), deck);

    // Each of the 11 CR LF pairs loses one byte: 409 - 11 = 398. The header is written anew with
    // the new counts.
    d.generic_convert().Push();
    EXPECT_EQ(d.fulltext.size(), 398u);
    EXPECT_TRUE(d.scratch_field().Text().starts_with(
        "filename = mopac2012_formaldehyde-sym.mop, file length = 398 characters\n"
        "endofline for this computer is chr(10)\nN{chr(3)} = 0, N{chr(10)} = 11, "
        "N{chr(13)} = 0\n"));
    // The bar stands at its maximum of 1000 and the timer is in its initial mode 0 as soon as Push
    // returns.
    EXPECT_EQ(d.ProgressBar1().Value(), 1000);
    EXPECT_EQ(d.Timer1().Mode(), 0);

    // The marks are put into the shown text alone; fulltext keeps its 398 characters, so a later
    // save writes no marks.
    d.show_gremlins().Push();
    EXPECT_TRUE(d.scratch_field().Text().starts_with(
        "filename = mopac2012_formaldehyde-sym.mop, file length = 398 characters<LF>"));
    EXPECT_EQ(d.fulltext.size(), 398u);

    ui::script_save_file(std::nullopt);  // cancelled: nothing written
    d.save_file().Push();
    EXPECT_FALSE(std::filesystem::exists(out));
    save(d, out);
    // Reads the most recent dialog request, so it must come before the next open dialog, which
    // would take that place.
    EXPECT_EQ(ui::dialog_requests().back().filter, "text");
    EXPECT_EQ(ui::dialog_requests().back().proposed_name, "mopac2012_formaldehyde-sym.mop");
    ui::script_open_file(std::nullopt);  // a cancelled open keeps the converted text
    d.OpenFile().Push();
    EXPECT_EQ(d.fulltext.size(), 398u);
    d.cancel_quit().Push();
  });
  EXPECT_TRUE(messages().empty());
  // What Python's re.sub(rb'\r\n|\r|\n', b'\n', data) gives: the deck with LF line ends.
  std::string unix_deck;
  // Dropping every CR equals the pattern above only because each CR in this deck is followed by an
  // LF. A lone CR would vanish here, where the pattern turns it into an LF.
  for (size_t i = 0; i < deck.size(); ++i)
    if (deck[i] != '\r') unix_deck += deck[i];
  EXPECT_EQ(slurp(out), unix_deck);

  // The saved deck opens in the main window as the original does.
  ui::script_open_file(deck_path);
  (*w).FileOpen_Action();
  // g refers to the one shared set of globals, which the second open overwrites. The atom count
  // and three coordinates are therefore copied before it.
  core::Globals& g = globals();
  const int64_t natoms = g.natoms;
  const std::vector<double> xyz = {g.x[2], g.y[3], g.z[4]};
  ui::script_open_file(out);
  (*w).FileOpen_Action();
  // The literal 4 keeps the comparison from passing when both opens fail in the same way.
  EXPECT_EQ(natoms, 4);
  EXPECT_EQ(g.natoms, natoms);
  EXPECT_EQ((std::vector<double>{g.x[2], g.y[3], g.z[4]}), xyz);
  (*w).state().TextHasChanged = false;
}

// Carries several files through one window, so it also covers moving from a binary file to a text
// and between encodings without closing in between.
TEST_F(ConvertFileWindow, BinaryAndMacFilesAreSavedAsTheirBytes) {
  const std::string gz = read_data("gaussian/g09_dvb_bomd.out.gz");
  const std::string gjf = read_data("gaussian/cclib_dvb_gopt.gjf");
  run_command([&](ConvertFile& d) {
    open(d, data_path("gaussian/g09_dvb_bomd.out.gz"));
    EXPECT_EQ(d.fulltext, gz);
    // The preview ends with the first 200 bytes of the archive and a newline, whereas fulltext
    // holds all of it.
    EXPECT_TRUE(d.scratch_field().Text().ends_with(gz.substr(0, 200) + "\n"));
    // Saved before the repair below changes the text, so this copy has to match the original byte
    // for byte.
    save(d, path("copy.gz"));
    d.zap_menu().setListIndex(2);
    d.zap_gremlins().Push();
    EXPECT_NE(d.scratch_field().Text().find("file length = 219108 characters\n"
                                            "local endofline for this computer is chr(10)\n"),
              std::string::npos);
    EXPECT_EQ(d.ProgressBar1().Value(), 0);  // the repairs leave the bar alone

    open(d, data_path("gaussian/cclib_dvb_gopt.gjf"));
    EXPECT_EQ(d.nshowlines, 100);  // a new file starts again from 100
    // Row 1 is "Convert DOS to Mac Classic ": the saved file must hold no LF at all.
    d.zap_menu().setListIndex(1);
    d.zap_gremlins().Push();
    save(d, path("mac.gjf"));
    // Works on the Mac text left by the previous repair, not on the opened file. The result must
    // equal the original, which proves that the round trip loses nothing.
    d.zap_menu().setListIndex(4);
    d.zap_gremlins().Push();
    save(d, path("dos.gjf"));

    open(d, data_path("convert/angstrom_utf8.txt"));
    // Counts characters, not bytes: the first letter takes two bytes in UTF-8, so this file of 6
    // bytes has 5 characters.
    EXPECT_NE(d.scratch_field().Text().find("file length = 5 characters"), std::string::npos);
    // Below the rule: the same line on screen from either file.
    const auto preview = [](const std::string& shown) { return shown.substr(shown.find("===")); };
    const std::string utf8_shown = preview(on_screen(d));
    EXPECT_EQ(utf8_shown, std::string(63, '=') + "\n\xC3\x85 1.0\n");
    save(d, path("utf8.txt"));
    // The same letter is one byte here. It must look alike on screen and still be saved as that
    // single byte, so decoding for display may not leak into the saved text.
    open(d, data_path("convert/angstrom_latin1.txt"));
    EXPECT_EQ(preview(on_screen(d)), utf8_shown);
    EXPECT_EQ(d.nshowlines, 1);
    save(d, path("latin1.txt"));
    d.Close();  // the close box
  });
  EXPECT_EQ(slurp(path("copy.gz")), gz);
  EXPECT_EQ(slurp(path("mac.gjf")).size(), 3317u);
  EXPECT_EQ(slurp(path("mac.gjf")).find('\n'), std::string::npos);
  EXPECT_EQ(slurp(path("dos.gjf")), gjf);
  EXPECT_EQ(slurp(path("utf8.txt")), read_data("convert/angstrom_utf8.txt"));
  EXPECT_EQ(slurp(path("latin1.txt")), read_data("convert/angstrom_latin1.txt"));

  // After the close box, and after Exit, the next command builds a fresh window.
  for (int round = 0; round < 2; ++round) {
    // Round 0 follows the close box of the session above, round 1 follows the Exit pushed in round
    // 0.
    run_command([&](ConvertFile& d) {
      EXPECT_EQ(d.fulltext, "");
      EXPECT_EQ(d.filename0, "");
      EXPECT_EQ(d.nshowlines, 100);
      EXPECT_EQ(d.scratch_field().Text(), "");
      EXPECT_EQ(d.size_menu().ListIndex(), 5);
      EXPECT_EQ(d.scratch_field().TextSize(), 12);
      // Leaves a loaded file and another text size behind, so a window that was reused instead of
      // rebuilt would fail the checks of the next round.
      open(d, data_path("convert/five_crlf_lines.txt"));
      d.size_menu().setListIndex(0);
      d.cancel_quit().Push();
    });
  }
}

// An outside judge of the line ends, independent of the byte comparisons in the other tests.
TEST_F(ConvertFileWindow, FileJudgesTheLineEndsOfTheSavedFiles) {
  if (!file_verdict(data_path("convert/mixed_line_ends.txt")))
    GTEST_SKIP() << "file(1) is not installed (Debian package file)";
  run_command([&](ConvertFile& d) {
    open(d, data_path("mopac/mopac2012_formaldehyde-sym.mop"));
    d.generic_convert().Push();
    save(d, path("unix.mop"));
    open(d, data_path("gaussian/cclib_dvb_gopt.gjf"));
    d.zap_menu().setListIndex(1);
    d.zap_gremlins().Push();
    save(d, path("mac.gjf"));
    d.cancel_quit().Push();
  });
  // The untouched input is judged first: it shows that the program does report CRLF, so its
  // silence about line ends for the converted file means plain LF.
  EXPECT_EQ(file_verdict(data_path("mopac/mopac2012_formaldehyde-sym.mop")),
            "ASCII text, with CRLF line terminators");
  EXPECT_EQ(file_verdict(path("unix.mop")), "ASCII text");
  EXPECT_EQ(file_verdict(path("mac.gjf")), "ASCII text, with CR line terminators");
}

TEST_F(ConvertFileWindow, FailedReadsAndWritesChangeNothingAndSaySo) {
  // The temporary stream is closed at the end of the statement, so the file is on disk before the
  // session starts.
  std::ofstream(path("plain")) << "a plain file";
  run_command([&](ConvertFile& d) {
    // Before any file: Show Full Text and Show Gremlins on the empty text.
    d.show_gremlins().Push();
    EXPECT_EQ(d.scratch_field().Text(), "");
    d.show_all().Push();
    EXPECT_EQ(d.scratch_field().Text(), "");

    open(d, data_path("convert/mixed_line_ends.txt"));
    d.show_gremlins().Push();  // fewer than 81 characters are marked all the same
    // Kept to show that the failed open further down leaves even the marked display as it was, not
    // just the text behind it.
    const std::string marked = d.scratch_field().Text();
    EXPECT_NE(marked.find("A<CR>\n<LF><LF>B<CR>\nC<LF><LF>D<LF><LF><CR>\nE<LF><LF>"), std::string::npos) << marked;

    open(d, path("missing.txt"));
    // Stops the session if no message came, since the next line reads the first one.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].starts_with("The file \"missing.txt\" could not be read"));
    EXPECT_EQ(d.filename0, "mixed_line_ends.txt");
    EXPECT_EQ(d.scratch_field().Text(), marked);

    // "plain" is a regular file, so nothing can be created beneath it. This makes the write fail
    // whatever rights the user running the test has.
    save(d, path("plain/out.txt"));
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[1], "The file \"out.txt\" could not be written.");
    EXPECT_EQ(slurp(path("plain")), "a plain file");
    EXPECT_EQ(d.fulltext, read_data("convert/mixed_line_ends.txt"));
    d.cancel_quit().Push();
  });
}

}  // namespace
}  // namespace vextal::app
