// The MOPAC result commands through a real main window, chosen from the menu bar: output,
// archive and Cache files answered by scripted dialogs, archive text in the text area, the
// MOPAC 2005 form, and a round trip through the installed mopac program.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/menu_bar.h"
#include "base/convert.h"
#include "base/text.h"
#include "core/deck_text.h"
#include "core/globals.h"
#include "jobs/mopac_output_read.h"
#include "jobs/mopac_text.h"
#include "mainwindow_support.h"
#include "support/mopac_run.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/files.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

namespace fs = std::filesystem;
using vextal::test::messages;

// Gives the shared menu bar back the captions and marks the commands change, and closes
// without the save question.
class TestWindow : public test::TestWindow {
 public:
  // The base class has already built the window here, so the captions can be read before a command
  // alters them.
  TestWindow() {
    for (ui::MenuItem* item : items()) m_captions.push_back(item->Text());
    m_heavies = (*this)->number_heavies().Checked();
    test::set_drawing_defaults(**this);
  }
  // Captions are put back by position, which works because items() lists the same four items in
  // the same order as in the constructor. The body runs before the base class closes the window,
  // so the cleared flag takes effect in time.
  ~TestWindow() {
    (*this)->state().TextHasChanged = false;
    for (size_t i = 0; i < m_captions.size(); ++i) items()[i]->setText(m_captions[i]);
    (*this)->number_heavies().setChecked(m_heavies);
  }

 private:
  // The order of this list is part of the contract between constructor and destructor; m_captions
  // has no other link to the items.
  std::vector<ui::MenuItem*> items() const {
    MainWindow& w = **this;
    return {&w.EditUndo(), &w.renumber_n1_via_mouse(), &w.force_sequential(), &w.force_planar()};
  }
  std::vector<std::string> m_captions;
  bool m_heavies = false;
};

void choose(const char* name) { Menu().choose(menu_item(name)); }
void choose(const char* name, int64_t index) { Menu().choose(menu_item(name, index)); }

// Hands the deck to the window's own cleanup instead of filling the globals directly, so the
// molecule and the text area start out matching.
void load(MainWindow& w, const std::string& deck) {
  w.TextField().setText(deck);
  w.cleanup_input_file(0);
}

// Binary mode keeps carriage returns and newlines as they are on disk, which the line-end check
// depends on. A file that cannot be opened gives an empty string.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Distances do not change when a molecule is shifted or turned, so they can compare geometries
// that two readers place differently.
double distance(const core::Globals& g, int64_t i, int64_t j) {
  return std::hypot(g.x[i] - g.x[j], g.y[i] - g.y[j], g.z[i] - g.z[j]);
}

// What a refused or cancelled command must leave alone. The title is read from the default main
// window, as in the other title checks here.
struct Snapshot {
  std::string text;
  int64_t natoms;
  std::string title;
};
Snapshot snapshot(MainWindow& w) {
  return {w.TextField().Text(), globals().natoms, default_mainwindow().Title()};
}
void expect_unchanged(MainWindow& w, const Snapshot& before) {
  EXPECT_EQ(w.TextField().Text(), before.text);
  EXPECT_EQ(globals().natoms, before.natoms);
  EXPECT_EQ(default_mainwindow().Title(), before.title);
}

