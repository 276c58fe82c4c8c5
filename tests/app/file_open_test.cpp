// The open commands of the File menu and "Generic xyz --> xyz" through a real main window, with
// scripted open dialogs: decks, refused kinds, cancel, small-molecule PDB, generic and Siesta
// files, and MOPAC's own atom counts for real decks.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/text.h"
#include "core/globals.h"
#include "io/file_kind.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/menu.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using vextal::test::data_path;
using vextal::test::messages;
using vextal::test::read_data;

// Closes without the save question and gives the shared menu bar back the captions the open
// commands change.
class OpenWindow : public test::TestWindow {
 public:
  // The captions are saved after the drawing defaults are set, and the destructor puts these same
  // values back.
  OpenWindow() {
    test::set_drawing_defaults(**this);
    for (ui::MenuItem* item : items()) m_captions.push_back({item->Text(), item->Checked()});
    vextal::test::clear_messages();
  }
  // The changed flag is cleared first, as the window goes away after this body and would otherwise
  // ask about saving.
  ~OpenWindow() {
    (*this)->state().TextHasChanged = false;
    for (size_t i = 0; i < m_captions.size(); ++i) {
      items()[i]->setText(m_captions[i].first);
      items()[i]->setChecked(m_captions[i].second);
    }
  }

 private:
  // The saved captions are matched to the items by position, so this list must give the same items
  // in the same order on each call.
  std::vector<ui::MenuItem*> items() const {
    MainWindow& w = **this;
    return {
        &w.renumber_n1_via_mouse(), &w.force_sequential(), &w.force_planar(), &w.gray_line_plot(),
        &w.draw_optimized(),        &w.ribbon_mode(),      &w.show_grids(),   &w.number_heavies(),
        &w.gaussian_mode()};
  }
  std::vector<std::pair<std::string, bool>> m_captions;
};

// A file of its own under the temporary folder.
std::string temp_file(const std::string& name, const std::string& text) {
  // Binary mode keeps the bytes as given, which the files with zero bytes need. The stream is
  // closed before the path is returned, so the caller can open the file at once.
  const std::filesystem::path p = std::filesystem::temp_directory_path() / ("vextal_open_" + name);
  std::ofstream(p, std::ios::binary) << text;
  return p.string();
}

void open_deck(MainWindow& w, const std::string& path) {
  ui::script_open_file(path);
  // The action gives false for accepted and refused files alike. Callers therefore judge the
  // outcome by the messages, the text area and the globals.
  EXPECT_FALSE(w.FileOpen_Action());
}

TEST(FileOpen, DeckIsReadNamedAndDrawn) {
  OpenWindow w;
  ui::script_open_file(data_path("mopac/benzene_cart.mop"));
  // Here the command goes through the menu; open_deck calls the action directly.
  Menu().choose(*Menu().find("FileOpen"));
  EXPECT_TRUE(messages().empty()) << messages().front();
  const core::Globals& g = globals();
  EXPECT_EQ(g.natoms, 12);
  EXPECT_TRUE(g.Qxyz);
  EXPECT_EQ(w->Title(), "benzene_cart.mop");
  EXPECT_EQ(w->state().savewindowname, "benzene_cart.mop");
  EXPECT_EQ(w->Document.Name(), "benzene_cart.mop");
  EXPECT_TRUE(w->state().Qdata);
  EXPECT_TRUE(w->state().Qdrawmolecule);
  EXPECT_FALSE(g.newtext);
  EXPECT_FALSE(g.Qlistresidue);
  EXPECT_EQ(w->force_planar().Text(), "Force n1-n2 to be locally planar");
}

