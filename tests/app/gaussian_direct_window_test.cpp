// The direct open of a Gaussian output in the window: the dialogs and their cancels, a whole
// read with its deck, levels and end-of-job message, a running job's tail, the frame set and
// the last four geometries in the molecule slots.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/menu_bar.h"
#include "core/globals.h"
#include "fields/set_scaling_factor.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/files.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using test::TestWindow;
namespace fs = std::filesystem;

bool contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

enum class Scaling { Accept, Auto, Cancel };

// Queues the answer for the next modal window, so it must be called before the action that opens
// the dialog. The lambda copies both arguments because it runs after this function has returned.
// The factor matters only for Accept; Auto and Cancel leave the field untouched.
void script_scaling(Scaling answer, const std::string& factor = "0.95") {
  ui::script_modal([answer, factor](ui::Window& win) {
    auto& d = dynamic_cast<fields::set_scaling_factor&>(win);
    if (answer == Scaling::Cancel) {
      d.cancel().Push();
    } else if (answer == Scaling::Accept) {
      d.scale_factor_field().setText(factor);
      d.Accept(0).Push();
    } else {
      d.Accept(1).Push();
    }
  });
}

std::string rule() { return " ---------------------------------------------------------------------\n"; }

/// An output of `count` standard-orientation tables of three atoms, the last one moved.
std::string three_geometries(int count) {
  std::string t = " # HF/3-21G opt\n";
  for (int k = 0; k < count; ++k) {
    t += "                         Standard orientation:\n" + rule() +
         " Center     Atomic      Atomic             Coordinates (Angstroms)\n"
         " Number     Number       Type             X           Y           Z\n" + rule();
    t += "      1          8           0        0.000000    0.000000    0.000000\n";
    t += "      2          1           0        0.960000    0.000000    0.000000\n";
    // std::to_string writes six decimals, which fits the width of the other coordinates: k = 0
    // gives 0.930000, k = 1 gives 0.940000 and k = 2 gives 0.950000. Each table therefore differs
    // from the one before only in this y value.
    t += "      3          1           0       -0.240000    " + std::to_string(0.93 + 0.01 * k) + "    0.000000\n";
    t += rule();
  }
  return t;
}

// Holds a window and a scratch folder for the tests of the direct open. A test queues the dialog
// answers first, then starts the open, and afterwards checks the window, the globals and the
// recorded messages. Input comes either from the shared Gaussian test data through data() or from
// text stored with write().
class GaussianDirectWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    test::set_gaussian_read_defaults(*w);
    dir = fs::path(::testing::TempDir()) / ("gdirect_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Messages collect in a list outside the fixture, so without this the counts in a test would
    // include those of an earlier one.
    vextal::test::clear_messages();
  }
  void TearDown() override {
    w->new_gaussian_timer().setMode(0);
    w->state().TextHasChanged = false;
    fs::remove_all(dir);
  }
  std::string data(const std::string& name) const { return vextal::test::data_path("gaussian/" + name); }
  std::string write(const std::string& name, const std::string& text) const {
    const std::string p = (dir / name).string();
    // The temporary stream closes at the end of this statement, so the whole text is written out
    // before the path is returned. Binary mode keeps the line ends as given.
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
  // Answers the scaling dialog and the file dialog in the order the open shows them. With mode 1 a
  // folder chooser comes before both, so the caller must queue script_select_folder first.
  void open(const std::string& path, Scaling scaling = Scaling::Auto, int64_t mode = 0) {
    script_scaling(scaling);
    ui::script_open_file(path);
    w->open_gaussian_output_directly(mode);
  }
  const std::vector<std::string>& messages() const { return vextal::test::messages(); }

  TestWindow w;
  fs::path dir;
};