// Follows one output file through the whole command: geometry, charges, the title line made from
// the results, the window title, the deck text and the scratch copy.
TEST(MopacCommands, OutputFileBringsGeometryChargesAndTitle) {
  TestWindow w;
  ui::script_open_file(vextal::test::data_path("mopac/water_zmat.out"));
  choose("grab_last_geom");
  EXPECT_TRUE(messages().empty());
  const core::Globals& g = globals();
  // Fatal, because the checks below index up to atom 3.
  ASSERT_EQ(g.natoms, 3);
  EXPECT_TRUE(g.Qxyz);
  EXPECT_TRUE(g.Qcharges);
  EXPECT_EQ(g.firstline, "PM7 PRECISE");
  EXPECT_EQ(g.secondline, "hof = -57.79986 kcal/mol, dipole moment = 2.129 D (grad=0.001)");
  EXPECT_EQ(g.atom[3], "H");
  EXPECT_NEAR(g.x[3], -0.253386885, 1e-8);
  EXPECT_NEAR(g.y[3], 0.921091530, 1e-8);
  EXPECT_NEAR(g.atomcharge[1], -0.6494, 1e-4);  // the deck's charge column has four decimals
  EXPECT_EQ(default_mainwindow().Title(), "water_zmat.out");
  EXPECT_EQ(w->state().filename_save, "water_zmat.out");
  EXPECT_TRUE(w->state().Qdrawmolecule);
  // The caption must be back to its neutral wording, as a new molecule makes atom numbers in it
  // meaningless.
  EXPECT_EQ(w->force_planar().Text(), "Force n1-n2 to be locally planar");
  EXPECT_TRUE(w->TextField().Text().starts_with("PM7 PRECISE\n")) << w->TextField().Text();

  // The scratch copy holds the output with carriage-return line ends.
  const std::string scratch = slurp(ui::FileRef::beside_program("work.out").AbsolutePath());
  EXPECT_EQ(scratch.find('\n'), std::string::npos);
  const std::string original = vextal::test::read_data("mopac/water_zmat.out");
  // Each newline of the source becomes one carriage return, and the copy has one more.
  EXPECT_EQ(std::count(scratch.begin(), scratch.end(), '\r'),
            std::count(original.begin(), original.end(), '\n') + 1);
}

TEST(MopacCommands, OutputsWithoutGeometryAndCancelsChangeNothing) {
  TestWindow w;
  load(*w, vextal::test::read_data("mopac/acetate_charge.mop"));
  const Snapshot before = snapshot(*w);

  // An empty answer stands for a cancelled file dialog, which must be silent as well as without
  // effect.
  ui::script_open_file(std::nullopt);
  choose("grab_last_geom");
  expect_unchanged(*w, before);
  EXPECT_TRUE(messages().empty());

  for (const char* name : {"mopac/unknown_element_error.out", "mopac/unknown_keyword_error.out"}) {
    SCOPED_TRACE(name);
    // Cleared on each pass, so that the comparison sees one message and not those of the earlier
    // file too.
    vextal::test::clear_messages();
    ui::script_open_file(vextal::test::data_path(name));
    choose("grab_last_geom");
    expect_unchanged(*w, before);  // the copying log and title are taken back
    EXPECT_EQ(messages(),
              std::vector<std::string>{"No geometry was found in this MOPAC output file"});
  }
}