TEST(FileOpen, RefusedKindsAndCancelChangeNothing) {
  OpenWindow w;
  // A known deck is loaded first, so that "unchanged" can be checked against its text, its 12
  // atoms and a coordinate.
  open_deck(*w, data_path("mopac/benzene_cart.mop"));
  const std::string deck = w->TextField().Text();
  const double x5 = globals().x[5];
  struct Case {
    const char* file;
    const char* start;
  };
  const Case cases[] = {
      {"gaussian/g16_water_hf_pcm.log", "This appears to be a Gaussian output file"},
      {"mopac/benzene_cart.out", "This appears to be a mopac output file"},
      {"pdb/acrolein.pdb", "This appears to be a PDB file."},
      {"gaussian/cclib_water_hf_pcm.com", "There is a problem openning this file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    vextal::test::clear_messages();
    // The flag is raised again for every file, because each refused open is expected to clear it.
    globals().Qcompare_structures = true;
    open_deck(*w, data_path(c.file));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].rfind(c.start, 0), 0u) << messages()[0];
    EXPECT_EQ(w->TextField().Text(), deck);
    EXPECT_EQ(globals().natoms, 12);
    // Exact equality is meant: a refused open must leave the number alone, not work it out again.
    EXPECT_EQ(globals().x[5], x5);
    EXPECT_EQ(w->Title(), "benzene_cart.mop");
    EXPECT_FALSE(globals().Qcompare_structures);
  }
  // The messages still hold the box of the last case, so the .com file has to stay at the end of
  // the table.
  EXPECT_NE(messages()[0].find("nlines =11"), std::string::npos);

  vextal::test::clear_messages();
  // Raised beforehand to show that even a cancelled open clears this flag while the deck stays.
  globals().Qlistresidue = true;
  ui::script_open_file(std::nullopt);
  EXPECT_FALSE(w->FileOpen_Action());
  EXPECT_TRUE(messages().empty());
  EXPECT_FALSE(globals().Qlistresidue);
  EXPECT_EQ(w->TextField().Text(), deck);
  EXPECT_EQ(globals().natoms, 12);

  ui::script_open_file((std::filesystem::temp_directory_path() / "vextal_no_such.mop").string());
  EXPECT_FALSE(w->FileOpen_Action());
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("could not be read"), std::string::npos);
  EXPECT_EQ(globals().natoms, 12);
}

TEST(FileOpen, FilesThatAreNoTextAreRefusedByEveryOpenCommand) {
  OpenWindow w;
  open_deck(*w, data_path("mopac/benzene_cart.mop"));
  const std::string deck = w->TextField().Text();
  // These two bytes are the byte order mark of little-endian UTF-16. The loop below adds a zero
  // byte after every character, which is how plain ASCII text looks in that encoding.
  std::string utf16 = "\xFF\xFE";
  for (const char c : read_data("siesta/h2oZ_outcoor.out")) utf16 += std::string{c, '\0'};
  const std::string path = temp_file("utf16.out", utf16);
  // The second file is a good deck with a zero byte after each line break. The length 2 is needed,
  // since a string built from the bare literal would end before the zero.
  const std::string nul = temp_file(
      "nul.mop", base::Replace(read_data("mopac/benzene_cart.mop"), "\n", std::string("\n\0", 2)));
  // The number passed to open_generic_xyz_Action picks the reader: 1 for generic files and 2 for
  // Siesta output, as the tests further down use them.
  const std::vector<std::function<bool()>> commands = {
      [&] { return w->FileOpen_Action(); }, [&] { return w->open_molecule_pdb_file_Action(0); },
      [&] { return w->open_generic_xyz_Action(1); }, [&] { return w->open_generic_xyz_Action(2); }};
  for (const std::string& file : {path, nul}) {
    for (size_t k = 0; k < commands.size(); ++k) {
      SCOPED_TRACE(file + " command " + std::to_string(k));
      vextal::test::clear_messages();
      // Two files and four commands make eight rounds, and the dialog needs a fresh answer in
      // each.
      ui::script_open_file(file);
      EXPECT_FALSE(commands[k]());
      ASSERT_EQ(messages().size(), 1u);
      // The message names the file without its folder.
      EXPECT_EQ(messages()[0], "The file \"" + std::filesystem::path(file).filename().string() +
                                   "\" could not be read: not a text file");
      EXPECT_EQ(w->TextField().Text(), deck);
      EXPECT_EQ(globals().natoms, 12);
    }
  }
}

