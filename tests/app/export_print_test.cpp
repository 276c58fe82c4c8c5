// The export and print commands of the File menu through a real main window, chosen from the
// menu bar with scripted dialogs: Fortran and Tabulor files of real decks, the canvas picture
// at 72 and 360 dpi, page setup kept per window, and the deck printed to PDF.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/menu_bar.h"
#include "base/convert.h"
#include "base/text.h"
#include "core/globals.h"
#include "io/coordinate_exports.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/controls_text.h"
#include "ui/files.h"
#include "ui/picture.h"
#include "ui/printing.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

namespace fs = std::filesystem;
using vextal::test::data_path;
using vextal::test::messages;

// Gives the shared menu bar back the marks and caption the picture commands change.
class ExportWindow : public test::TestWindow {
 public:
  // The double star goes through the test window to the MainWindow it holds. The caption and marks
  // are read before set_drawing_defaults, so that the destructor can give back what stood there
  // before the test. Messages are cleared last, so a test counts only those its own commands
  // cause.
  ExportWindow() {
    MainWindow& w = **this;
    m_caption = w.high_resolution().Text();
    m_high = w.high_resolution().Checked();
    m_cylinders = w.Draw_cylindrical_bonds().Checked();
    m_analysis = w.display_protein_mode_analysis().Checked();
    test::set_drawing_defaults(w);
    vextal::test::clear_messages();
  }
  // The body of this destructor runs before the base class lets go of the window, so the menu
  // items can still be reached here.
  ~ExportWindow() {
    MainWindow& w = **this;
    w.high_resolution().setText(m_caption);
    w.high_resolution().setChecked(m_high);
    w.Draw_cylindrical_bonds().setChecked(m_cylinders);
    w.display_protein_mode_analysis().setChecked(m_analysis);
  }

 private:
  std::string m_caption;
  bool m_high = false, m_cylinders = false, m_analysis = false;
};

// A scratch directory that lives as long as the object. The process id in its name keeps test
// programs running side by side apart, but two Folder objects in one process share one path, and
// the second would empty the first. Keep one alive at a time.
class Folder {
 public:
  Folder() : m_dir(fs::temp_directory_path() / ("vextal_export_" + std::to_string(::getpid()))) {
    // Remains of an earlier process with the same id would spoil the checks for an empty folder.
    // Removing a path that does not exist is no error.
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
  }
  ~Folder() { fs::remove_all(m_dir); }
  std::string path(const std::string& name) const { return (m_dir / name).string(); }

 private:
  fs::path m_dir;
};