TEST(MopacCommands, GradientsVariantIsCartesianAndRetitles) {
  TestWindow w;
  // The process number in the folder name keeps test programs that run at the same time apart.
  const fs::path dir =
      fs::temp_directory_path() / ("vextal_mopac_in_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path copy = dir / "water.in.out";
  fs::copy_file(vextal::test::data_path("mopac/water_zmat.out"), copy,
                fs::copy_options::overwrite_existing);
  ui::script_open_file(copy.string());
  choose("grab_gradients");
  // The folder can go at once, since the remaining checks look at the molecule and the window, not
  // at the file.
  fs::remove_all(dir);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(globals().natoms, 3);
  EXPECT_TRUE(globals().Qxyz);
  // The ".in" inside water.in.out is replaced by ".xyz", because the deck is now Cartesian; the
  // saved window name follows suit.
  EXPECT_EQ(default_mainwindow().Title(), "water.xyz.out");
  EXPECT_EQ(w->state().savewindowname, "water.xyz.out");
}

// A row of a Z-matrix listing in its narrow columns: symbol 11, bond 21, angle 38, dihedral
// 51, reference atoms 65, 70 and 75; "*" after the bond marks it optimised.
std::string zmatrix_row(int n, const char* symbol, double r, double a, int n3, int n2) {
  // The row is built by overwriting a line of 80 blanks, so fields keep their columns whatever was
  // written before. For row 3, the bond 0.96000 ends in column 30, the star stands in 32, the
  // angle 104.50000 ends in 48 and the reference atoms end in 68, 73 and 78.
  std::string line(80, ' ');
  const auto put = [&](size_t column, const std::string& text) {
    // Columns count from 1 and string positions from 0, hence the minus one. Replacing as many
    // characters as the text has keeps the line length unchanged.
    line.replace(column - 1, text.size(), text);
  };
  char buf[32];
  std::snprintf(buf, sizeof buf, "%6d", n);
  put(1, buf);
  put(11, symbol);
  // The first atom has nothing to refer to, so its row ends after the symbol.
  if (n == 1) return base::RTrim(line);
  std::snprintf(buf, sizeof buf, "%10.5f", r);
  put(21, buf);
  put(32, "*");
  std::snprintf(buf, sizeof buf, "%11.5f", a);
  put(38, buf);
  put(51, "    0.00000");
  std::snprintf(buf, sizeof buf, "%4d %4d %4d", n3, n2, 0);
  put(65, buf);
  return line;
}

TEST(MopacCommands, OutputWithOnlyAZmatrixListingGivesAZmatrixDeck) {
  TestWindow w;
  const fs::path file =
      fs::temp_directory_path() / ("vextal_zmat_" + std::to_string(::getpid()) + ".out");
  // The temporary stream is destroyed at the end of this statement, so the file is complete on
  // disk before the dialog hands it to the reader.
  std::ofstream(file) << "AM1 1SCF\n water\n\n   (I)   NA:I   NB:NA:I   NC:NB:NA:I\n"
                      << zmatrix_row(1, "O", 0, 0, 0, 0) << "\n"
                      << zmatrix_row(2, "H", 0.96, 0, 1, 0) << "\n"
                      << zmatrix_row(3, "H", 0.96, 104.5, 1, 2) << "\n"
                      << "\n FINAL HEAT OF FORMATION = -50.0 KCAL\n";
  ui::script_open_file(file.string());
  choose("grab_last_geom");
  fs::remove(file);
  EXPECT_TRUE(messages().empty());
  const core::Globals& g = globals();
  ASSERT_EQ(g.natoms, 3);
  EXPECT_TRUE(g.Qint);
  EXPECT_FALSE(g.Qxyz);
  EXPECT_EQ(g.firstline, "AM1 1SCF");
  // The listing gives a heat but no dipole or gradient, so the title line holds the heat alone,
  // with -50.0 shortened to -50.
  EXPECT_EQ(g.secondline, "hof = -50 kcal/mol");
  EXPECT_NEAR(g.a432[3], 104.5, 1e-9);
  EXPECT_EQ(g.n3[3], 1);
  EXPECT_EQ(g.n2[3], 2);
  // The angle gets flag 1, although the listing has a star after the bond alone.
  EXPECT_EQ(g.oppa432[3], 1);
  // Cartesian coordinates are worked out too, even though the deck stays a Z-matrix: atom 3 lies
  // 0.96 from the atom it refers to.
  EXPECT_NEAR(std::hypot(g.x[3] - g.x[1], g.y[3] - g.y[1], g.z[3] - g.z[1]), 0.96, 1e-6);
}

// Reads each archive through the file dialog and again as pasted text, and expects the same
// molecule from both routes.
TEST(MopacCommands, EveryArchiveLoadsFromTheFileAndAsPastedText) {
  for (const char* name :
       {"acetate_charge", "ammonium_charge_zmat", "benzene_cart", "benzene_mndo_ci", "benzene_zmat",
        "dvb_cart", "formaldehyde_zmat", "hcn_dummy_zmat", "o2_triplet_uhf", "water_zmat",
        "mopac2012_co-", "mopac2012_formaldehyde-sym", "mopac2016_dvb_gopt"}) {
    SCOPED_TRACE(name);
    TestWindow w;
    const std::string file = std::string("mopac/") + name + ".arc";
    ui::script_open_file(vextal::test::data_path(file));
    choose("grab_arc_geom", 0);
    // The streamed part is evaluated only when the check fails, and then there is a message, so
    // front() is not called on an empty list.
    EXPECT_TRUE(messages().empty()) << messages().front();
    const core::Globals& g = globals();
    ASSERT_GE(g.natoms, 2);
    EXPECT_GT(base::InStr(g.secondline, ", hof = "), 0) << g.secondline;
    EXPECT_GT(base::InStr(g.secondline, "dipole moment = "), 0) << g.secondline;
    EXPECT_EQ(default_mainwindow().Title(), std::string(name) + ".arc");
    const int64_t n = g.natoms;
    std::vector<double> d;
    // The distance of atom i from atom 1 is kept at position i - 2, and the comparison below uses
    // the same offset.
    for (int64_t i = 2; i <= n; ++i) d.push_back(distance(g, 1, i));

    w->TextField().setText(vextal::test::read_data(file));
    choose("Convertarcin");
    EXPECT_TRUE(messages().empty()) << messages().front();
    ASSERT_EQ(g.natoms, n);
    for (int64_t i = 2; i <= n; ++i) EXPECT_NEAR(distance(g, 1, i), d[i - 2], 1e-6) << i;
    // The archive read and the conversion are a step each.
    EXPECT_EQ(w->EditUndo().Text(), "Undo (2)");
  }
}

TEST(MopacCommands, ArchiveEntriesRefusalsAndCancel) {
  TestWindow w;
  load(*w, vextal::test::read_data("mopac/acetate_charge.mop"));
  const Snapshot before = snapshot(*w);

  ui::script_open_file(std::nullopt);
  choose("grab_arc_geom", 0);
  expect_unchanged(*w, before);

  // Files that the archive command must turn away, each with the message that sends the user to
  // the right menu item; the last is a proper archive with more than one geometry.
  const struct {
    const char* file;
    const char* message;
  } refusals[] = {
      {"gaussian/g16_water_hf_pcm.log",
       "This appears to be a Gaussian output file, please open using the Gaussian Files menu "
       "options"},
      {"mopac/water_zmat.out",
       "This appears to be a mopac output file, please open using the mopac.out menu option"},
      {"mopac/path_entries.arc",
       "There are 3 separate geometries in this file.  Use n1 to select and open with the next "
       "lower menu item."},
  };
  for (const auto& c : refusals) {
    SCOPED_TRACE(c.file);
    vextal::test::clear_messages();
    ui::script_open_file(vextal::test::data_path(c.file));
    choose("grab_arc_geom", 0);
    EXPECT_EQ(messages(), std::vector<std::string>{c.message});
    expect_unchanged(*w, before);
  }

  vextal::test::clear_messages();
  w->n1_input().setText("2");
  ui::script_open_file(vextal::test::data_path("mopac/path_entries.arc"));
  // Item 0 refused this file above; item 1 reads n1 and takes the second geometry. Its bond length
  // for atom 2 and the reaction coordinate in the title line are both 1.0.
  choose("grab_arc_geom", 1);
  EXPECT_TRUE(messages().empty());
  ASSERT_EQ(globals().natoms, 3);
  EXPECT_NEAR(globals().r43[2], 1.0, 1e-9);
  EXPECT_GT(base::InStr(globals().secondline, "reaction coord=1.00000"), 0);
}

TEST(MopacCommands, CacheFileGivesAChargedCartesianDeck) {
  TestWindow w;
  load(*w, vextal::test::read_data("mopac/acetate_charge.mop"));
  const Snapshot before = snapshot(*w);
  ui::script_open_file(std::nullopt);
  choose("grab_cache_geom");
  expect_unchanged(*w, before);
  EXPECT_TRUE(messages().empty());

  for (const char* refused : {"gaussian/g16_water_hf_pcm.log", "cache/acrolein_obabel.cac"}) {
    SCOPED_TRACE(refused);
    vextal::test::clear_messages();
    ui::script_open_file(vextal::test::data_path(refused));
    choose("grab_cache_geom");
    // Just the number of messages is checked for these refusals, not their wording.
    EXPECT_EQ(messages().size(), 1u);
    expect_unchanged(*w, before);
  }

  vextal::test::clear_messages();
  ui::script_open_file(vextal::test::data_path("cache/water.csh"));
  choose("grab_cache_geom");
  // Unlike the other readers here, this one reports success with a message, so the list is not
  // empty.
  EXPECT_EQ(messages(), std::vector<std::string>{"natoms = 3"});
  const core::Globals& g = globals();
  ASSERT_EQ(g.natoms, 3);
  EXPECT_TRUE(g.Qxyz && g.Qcharges);
  EXPECT_EQ(g.atom[1], "O");
  EXPECT_DOUBLE_EQ(g.atomcharge[1], -0.6494);
  // The three flags are added up, so a total of zero stands for no coordinate being marked for
  // optimisation.
  EXPECT_EQ(g.oppx[2] + g.oppy[2] + g.oppz[2], 0);
  EXPECT_EQ(default_mainwindow().Title(), "water");
  EXPECT_GT(base::InStr(w->TextField().Text(), "-0.6494"), 0);

  // A large molecule: no heavy-atom numbers, and the gray-line display.
  const fs::path big =
      fs::temp_directory_path() / ("vextal_big_" + std::to_string(::getpid()) + ".csh");
  {
    // The inner block closes the stream, so that the file is fully written before the command
    // opens it.
    std::ofstream out(big);
    out << "a\nb\nc\nID dflag anum sym chrg xyz_coordinates partial_charge rflag\n";
    // Writes 801 carbon atoms along the x axis, one unit apart, enough to bring on the display for
    // large molecules.
    for (int i = 1; i <= 801; ++i) out << i << " 0x7 6 C 0 " << i << " 0 0 0.0 1\n";
  }
  // Both settings start opposite to what is expected, so that the checks show a change made by the
  // command.
  w->number_heavies().setChecked(true);
  w->state().Qoptd_gray_line = false;
  vextal::test::clear_messages();
  ui::script_open_file(big.string());
  choose("grab_cache_geom");
  fs::remove(big);
  EXPECT_EQ(messages(), std::vector<std::string>{"natoms = 801"});
  EXPECT_FALSE(w->number_heavies().Checked());
  EXPECT_TRUE(w->state().Qoptd_gray_line);
  w->state().Qoptd_gray_line = false;
}

// The atom lines of a deck (after its three header lines, up to the first blank one).
std::vector<std::string> atom_lines(const std::string& deck) {
  std::vector<std::string> out;
  const std::vector<std::string_view> ls = core::deck::split_lines(deck);
  // split_lines returns views into the deck, so the lines are copied into strings that outlive it.
  // A deck of three lines or fewer gives an empty list.
  for (size_t i = 3; i < ls.size() && !base::Trim(ls[i]).empty(); ++i) out.emplace_back(ls[i]);
  return out;
}

// The command writes the deck without its charge column for one time: running it again changes
// nothing, and an ordinary write afterwards has the column back.
TEST(MopacCommands, Mopac2005FormDropsColumnsOnceAndNamesBlankTitles) {
  TestWindow w;
  load(*w, vextal::test::read_data("mopac/acetate_charge.mop"));
  core::Globals& g = globals();
  g.Qcharges = true;
  // A single letter between blanks is treated as no title and replaced by "[No Title]".
  g.secondline = " x ";
  w->write_deck_by_mode();
  choose("update_for_mopac_2005");
  const std::string once = w->TextField().Text();
  EXPECT_FALSE(g.Qmopac2005);
  EXPECT_EQ(g.secondline, "[No Title]");
  for (const std::string& line : atom_lines(once)) {
    // Seven fields are the symbol and three pairs of coordinate and flag; a charge would make an
    // eighth.
    EXPECT_EQ(jobs::collapsed_fields(line).size(), 7u) << line;
  }
  choose("update_for_mopac_2005");
  EXPECT_EQ(w->TextField().Text(), once);

  // The next ordinary deck has its charge column again.
  w->write_deck_by_mode();
  EXPECT_GT(jobs::collapsed_fields((atom_lines(w->TextField().Text())[0])).size(), 7u);
  // Typed edits are read before the deck is written anew.
  std::string typed = once;
  // Three characters replace three, so the columns stay as they were. The first match is atom 1,
  // which the check below looks at.
  typed.replace(typed.find(" C "), 3, " N ");
  w->TextField().setText(typed);
  choose("update_for_mopac_2005");
  EXPECT_EQ(g.atom[1], "N");
  EXPECT_TRUE(messages().empty());
}

class MopacRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp also skips the test body, so m_mopac is not touched when the program is
    // not installed.
    if (!vextal::test::mopac_installed()) GTEST_SKIP() << vextal::test::kMopacMissing;
    m_mopac.emplace("mopac_trip");
  }
  // Writes the deck, runs MOPAC on it and answers the output's text.
  std::string run(const std::string& name, const std::string& deck) {
    const std::string out = m_mopac->run(name, deck);
    // Not fatal, so the output is still returned and the caller can print it when its own check
    // fails.
    EXPECT_TRUE(m_mopac->exited_cleanly()) << name;
    return out;
  }
  // Optional, because the run folder is set up only after the program has been found.
  std::optional<vextal::test::MopacRun> m_mopac;
};