TEST(FileOpen, DeckBeyondTheCapacitySaysHowManyAtomsItHas) {
  OpenWindow w;
  open_deck(*w, data_path("mopac/benzene_cart.mop"));
  // Three header lines come before the atoms, then 9000 carbons 1.4 apart along x, which is 1000
  // more than the window holds.
  std::string text = "PM7\nrow of carbons\n\n";
  for (int k = 0; k < 9000; ++k) text += "C " + std::to_string(1.4 * k) + " 1 0.0 1 0.0 1\n";
  vextal::test::clear_messages();
  open_deck(*w, temp_file("9000.mop", text));
  // One box, the reason first; the readers' own notes may follow in it.
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].rfind("This window holds at most 8000 atoms; the file has 9000.", 0), 0u)
      << messages()[0];
}

TEST(FileOpen, OutputWithoutCyclesIsRefusedByTheCleanupAndKeepsTheMolecule) {
  OpenWindow w;
  open_deck(*w, data_path("mopac/benzene_cart.mop"));
  vextal::test::clear_messages();
  open_deck(*w, data_path("mopac/water_force.out"));
  // The wording of the refusal is left open; what counts is that there is one and that the twelve
  // atoms stay.
  EXPECT_FALSE(messages().empty());
  EXPECT_EQ(globals().natoms, 12);
}

TEST(FileOpen, DoubleSpacedDeckIsRepaired) {
  OpenWindow w;
  open_deck(*w, data_path("mopac/benzene_cart.mop"));
  // The comparison is with the text the window made from the deck, not with the file itself, as
  // both ways of opening must end in the same text.
  const std::string original = w->TextField().Text();
  const std::string text = read_data("mopac/benzene_cart.mop");
  std::string spaced;
  // Every line gets an empty one after it, so the header and the atom lines are all spread apart.
  for (std::string_view line : io::text_lines(text)) spaced += std::string(line) + "\n\n";
  open_deck(*w, temp_file("spaced.mop", spaced));
  EXPECT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(w->TextField().Text(), original);
  EXPECT_EQ(globals().natoms, 12);
}

TEST(FileOpen, LargeMoleculesSwitchToTheGrayLineDisplay) {
  // The two sizes sit on either side of the limit: 500 atoms keep the normal display, 501 switch.
  for (int n : {500, 501}) {
    SCOPED_TRACE(n);
    OpenWindow w;
    std::string deck = "PM7 1SCF\nchain\n\n";
    // The atoms lie in rows of 20 with a spacing of 1.5, so no two coincide. Atom i = 21, for
    // example, gets x = 1.5 and y = 1.5.
    for (int i = 0; i < n; ++i)
      deck += " C " + std::to_string(1.5 * (i % 20)) + " 1 " + std::to_string(1.5 * (i / 20)) +
              " 1 " + std::to_string(0.1 * (i % 3)) + " 1\n";
    open_deck(*w, temp_file("chain.mop", deck));
    ASSERT_EQ(globals().natoms, n);
    EXPECT_FALSE(w->number_heavies().Checked());
    // Each condition is compared with n > 500, so the same line demands the change for 501 atoms
    // and its absence for 500.
    EXPECT_EQ(w->state().Qn1n2_gray_line, n > 500);
    EXPECT_EQ(w->n1_input().Text() == "0", n > 500);
    EXPECT_EQ(w->gray_line_plot().Text().rfind(globals().chksym, 0) == 0, n > 500);
  }
}