// Reads in binary mode, so line ends and PDF bytes arrive as they are on disk. A file that cannot
// be opened gives an empty string, which then fails the caller's checks on its content.
std::string slurp(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// An empty line inside the text stays as an empty entry, but a line end at the very end adds none:
// "a\n\nb\n" gives three entries. The line counts and the checks on the last line rely on this.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

void choose(const char* name) { Menu().choose(menu_item(name)); }
// The index picks one item of a menu array. For save_as_fortran, 0 writes the coordinates and 1
// the ribbon model.
void choose(const char* name, int64_t index) { Menu().choose(menu_item(name, index)); }

// The dialog's answer has to be scripted before the menu choice, because the command asks for it
// while it runs. A failed ASSERT leaves only this helper, and the calling test goes on.
void open_deck(const std::string& data) {
  ui::script_open_file(data_path(data));
  choose("FileOpen");
  ASSERT_TRUE(messages().empty()) << messages().front();
}

// The value after " = " of the file's line "      <axis>(<i>) = ...", nullopt when missing.
std::optional<double> assigned(const std::vector<std::string>& lines, size_t from,
                               const std::string& head) {
  // The first match wins. The head carries the index with its closing bracket, so "x(1) = " cannot
  // match the line of "x(11) = ".
  for (size_t k = from; k < lines.size(); ++k)
    if (lines[k].starts_with(head)) return base::val(lines[k].substr(head.size()));
  return std::nullopt;
}

TEST(FortranExportCommand, RealDecksFlatAndNot) {
  struct Case {
    const char* deck;
    bool flat;
    size_t lines;
  };
  // A line count of 0 means that the count is not checked for that deck.
  for (const Case& c :
       {Case{"mopac/benzene_cart.mop", true, 135}, Case{"mopac/acetate_charge.mop", false, 0}}) {
    SCOPED_TRACE(c.deck);
    ExportWindow w;
    Folder dir;
    open_deck(c.deck);
    const core::Globals& g = globals();
    // Opening the deck used a dialog too. Clearing here makes the last request read below the one
    // of the export.
    ui::clear_dialog_scripts();
    ui::script_save_file(dir.path("out.f"));
    choose("save_as_fortran", 0);
    EXPECT_TRUE(messages().empty());
    ASSERT_FALSE(ui::dialog_requests().empty());
    EXPECT_EQ(ui::dialog_requests().back().proposed_name, io::fortran_file_name(w->Title()));
    const std::vector<std::string> lines = lines_of(slurp(dir.path("out.f")));
    if (c.lines) {
      EXPECT_EQ(lines.size(), c.lines);
    }
    const std::string end = "//  end of data set for " + w->Title();
    // The closing line is counted because it stands once in the file of the flat molecule and
    // twice in that of the other.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), end), c.flat ? 1 : 2);
    // Every coordinate as the molecule has it, to the seven decimals written.
    for (int64_t i = 1; i <= g.natoms; ++i) {
      const std::string n = "(" + base::str(i) + ") = ";
      // A missing line becomes 1e9, which no coordinate comes near, so it fails here instead of
      // throwing. The tolerance is half a unit of the seventh decimal: 1.23456789 written as
      // 1.2345679 is off by 1e-8 and passes.
      EXPECT_NEAR(assigned(lines, 0, "      x" + n).value_or(1e9), g.x[i], 5e-8);
      EXPECT_NEAR(assigned(lines, 0, "      y" + n).value_or(1e9), g.y[i], 5e-8);
      EXPECT_NEAR(assigned(lines, 0, "      z" + n).value_or(1e9), g.z[i], 5e-8);
    }
    // The Basic block names exactly the atoms that are not hydrogens.
    const auto basic = std::find(lines.begin(), lines.end(),
                                 "// following are nonzero coordinates and non-H atom assignments");
    ASSERT_NE(basic, lines.end());
    int64_t named = 0, heavy = 0;
    // Counting starts at the block's heading, so atom lines above it do not add to the sum. Each
    // comparison adds 0 or 1.
    for (auto it = basic; it != lines.end(); ++it) named += it->starts_with("      atom(");
    for (int64_t i = 1; i <= g.natoms; ++i) heavy += base::Trim(g.atom[i]) != "H";
    EXPECT_EQ(named, heavy);
  }
}

TEST(FortranExportCommand, CancelWritesNothingAndAFailedWriteKeepsTheOldFile) {
  ExportWindow w;
  Folder dir;
  open_deck("mopac/benzene_cart.mop");
  ui::script_save_file(std::nullopt);
  choose("save_as_fortran", 0);
  EXPECT_TRUE(messages().empty());
  // An empty name gives the path of the scratch folder itself, which must hold nothing after a
  // cancelled dialog.
  EXPECT_TRUE(fs::is_empty(dir.path("")));

  // A folder in the way of the chosen name: one message, and the folder is still there.
  fs::create_directories(dir.path("taken.f"));
  ui::script_save_file(dir.path("taken.f"));
  choose("save_as_fortran", 0);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "The file \"taken.f\" could not be written.");
  EXPECT_TRUE(fs::is_directory(dir.path("taken.f")));
}

TEST(RibbonExportCommand, WritesTheModelAndRefusesCountsPastIt) {
  ExportWindow w;
  Folder dir;
  core::Globals& g = globals();
  // The ribbon counts are global and outlive this window, so they are kept here and put back on
  // the last line. The arrays keep the size and values given below.
  const auto saved = std::make_tuple(g.ncarbonyls, g.nribbon_atoms, g.nselected_residue_atoms);
  g.ncarbonyls = 1;
  g.nribbon_atoms = 2;
  g.nselected_residue_atoms = 1;
  // The arrays are sized to hold index 2, the highest that nribbon_atoms = 2 asks for. Entries are
  // counted from 1.
  for (auto* a : {&g.xca, &g.yca, &g.zca, &g.xco, &g.yco, &g.zco}) a->redim(2);
  g.inca.redim(2);
  g.inca[1] = 1;
  g.xca[1] = -2.5;
  g.inca[2] = 4;
  ui::script_save_file(dir.path("ribbon.f"));
  choose("save_as_fortran", 1);
  EXPECT_TRUE(messages().empty());
  const std::vector<std::string> lines = lines_of(slurp(dir.path("ribbon.f")));
  ASSERT_EQ(lines.size(), 8u);
  // The first entry has seven values: inca, then six coordinates, of which only xca was set. The
  // second, for inca = 4, has just four. With ncarbonyls at 1 and nribbon_atoms at 2, one export
  // shows both forms.
  EXPECT_EQ(lines[6], "s(1) =\"1,-2.5,0,0,0,0,0\"");
  EXPECT_EQ(lines[7], "s(2) =\"4,0,0,0\"");

  // The count now goes past the arrays, which still end at 2, while the other two counts stay at
  // 1. The single message expected below is the refusal, as the good export gave none.
  g.nribbon_atoms = 3;
  choose("save_as_fortran", 1);  // refused before the dialog: no answer needed
  EXPECT_EQ(messages().size(), 1u);
  std::tie(g.ncarbonyls, g.nribbon_atoms, g.nselected_residue_atoms) = saved;
}