TEST_F(GaussianDirectWindow, ACancelledDialogChangesNothing) {
  w->load_deck_text("kept deck");
  w->Cycle().setText("7");
  globals().method = "am1";
  w->state().Qshowiterations = false;
  // Each row cancels one dialog in the chain of folder, scaling factor and file. The expected
  // message count is 1 only in mode 1, where a prompt about the folder comes up before the first
  // dialog.
  const struct {
    const char* name;
    int64_t mode;
    bool folder, scaling, file;  // which dialogs are answered; the first false one is cancelled
    size_t messages;
  } cases[] = {
      {"folder chooser", 1, false, false, false, 1},
      {"scaling factor", 0, true, false, false, 0},
      {"open-file dialog", 0, true, true, false, 0},
      {"open-file dialog in the frame set", 1, true, true, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    vextal::test::clear_messages();
    // Only the dialogs that should be reached get an answer. In the second row the folder is
    // skipped, the scaling dialog is cancelled and no file is queued, so zero pending scripts at
    // the end shows that the cancelled dialog really came up.
    if (c.mode == 1) ui::script_select_folder(c.folder ? std::optional<std::string>(dir.string()) : std::nullopt);
    if (c.folder) script_scaling(c.scaling ? Scaling::Auto : Scaling::Cancel);
    if (c.scaling) ui::script_open_file(std::nullopt);
    w->open_gaussian_output_directly(c.mode);
    EXPECT_EQ(messages().size(), c.messages);
    if (c.mode == 1) {
      ASSERT_FALSE(messages().empty());
      // rfind with position 0 can match only at the very start, so a result of 0 means that the
      // message begins with this text.
      EXPECT_EQ(messages()[0].rfind("You will be asked to select (or create) a folder", 0), 0u);
    }
    EXPECT_EQ(w->TextField().Text(), "kept deck");
    EXPECT_EQ(w->Cycle().Text(), "7");
    EXPECT_EQ(globals().method, "am1");
    EXPECT_FALSE(w->state().Qshowiterations);
    EXPECT_EQ(w->Title(), "Untitled");
    EXPECT_EQ(ui::pending_dialog_scripts(), 0u);
  }
  EXPECT_EQ(globals().Qcancel_open, false);
}

TEST_F(GaussianDirectWindow, WaterEndToEnd) {
  globals().scale_factor = 1;
  w->new_gaussian_timer().setMode(2);
  open(data("g16_water_hf_pcm.log"), Scaling::Auto);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].rfind("Gaussian calculation was completed, and an optimized  geometry was found.\n\n", 0), 0u)
      << messages()[0];
  core::Globals& g = globals();
  core::MainWindowState& s = w->state();
  EXPECT_EQ(w->Title(), "g16_water_hf_pcm.xyz");
  EXPECT_EQ(s.savewindowname, "g16_water_hf_pcm.xyz");
  EXPECT_DOUBLE_EQ(g.scale_factor, 0.9613) << "auto assign leaves it to the route";
  EXPECT_EQ(w->Cycle().Text(), "2");
  EXPECT_EQ(w->new_gaussian_timer().Mode(), 0);
  EXPECT_EQ(g.natoms, 3);
  EXPECT_EQ(g.charge, 0);
  EXPECT_EQ(g.multiplicity, 1);
  // The energy carries the method the log's SCF lines name.
  EXPECT_EQ(g.secondline, "g16_water_hf_pcm [PG=c2v]  {E(RHF) =-74.966349698 au, iter=2}, ");
  EXPECT_EQ(g.thirdline, "H2O1  {E(RHF) =-74.966349698 au} {charge=0, multiplicity =1}, total dipole "
                         "moment = 1.7068 Debye, PG=c2v");
  EXPECT_TRUE(contains(w->TextField().Text(), g.secondline)) << w->TextField().Text();
  EXPECT_EQ(w->statictexthof().Text(), "charge");
  // The deck read back carries the charges to four places; their sum is what the field shows.
  EXPECT_EQ(w->hof().Text().rfind("+0.000", 0), 0u) << w->hof().Text();
  EXPECT_TRUE(s.Qlevels);
  EXPECT_EQ(s.nesocc, 5);
  EXPECT_EQ(s.nesvir, 2);
  EXPECT_EQ(s.symocc[1], "A1");
  EXPECT_TRUE(s.Qshowiterations);
  EXPECT_TRUE(s.Qshowonthefly);
  EXPECT_FALSE(g.Qdirect_open);

  // A factor the user chose stays.
  vextal::test::clear_messages();
  // This time the dialog is accepted with the default text of script_scaling, 0.95, and the same
  // log must not replace it with 0.9613.
  open(data("g16_water_hf_pcm.log"), Scaling::Accept);
  EXPECT_DOUBLE_EQ(g.scale_factor, 0.95);
}