// MOPAC's own count of a deck's atoms ("Empirical Formula: ... = N atoms"), which leaves out
// dummy atoms.
int64_t mopac_atom_count(const std::string& output) {
  // An output without a formula gives -1, which the caller takes as nothing to compare.
  const size_t at = output.find("Empirical Formula:");
  if (at == std::string::npos) return -1;
  const size_t eq = output.find('=', at);
  // stoll skips the blanks after the equals sign and stops at the first character that is no
  // digit, so "= 4 atoms" gives 4.
  return static_cast<int64_t>(std::stoll(output.substr(eq + 1)));
}

TEST(FileOpen, RealDecksOpenWithMopacsAtomCount) {
  std::vector<std::filesystem::path> decks;
  for (const auto& e : std::filesystem::directory_iterator(data_path("mopac")))
    if (e.path().extension() == ".mop") decks.push_back(e.path());
  int compared = 0;
  for (const std::filesystem::path& deck : decks) {
    // A deck is compared only if an output with the same name and the ending .out lies beside it.
    std::filesystem::path out = deck;
    out.replace_extension(".out");
    if (!std::filesystem::exists(out)) continue;
    SCOPED_TRACE(deck.string());
    std::ifstream in(out, std::ios::binary);
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function instead of a string.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const int64_t expected = mopac_atom_count(text);
    // Outputs without a count are passed over before a window is made, and they don't add to the
    // number compared.
    if (expected < 0) continue;
    OpenWindow w;
    open_deck(*w, deck.string());
    // The window counts dummy atoms, named XX, among its atoms and MOPAC does not, so they are
    // taken off before the comparison.
    int64_t dummies = 0;
    for (int64_t i = 1; i <= globals().natoms; ++i)
      if (base::Trim(globals().atom[i]) == "XX") ++dummies;
    EXPECT_EQ(globals().natoms - dummies, expected);
    ++compared;
  }
  // Decks can be skipped for two reasons above. This lower bound keeps the test from passing when
  // hardly any were compared.
  EXPECT_GE(compared, 5);
}

TEST(OpenSmallPdb, ReadsTheMoleculeAsACartesianDeck) {
  OpenWindow w;
  ui::script_open_file(data_path("pdb/acrolein.pdb"));
  // Item 0 reads the molecule without charges. Item 1, used further down, also fills the charges
  // from the occupancy column.
  Menu().choose(*Menu().find("open_molecule_pdb_file", 0));
  EXPECT_TRUE(messages().empty()) << messages().front();
  const core::Globals& g = globals();
  EXPECT_EQ(g.natoms, 8);
  EXPECT_TRUE(g.Qxyz);
  EXPECT_FALSE(g.Qint);
  EXPECT_FALSE(g.Qcharges);
  EXPECT_TRUE(g.Qlistresidue);
  EXPECT_TRUE(g.Qshowgrids);
  EXPECT_EQ(w->Title(), "acrolein.xyz");
  EXPECT_EQ(w->state().savewindowname, "acrolein.xyz");
  EXPECT_NE(w->TextField().Text().find(g.residuename[1]), std::string::npos);
  // The first drag after the open turns the molecule; no click on the canvas is needed first.
  EXPECT_TRUE(w->state().Qdata);
  // The coordinates are copied before the drag, while g goes on showing the current ones.
  const double y1 = g.y[1], z1 = g.z[1];
  w->drawmolfancy();
  w->Canvas1_MouseDown(200, 200);
  // The mouse moves 40 down at constant x. A change in either y or z is enough as proof that the
  // molecule turned.
  w->Canvas1_MouseDrag(200, 240);
  w->Canvas1_MouseUp(200, 240);
  EXPECT_TRUE(g.y[1] != y1 || g.z[1] != z1);

  ui::script_open_file(data_path("pdb/acrolein.pdb"));
  EXPECT_FALSE(w->open_molecule_pdb_file_Action(1));
  EXPECT_TRUE(globals().Qcharges);
  EXPECT_DOUBLE_EQ(globals().atomcharge[1], 1.0);  // the occupancy column

  // The deck from the second open is the reference; both refused files must leave it, the atom
  // count and the title alone.
  const std::string deck = w->TextField().Text();
  for (const char* refused : {"pdb/header_only.pdb", "pdb/ions.pdb"}) {
    SCOPED_TRACE(refused);
    vextal::test::clear_messages();
    ui::script_open_file(data_path(refused));
    EXPECT_FALSE(w->open_molecule_pdb_file_Action(0));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(globals().natoms, 8);
    EXPECT_EQ(w->TextField().Text(), deck);
    EXPECT_EQ(w->Title(), "acrolein.xyz");
  }
  // This reads the box left by the last file of the loop, ions.pdb, so the order of the two names
  // matters.
  EXPECT_NE(messages()[0].find("fewer than 3 atom records"), std::string::npos);
}