TEST(TabulorExportCommand, ChargesFromMopacGiveTheChargeLine) {
  // Both passes use acetate, once from a MOPAC output file that brings charges and once from the
  // input deck.
  for (const bool charges : {true, false}) {
    SCOPED_TRACE(charges);
    ExportWindow w;
    Folder dir;
    if (charges) {
      ui::script_open_file(data_path("mopac/acetate_charge.out"));
      choose("grab_last_geom");
      ASSERT_TRUE(globals().Qcharges);
    } else {
      open_deck("mopac/acetate_charge.mop");
      // The flag is global and the first pass left it on, so it is turned off by hand for the pass
      // without charges.
      globals().Qcharges = false;
    }
    const core::Globals& g = globals();
    ui::clear_dialog_scripts();
    ui::script_save_file(dir.path("t.txt"));
    choose("save_as_tabulor");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(ui::dialog_requests().back().proposed_name, io::tabulor_file_name(w->Title()));
    const std::vector<std::string> lines = lines_of(slurp(dir.path("t.txt")));
    // The charge line is the only difference in length: ten lines with it, nine without.
    ASSERT_EQ(lines.size(), charges ? 10u : 9u);
    EXPECT_EQ(lines[0], "//      cartesian coordinates for " + w->Title());
    EXPECT_EQ(lines[1], "//");
    EXPECT_EQ(lines[2], "natoms=" + base::str(g.natoms));
    if (charges) {
      // The leading 0.0 fills slot 0 of the array, so that the charge of atom 1 stands at index 1.
      ASSERT_TRUE(lines[7].starts_with("Q()=array(0.0, ")) << lines[7];
      // The charges MOPAC gave, six decimals.
      std::string list = lines[7].substr(15, lines[7].size() - 16);
      // The cut above drops the 15 characters of the prefix and the closing bracket, so field i
      // belongs to atom i. The tolerance is half a unit of the sixth decimal.
      for (int64_t i = 1; i <= g.natoms; ++i) {
        const std::string item = base::Trim(base::NthField(list, ",", i));
        EXPECT_NEAR(base::val(item), g.atomcharge[i], 5e-7) << item;
      }
    }
    EXPECT_EQ(lines[lines.size() - 2], "");
    EXPECT_EQ(lines.back(), "//  end of coordinate set for " + w->Title());
  }
}