// The Gaussian output command's items 5 and 6 are the direct open, with its own dialogs.
// A route whose method the program has no row for: the energy is named by the log's own SCF
// lines, by both the direct and the buffered open.
TEST_F(GaussianDirectWindow, TheEnergyNamesTheRunsOwnMethod) {
  const struct {
    const char* file;
    const char* label;
  } cases[] = {{"g16_modred_scan_error.log", "{E(RM062X) ="},
               {"g16_stable_modred_link.log", "{E(UMN15) ="}};
  for (const auto& c : cases) {
    for (const bool direct : {true, false}) {
      SCOPED_TRACE(std::string(c.file) + (direct ? " direct" : " buffered"));
      if (direct) {
        open(data(c.file));
      } else {
        // The buffered open is reached through item 0 of the menu command and asks the same two
        // questions, so its answers are queued by hand instead of through open().
        script_scaling(Scaling::Auto);
        ui::script_open_file(data(c.file));
        Menu().choose(*Menu().find("open_gaussian_output", 0));
      }
      const core::Globals& g = globals();
      EXPECT_TRUE(contains(g.secondline, c.label)) << g.secondline;
      EXPECT_TRUE(contains(g.thirdline, c.label)) << g.thirdline;
      EXPECT_FALSE(contains(w->TextField().Text(), "RB+HF-LYP"));
      w->new_gaussian_timer().setMode(0);
    }
  }
}

TEST_F(GaussianDirectWindow, TheOutputCommandHandsItsDirectItemsOver) {
  script_scaling(Scaling::Auto);
  ui::script_open_file(data("g16_water_hf_pcm.log"));
  EXPECT_TRUE(w->open_gaussian_output_Action(5));
  EXPECT_EQ(ui::pending_dialog_scripts(), 0u);
  EXPECT_EQ(globals().natoms, 3);
  EXPECT_EQ(w->Title(), "g16_water_hf_pcm.xyz");
  EXPECT_TRUE(w->state().Qlevels);

  // Item 6 asks for the folder of the frames first; a cancel there changes nothing.
  vextal::test::clear_messages();
  w->load_deck_text("kept deck");
  ui::script_select_folder(std::nullopt);
  // The return value is true even for the cancelled open, so the cancel shows only in the
  // unchanged text and the used-up script.
  EXPECT_TRUE(w->open_gaussian_output_Action(6));
  EXPECT_EQ(w->TextField().Text(), "kept deck");
  EXPECT_EQ(ui::pending_dialog_scripts(), 0u);
}

TEST_F(GaussianDirectWindow, ARunningJobLeavesItsTailInView) {
  open(data("g09_opt_running_truncated.log"));
  // The streamed front() is evaluated only when the check fails, and then the list has at least
  // one entry.
  EXPECT_TRUE(messages().empty()) << messages().front();
  const std::string text = vextal::test::read_data("gaussian/g09_opt_running_truncated.log");
  std::vector<std::string> lines;
  // Rebuilds the expected tail from the raw log. A missing final newline makes next the text size,
  // which also ends the loop; "a\nb\n" gives two lines and no empty third one.
  for (size_t at = 0, next; at < text.size(); at = next + 1) {
    next = text.find('\n', at);
    if (next == std::string::npos) next = text.size();
    std::string l = text.substr(at, next - at);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    // A line with a backslash becomes an empty line instead of being dropped, so it still counts
    // among the last hundred.
    lines.push_back(l.find('\\') == std::string::npos ? l : "");
  }
  if (!lines.empty() && lines.back().empty() && !text.empty() && text.back() == '\n') lines.pop_back();
  std::string tail;
  // The text area is expected to hold the last 100 lines, each with a newline. The log must have
  // at least that many, because the unsigned subtraction would wrap below zero.
  for (size_t i = lines.size() - 100; i < lines.size(); ++i) tail += lines[i] + "\n";
  EXPECT_EQ(w->TextField().Text(), tail);
  EXPECT_GT(globals().natoms, 0);
}