// Takes the number after the first equals sign that follows the phrase. With no heat in the output
// the result is NaN, which fails a comparison with EXPECT_NEAR instead of passing as zero.
double final_heat(const std::string& out) {
  const size_t at = out.find("FINAL HEAT OF FORMATION");
  if (at == std::string::npos) return NAN;
  return base::val(out.substr(out.find('=', at) + 1));
}

TEST_F(MopacRoundTrip, DecksRunAndTheirResultsComeBackAndRunAgain) {
  for (const char* name : {"water_zmat", "acetate_charge", "dvb_cart"}) {
    SCOPED_TRACE(name);
    TestWindow w;
    load(*w, vextal::test::read_data(std::string("mopac/") + name + ".mop"));
    // The form without the charge column is used for the run, as a deck with charges has more
    // fields than the coordinates need.
    choose("update_for_mopac_2005");
    const std::string out = run(name, w->TextField().Text());
    ASSERT_NE(out.find("JOB ENDED NORMALLY"), std::string::npos) << out;
    // Parses the same output directly, as a reference for what the window command puts into the
    // molecule.
    const jobs::MopacOutput mopac = jobs::read_mopac_output(out);

    ui::script_open_file((m_mopac->dir() / (std::string(name) + ".out")).string());
    choose("grab_last_geom");
    EXPECT_TRUE(messages().empty());
    const core::Globals& g = globals();
    ASSERT_EQ(g.natoms, mopac.natoms);
    for (int64_t i = 1; i <= g.natoms; ++i) {
      EXPECT_NEAR(g.x[i], mopac.atoms[i].x, 1e-8);
      // The charges pass through a column of four decimals, so they may differ by half a unit in
      // the fourth, 0.00005.
      EXPECT_NEAR(g.atomcharge[i], mopac.charges[i], 5e-5);
    }
    std::vector<double> d;
    for (int64_t i = 2; i <= g.natoms; ++i) d.push_back(distance(g, 1, i));

    ui::script_open_file((m_mopac->dir() / (std::string(name) + ".arc")).string());
    choose("grab_arc_geom", 0);
    EXPECT_TRUE(messages().empty());
    // The list starts with atom 2, so it is one shorter than the number of atoms.
    ASSERT_EQ(g.natoms, static_cast<int64_t>(d.size()) + 1);
    for (int64_t i = 2; i <= g.natoms; ++i) EXPECT_NEAR(distance(g, 1, i), d[i - 2], 2e-6);

    // The molecule read back runs again, to the same heat.
    ui::script_open_file((m_mopac->dir() / (std::string(name) + ".out")).string());
    choose("grab_last_geom");
    choose("update_for_mopac_2005");
    // A separate name keeps the second run from overwriting the files of the first.
    const std::string again = run(std::string(name) + "_again", w->TextField().Text());
    ASSERT_NE(again.find("JOB ENDED NORMALLY"), std::string::npos) << again;
    // The second run starts from the first one's result, so both should end at the same heat; the
    // margin of 0.01 allows for rounding in the deck and for where the optimisation stops.
    EXPECT_NEAR(final_heat(again), final_heat(out), 0.01);
  }
}

}  // namespace
}  // namespace vextal::app