bool same_pixels(const ui::Picture& a, const ui::Picture& b) {
  // Sizes are compared first, so the loops never ask b for a pixel outside it.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int64_t y = 0; y < a.Height(); ++y)
    for (int64_t x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  return true;
}

// The exported file holds the window's last drawing, pixel for pixel, at dpi.
void expect_file_of(const MainWindow& w, const std::string& path, double dpi) {
  // The window must still hold the picture that was exported. A redraw between the export and this
  // call would compare the file with another drawing.
  std::unique_ptr<ui::Picture> p = ui::Picture::Load(path);
  ASSERT_TRUE(p) << path;
  EXPECT_EQ(p->HorizontalResolution(), dpi);
  EXPECT_EQ(p->VerticalResolution(), dpi);
  EXPECT_TRUE(same_pixels(*p, *w.g0.picture())) << path;
}

constexpr const char* kNotSaved =
    "Your graphics were not saved due to an internal error or operator choice.";

TEST(PictureExport, SeventyTwoAndThreeSixtyDpiOfTheDrawnCanvas) {
  ExportWindow w;
  Folder dir;
  open_deck("mopac/benzene_cart.mop");
  ASSERT_NE(w->g0.picture(), nullptr);
  // Thickness 3 is followed through the whole test: doubled to 6 by the switch to 360 dpi, left at
  // 6 by the second export, and cut to 1 on the way back.
  w->state().kmodethickness = 3;
  const int64_t allocations = w->g0.allocations();
  const std::string caption = w->high_resolution().Text();

  // High resolution off: nothing is switched or redrawn.
  ui::script_export_picture(dir.path("g72.png"));
  choose("save_graphics_72dpi");
  ASSERT_EQ(messages(), std::vector<std::string>{"Your graphics were saved at 72 dpi"});
  EXPECT_EQ(w->g0.allocations(), allocations);
  EXPECT_EQ(w->state().kmodethickness, 3);
  EXPECT_EQ(w->high_resolution().Text(), caption);
  expect_file_of(*w, dir.path("g72.png"), 72);
  // At 72 dpi the picture has one pixel for each unit of canvas width.
  EXPECT_EQ(w->g0.picture()->Width(), w->Canvas1().Width());

  const bool cylinders = w->Draw_cylindrical_bonds().Checked();
  ui::script_export_picture(dir.path("g360.png"));
  choose("save_graphics_360dpi");
  EXPECT_EQ(messages().back(), "Your graphics were saved at 360 dpi");
  EXPECT_TRUE(w->high_resolution().Checked());
  EXPECT_EQ(w->high_resolution().Text(), caption);
  EXPECT_EQ(w->state().kmodethickness, 6);
  EXPECT_EQ(w->Draw_cylindrical_bonds().Checked(), cylinders);
  expect_file_of(*w, dir.path("g360.png"), 360);

  // Again: already on, nothing doubled a second time.
  ui::script_export_picture(dir.path("g360b.png"));
  choose("save_graphics_360dpi");
  EXPECT_EQ(w->state().kmodethickness, 6);

  // Back to 72: the caption in its other form, a quarter of the thickness, a 72 dpi file.
  ui::script_export_picture(dir.path("back.png"));
  choose("save_graphics_72dpi");
  EXPECT_EQ(messages().back(), "Your graphics were saved at 72 dpi");
  EXPECT_FALSE(w->high_resolution().Checked());
  EXPECT_EQ(w->high_resolution().Text(), "Use high resolution (slow)");
  // A quarter of 6 is 1.5, and the fraction is dropped.
  EXPECT_EQ(w->state().kmodethickness, 1);
  expect_file_of(*w, dir.path("back.png"), 72);
}

TEST(PictureExport, ThicknessTableAndWhatStaysAfterCancel) {
  ExportWindow w;
  open_deck("mopac/benzene_cart.mop");
  struct Case {
    int64_t before, after;
  };
  // The rule is a quarter without its fraction, but at least 1: 12 gives 3, 8 gives 2, 6 gives 1,
  // while 3, 0 and -5 would fall below 1 and are raised to it.
  for (const Case& c : std::vector<Case>{{3, 1}, {6, 1}, {8, 2}, {12, 3}, {0, 1}, {-5, 1}}) {
    // Thickness is cut only when high resolution is being switched off, so the mark has to be set
    // again for every row.
    w->high_resolution().setChecked(true);
    w->state().kmodethickness = c.before;
    ui::script_export_picture(std::nullopt);
    choose("save_graphics_72dpi");
    EXPECT_EQ(w->state().kmodethickness, c.after) << c.before;
    // The export was cancelled and yet the thickness has changed: the switch comes before the
    // dialog and is not taken back.
    EXPECT_EQ(messages().back(), kNotSaved);
  }
  // A cancelled 360 dpi export keeps its switch and the mark on the picture.
  w->state().kmodethickness = 3;
  ui::script_export_picture(std::nullopt);
  choose("save_graphics_360dpi");
  EXPECT_EQ(messages().back(), kNotSaved);
  EXPECT_TRUE(w->high_resolution().Checked());
  EXPECT_EQ(w->state().kmodethickness, 6);
  EXPECT_EQ(w->g0.picture()->HorizontalResolution(), 360);
  // The protein-mode analysis display on: nothing switched, the last drawing marked 360.
  w->high_resolution().setChecked(false);
  w->display_protein_mode_analysis().setChecked(true);
  ui::script_export_picture(std::nullopt);
  choose("save_graphics_360dpi");
  EXPECT_FALSE(w->high_resolution().Checked());
  // A second doubling would have made this 12.
  EXPECT_EQ(w->state().kmodethickness, 6);
  // The next redraw of the same size is a 72 dpi picture again.
  w->drawmolfancy();
  EXPECT_EQ(w->g0.picture()->HorizontalResolution(), 72);
}

TEST(PictureExport, NothingDrawnYetIsNotSaved) {
  ExportWindow w;
  if (w->g0.picture()) GTEST_SKIP() << "this window drew when it opened";
  // With the requests cleared, the empty list below shows that the command gave up before asking
  // for a file name.
  ui::clear_dialog_scripts();
  choose("save_graphics_72dpi");
  EXPECT_EQ(messages(), std::vector<std::string>{kNotSaved});
  EXPECT_TRUE(ui::dialog_requests().empty());
}

// Pages of a PDF as the writer lists them: one "/Type /Page" object each.
int pdf_pages(const std::string& pdf) {
  // The lookahead keeps out "/Type /Pages", the node that groups the pages, which would otherwise
  // add to the count.
  static const std::regex page("/Type\\s*/Page(?![a-zA-Z])");
  return static_cast<int>(
      std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

// The blocks of 720 points the deck makes at 8 points in the text area's font.
int blocks_of(const ui::TextArea& deck, const std::string& scratch_pdf) {
  // This count is made apart from the print command, on its own surface and scratch file, to give
  // the number of pages to expect. The printer is declared after the surface it is given and so is
  // destroyed before it.
  ui::script_print_to_pdf(scratch_pdf);
  std::unique_ptr<ui::PrintSurface> s = ui::ShowPrintDialog();
  ui::TextBlockPrinter printer(*s, deck.Text(), 540, deck.TextFont(), 8);
  int blocks = 0;
  for (; !printer.AtEnd(); ++blocks) printer.DrawBlock(0, 0, 720);
  return blocks;
}

TEST(PrintCommand, OneAndManyPagesAtEightPointsTextSizeKept) {
  Folder dir;
  struct Case {
    const char* deck;
    bool one_page;
  };
  for (const Case& c : {Case{"mopac/dvb_cart.mop", true}, Case{"pdb/1crn_crambin.pdb", false}}) {
    SCOPED_TRACE(c.deck);
    ExportWindow w;
    w->TextField().setText(vextal::test::read_data(c.deck));
    // Size 10 differs from the 8 points used for printing, so a size not put back would show at
    // the end of the pass.
    w->TextField().setTextSize(10);
    const int blocks = blocks_of(w->TextField(), dir.path("scratch.pdf"));
    // Checks the sample itself: the small deck must fill one block and the protein file must not,
    // or the page count below would not cover both cases.
    EXPECT_EQ(blocks == 1, c.one_page);
    ui::script_print_to_pdf(dir.path("deck.pdf"));
    choose("FilePrint");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(pdf_pages(slurp(dir.path("deck.pdf"))), blocks);
    EXPECT_EQ(w->TextField().TextSize(), 10);
  }
}

TEST(PrintCommand, CancelTouchesNothing) {
  Folder dir;
  ExportWindow w;
  w->TextField().setText("PM7\n\n\nC 0 0 0\n");
  w->TextField().setTextSize(12);
  ui::script_print_to_pdf(std::nullopt);
  choose("FilePrint");
  EXPECT_EQ(w->TextField().TextSize(), 12);
  EXPECT_TRUE(messages().empty());
}

// The first page's media box of a PDF: width greater than height for landscape.
bool landscape(const std::string& pdf) {
  std::smatch m;
  static const std::regex box("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)");
  // A text without a media box starting at 0 0 counts as not landscape. For a box of 792 by 612
  // the result is true, for 612 by 792 false.
  if (!std::regex_search(pdf, m, box)) return false;
  return std::stod(m[1]) > std::stod(m[2]);
}

TEST(PageSetupCommand, ConfirmedSettingsStayWithTheirWindow) {
  Folder dir;
  ExportWindow a;
  ExportWindow b;
  const std::string wide = "page=612x792;orientation=landscape;margins=18,36,18,36";
  ui::script_page_setup(wide);
  // With two windows open, the action is called on the window itself, so there is no doubt which
  // of them the command works on.
  a->FilePageSetup_Action();
  EXPECT_EQ(a->state().PageSetup, wide);
  // Cancelled after a confirmed one: the first stays.
  ui::script_page_setup(std::nullopt);
  a->FilePageSetup_Action();
  EXPECT_EQ(a->state().PageSetup, wide);
  // The second window was open during both dialogs, so its empty setup shows that the setting is
  // not shared.
  EXPECT_EQ(b->state().PageSetup, "");

  a->TextField().setText("PM7\n");
  b->TextField().setText("PM7\n");
  ui::script_print_to_pdf(dir.path("a.pdf"));
  a->FilePrint_Action();
  ui::script_print_to_pdf(dir.path("b.pdf"));
  b->FilePrint_Action();
  EXPECT_TRUE(landscape(slurp(dir.path("a.pdf"))));
  EXPECT_FALSE(landscape(slurp(dir.path("b.pdf"))));
}

}  // namespace
}  // namespace vextal::app