TEST_F(GaussianDirectWindow, AFailureIsReportedWithItsLine) {
  open(data("malformed/cve-2022-46291.g09"));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].rfind("Fatal error in reading line number 7 shown below.\n\n", 0), 0u) << messages()[0];
}

TEST_F(GaussianDirectWindow, FrameSetStoresFivePicturesAGeometry) {
  const std::string out = write("three.log", three_geometries(3));
  const fs::path frames = dir / "frames";
  fs::create_directories(frames);
  w->n1_input().setText("1");
  w->n2_input().setText("2");
  w->n3_input().setText("3");
  ui::script_select_folder(frames.string());
  open(out, Scaling::Auto, 1);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(frames)) names.push_back(e.path().filename().string());
  // directory_iterator gives the entries in no fixed order, so they are sorted before the first
  // and last are compared. Three geometries at five pictures each make 15, numbered from g001 to
  // g015.
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), 15u);
  EXPECT_EQ(names.front(), "g001.png");
  EXPECT_EQ(names.back(), "g015.png");
  EXPECT_EQ(globals().n123xyz[3], 3);
  // Oriented: n1 at the origin, n2 on +x.
  EXPECT_NEAR(globals().x[1], 0, 1e-9);
  EXPECT_GT(globals().x[2], 0);

  // An empty field reads as 0 and "2.7" is cut to 2, which then equals n2. Rows three and four
  // name atoms 9 and 4 of a molecule that has three. The member end is the part of the message
  // that shows the numbers as they were read.
  const struct {
    const char *n1, *n2, *n3, *end;
  } refused[] = {
      {"", "", "", "n1=0, n2=0, n3=0"},
      {"1", "2", "2.7", "n1=1, n2=2, n3=2"},
      {"1", "9", "2", "n1=1, n2=9, n3=2"},  // n2 beyond the molecule
      {"1", "2", "4", "n1=1, n2=2, n3=4"},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.end);
    // Empties the folder of the previous pass, at first the 15 pictures stored above, so that
    // is_empty below speaks for this pass alone.
    fs::remove_all(frames);
    fs::create_directories(frames);
    vextal::test::clear_messages();
    w->n1_input().setText(r.n1);
    w->n2_input().setText(r.n2);
    w->n3_input().setText(r.n3);
    ui::script_select_folder(frames.string());
    open(out, Scaling::Auto, 1);
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[1], std::string("Can't orient molecule, please make sure n1<>n2<>n3; ") + r.end);
    EXPECT_TRUE(fs::is_empty(frames));
  }
}

