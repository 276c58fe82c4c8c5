/*
 * Checks printing to PDF and the page setup, with script functions answering the dialogs in place
 * of a user. The answer has to be scripted before the dialog is shown. The printing tests lay text
 * out in blocks on the surface and compare their number with the surface's page count and with the
 * page objects in the written file. The setup tests compare setup strings before and after each
 * step to see whether the settings changed.
 */
#include "ui/printing.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "temp_folder.h"
#include "ui/services.h"

namespace vextal::ui {
namespace {

using Printing = vextal::test::TempFolder;

// Pages of a PDF as the writer lists them: one "/Type /Page" object each.
int pdf_pages(const std::string& pdf) {
  // The lookahead leaves out /Pages, the node that groups pages, which would otherwise be counted
  // too. The search sees plain bytes only, so page objects must not sit inside compressed streams.
  static const std::regex page("/Type\\s*/Page(?![a-zA-Z])");
  return static_cast<int>(
      std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

// The print command's loop: one block per page, a new page only between two blocks.
int print_text(PrintSurface& surface, const std::string& text) {
  TextBlockPrinter printer(surface, text, 540, "", 8);
  int blocks = 0;
  while (!printer.AtEnd()) {
    printer.DrawBlock(0, 0, 720);
    ++blocks;
    // The end is asked for again after drawing, so the last block is not followed by a blank page.
    if (!printer.AtEnd()) surface.NextPage();
  }
  return blocks;
}

TEST_F(Printing, LongTextPrintsOneBlockPerPage) {
  std::string text;
  // The lines end in a lone CR. If the printer did not break there, they would run together and
  // fill fewer blocks.
  for (int i = 1; i <= 200; ++i) text += "line " + std::to_string(i) + " of the deck\r";
  script_print_to_pdf(path("deck.pdf"));
  auto surface = ShowPrintDialog();
  ASSERT_TRUE(surface);
  const int blocks = print_text(*surface, text);
  EXPECT_EQ(surface->PageCount(), blocks);
  ASSERT_TRUE(surface->Finish());
  // At 8 points a 720-point block holds some 70 to 90 lines.
  EXPECT_GE(blocks, 3);
  // 200 lines at 70 to 90 a block make 2.2 to 2.9, so three blocks. A fourth is allowed for fonts
  // that fit 66 lines or fewer.
  EXPECT_LE(blocks, 4);
  EXPECT_EQ(pdf_pages(read_bytes(path("deck.pdf"))), blocks);
}

TEST_F(Printing, BlocksAreWholeLinesOfTheFixedWidth) {
  script_print_to_pdf(path("p.pdf"));
  auto surface = ShowPrintDialog();
  ASSERT_TRUE(surface);
  // Lines wider than 540 points wrap; empty lines at the end draw nothing.
  TextBlockPrinter wrapped(*surface, std::string(400, 'x') + " " + std::string(400, 'y') + "\n\n\n",
                           540, "", 8);
  EXPECT_GE(wrapped.LineCount(), 2);
  TextBlockPrinter narrow(*surface, "a b c d", 1, "", 8);
  // No letter fits into 1 point, yet each word still gets a line of its own, so four words give
  // four lines.
  EXPECT_EQ(narrow.LineCount(), 4);
  // A block too short for any line still draws one, so the loop always ends.
  narrow.DrawBlock(0, 0, 1);
  EXPECT_EQ(narrow.LinesDrawn(), 1);
  TextBlockPrinter empty(*surface, "", 540, "", 8);
  EXPECT_TRUE(empty.AtEnd());
  EXPECT_EQ(print_text(*surface, ""), 0);
  // The surface starts out with one page, and printing no blocks adds none to it.
  EXPECT_EQ(surface->PageCount(), 1);
}

TEST(PrintDialog, CancelGivesNoSurface) {
  // An empty optional makes the dialog act as cancelled, where a path makes it accept.
  script_print_to_pdf(std::nullopt);
  EXPECT_FALSE(ShowPrintDialog());
}

TEST(PageSetupString, RoundTripsAndRefusesWhatItCannotRead) {
  PageSetup setup;
  ASSERT_TRUE(setup.setSetupString("page=612x792;orientation=landscape;margins=18,36,18,36"));
  const std::string s = setup.SetupString();
  EXPECT_EQ(s, "page=612x792;orientation=landscape;margins=18,36,18,36");
  PageSetup other;
  ASSERT_TRUE(other.setSetupString(s));
  EXPECT_EQ(other.SetupString(), s);

  // Besides missing parts these cover a page width of zero, an unknown orientation, margins of 300
  // and 400 that add up to more than the width of 612, numbers that are not finite, and a part too
  // many at the end.
  for (const char* bad : {"", "garbage", "page=612x792", "\x01\xff",
                          "page=0x792;orientation=portrait;margins=0,0,0,0",
                          "page=612x792;orientation=sideways;margins=0,0,0,0",
                          "page=612x792;orientation=portrait;margins=300,0,400,0",
                          "page=nanxinf;orientation=portrait;margins=0,0,0,0",
                          "page=612x792;orientation=portrait;margins=0,0,0,0;extra=1"}) {
    EXPECT_FALSE(setup.setSetupString(bad)) << bad;
    EXPECT_EQ(setup.SetupString(), s) << "a refused string changed the settings";
  }
}

TEST(PageSetupDialog, ConfirmLoadsAndCancelKeeps) {
  PageSetup setup;
  const std::string defaults = setup.SetupString();
  // Cancelling returns false and keeps the settings. A true result means only that the dialog was
  // confirmed, as the second case shows: there the settings stay the same too.
  script_page_setup(std::nullopt);
  EXPECT_FALSE(setup.ShowDialog());
  EXPECT_EQ(setup.SetupString(), defaults);
  script_page_setup("");
  EXPECT_TRUE(setup.ShowDialog());
  EXPECT_EQ(setup.SetupString(), defaults);
  script_page_setup("page=595x842;orientation=portrait;margins=72,72,72,72");
  EXPECT_TRUE(setup.ShowDialog());
  EXPECT_EQ(setup.SetupString(), "page=595x842;orientation=portrait;margins=72,72,72,72");
}

}  // namespace
}  // namespace vextal::ui