TEST(OpenGenericXyz, GenericAndSiestaFiles) {
  OpenWindow w;
  ui::script_open_file(data_path("xyz/ob_test3d.xyz"));
  Menu().choose(*Menu().find("open_generic_xyz", 1));
  EXPECT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(globals().natoms, 25);
  EXPECT_TRUE(globals().Qxyz);
  EXPECT_EQ(w->Title(), "ob_test3d.xyz");
  // The atom count on line 1 is no keyword; line 2 is the title.
  EXPECT_EQ(globals().firstline.find("25"), std::string::npos) << globals().firstline;
  // Only the ten characters of the name are compared, so anything that follows in the title line
  // doesn't matter.
  EXPECT_EQ(globals().secondline.substr(0, 10), "test3d.gpr");

  const std::string deck = w->TextField().Text();
  ui::script_open_file(data_path("xyz/aaron_h2o.xyz"));
  // This file is refused, and the 25 atoms, the text and the title of the first one must remain.
  EXPECT_FALSE(w->open_generic_xyz_Action(1));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(w->TextField().Text(), deck);
  EXPECT_EQ(globals().natoms, 25);
  EXPECT_EQ(w->Title(), "ob_test3d.xyz");

  // The box from the refusal is still there and would fail the check for no messages below.
  vextal::test::clear_messages();
  ui::script_open_file(data_path("siesta/h2oZ_outcoor.out"));
  Menu().choose(*Menu().find("open_generic_xyz", 2));
  EXPECT_TRUE(messages().empty()) << messages().front();
  ASSERT_EQ(globals().natoms, 3);
  EXPECT_EQ(base::Trim(globals().atom[1]), "O");
  EXPECT_EQ(base::Trim(globals().atom[3]), "H");
  EXPECT_NEAR(globals().x[2], 0.76459083, 1e-8);
  EXPECT_FALSE(w->gaussian_mode().Checked());
}

TEST(OpenGenericXyz, ConvertCommandReadsTheTextArea) {
  OpenWindow w;
  // The text is a plain XYZ file as a user might paste it: the count, a title, then two carbons
  // and six hydrogens, eight atoms as announced.
  w->TextField().setText(
      "8\nethane\nC 0.000 0.000 0.765\nC 0.000 0.000 -0.765\nH 1.020 0.000 1.165\n"
      "H -0.510 0.883 1.165\nH -0.510 -0.883 1.165\nH -1.020 0.000 -1.165\n"
      "H 0.510 -0.883 -1.165\nH 0.510 0.883 -1.165\n");
  // The line break is set to the one used in the text above before the command runs.
  globals().rtrn = "\n";
  Menu().choose(*Menu().find("genericxyz"));
  EXPECT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(globals().natoms, 8);
  // The second line of the pasted text has to arrive as the title, and the count of 8 must not be
  // taken for it.
  EXPECT_EQ(globals().secondline, "ethane");
  EXPECT_NE(w->TextField().Text().find("ethane"), std::string::npos);
}

}  // namespace
}  // namespace vextal::app