TEST_F(GaussianDirectWindow, LastFourGeometriesGoIntoTheSlots) {
  core::MainWindowState& s = w->state();
  // Fills slots 0 to 5, one on each side of the four that are to be written, and marks slot 2 as
  // unused. The load must set that flag and must not touch slots 0 and 5.
  for (int64_t n = 0; n <= 5; ++n) {
    s.window_text[n] = "deck " + std::to_string(n);
    s.window_name[n] = "name " + std::to_string(n);
    s.Qwindow[n] = n != 2;
  }
  script_scaling(Scaling::Auto);
  ui::script_open_file(data("g09_dvb_gopt.out"));
  // The action returns false although the geometries were loaded, so the slots and the message are
  // what count. The flag checked next is down again, and the plain open at the end stores nothing.
  EXPECT_FALSE(w->load_last_4_in_windows_Action());
  EXPECT_FALSE(s.Qstore_gaussian_windows);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "The last 4 geometries are loaded into Windows 1-4, press OK to load terminal geometry");
  for (int64_t n = 1; n <= 4; ++n) {
    // The log ends with geometry 7, so the last four are 4 to 7: slot 1 gets [4] and slot 4 gets
    // [7].
    const std::string name = "g09_dvb_gopt.xyz [" + std::to_string(n + 3) + "]";
    EXPECT_EQ(s.window_name[n], name);
    EXPECT_TRUE(s.Qwindow[n]);
    EXPECT_EQ(w->restore_window(n).Text(), "load window(" + std::to_string(n) + ")=" + name);
    EXPECT_TRUE(contains(s.window_text[n], "g09_dvb_gopt  {E(")) << s.window_text[n].substr(0, 200);
  }
  EXPECT_EQ(s.window_text[0], "deck 0");
  EXPECT_EQ(s.window_name[5], "name 5");

  // Two more geometries push the last two down; the plain direct open leaves the slots alone.
  vextal::test::clear_messages();
  script_scaling(Scaling::Auto);
  ui::script_open_file(data("g16_water_hf_pcm.log"));
  // The water log has two geometries, so the slots move down by two: [6] and [7] go from slots 3
  // and 4 to 1 and 2, and the new ones take 3 and 4.
  w->load_last_4_in_windows_Action();
  EXPECT_EQ(s.window_name[1], "g09_dvb_gopt.xyz [6]");
  EXPECT_EQ(s.window_name[2], "g09_dvb_gopt.xyz [7]");
  EXPECT_EQ(s.window_name[3], "g16_water_hf_pcm.xyz [1]");
  EXPECT_EQ(s.window_name[4], "g16_water_hf_pcm.xyz [2]");
  open(data("g09_dvb_gopt.out"));
  EXPECT_EQ(s.window_name[4], "g16_water_hf_pcm.xyz [2]");
}


// A folder, a file that cannot be read or one that is gone is refused before the window is
// reset: the molecule, the deck and the fields stay.
TEST_F(GaussianDirectWindow, APathThatIsNoReadableFileIsRefusedBeforeTheReset) {
  open(data("g16_water_hf_pcm.log"));
  ASSERT_EQ(globals().natoms, 3);
  w->load_deck_text("kept deck");
  w->Cycle().setText("7");
  const std::string title = w->Title();
  const double x2 = globals().x[2];

  const fs::path folder = dir / "a_folder.log";
  fs::create_directories(folder);
  const fs::path unreadable = write("unreadable.log", " Entering Gaussian System\n");
  fs::permissions(unreadable, fs::perms::none);
  const bool root = static_cast<bool>(std::ifstream(unreadable));  // root reads it anyway
  for (const fs::path& p : {folder, unreadable, dir / "missing.log"}) {
    if (p == unreadable && root) continue;
    SCOPED_TRACE(p.string());
    vextal::test::clear_messages();
    open(p.string());
    const std::string name = p.filename().string();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "The file \"" + name + "\" could not be read: The file \"" + name +
                                 "\" could not be opened.");
    EXPECT_EQ(globals().natoms, 3);
    EXPECT_EQ(globals().x[2], x2);
    EXPECT_EQ(w->TextField().Text(), "kept deck");
    EXPECT_EQ(w->Cycle().Text(), "7");
    EXPECT_EQ(w->Title(), title);
  }
}

TEST_F(GaussianDirectWindow, ItsModesShowAtOnce) {
  open(data("g09_am1_freq.log"));
  // Four atoms have 3 * 4 - 6 = 6 vibrations, the six among which mode 4 is picked below.
  ASSERT_EQ(globals().natoms, 4);
  vextal::test::clear_messages();
  Menu().choose(menu_item("show_vibrations"));
  EXPECT_TRUE(messages().empty()) << messages().front();
  EXPECT_TRUE(w->state().Qshowvibrations);
  EXPECT_EQ(w->state().showmode_counter, 4);  // the most intense of the six
  EXPECT_EQ(w->SymLevel().Text(), "2052.99");
  Menu().choose(menu_item("show_vibrations"));
  EXPECT_FALSE(w->state().Qshowvibrations);
}

}  // namespace
}  // namespace vextal::app
