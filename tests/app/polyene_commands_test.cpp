// The polyene chain commands from their menu items on a real window: octatetraene's Cartesian
// deck in Gaussian mode ends with the frozen lines, which Update & CleanUp reads back in order;
// an accepted command leaves one undo copy, a refused one none.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/menu_bar.h"
#include "base/convert.h"
#include "core/globals.h"
#include "edit/templates/template.h"
#include "mainwindow_support.h"
#include "support/ui_scripts.h"

namespace vextal::app {
namespace {

using vextal::test::messages;

std::vector<std::string> tail_lines(const std::string& text, size_t n) {
  std::vector<std::string> all;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);)
    if (!l.empty() && l != "\r") all.push_back(l);
  return {all.end() - static_cast<std::ptrdiff_t>(std::min(n, all.size())), all.end()};
}

TEST(PolyeneCommands, CorkscrewInGaussianModeWritesAndReadsBackItsLines) {
  test::TestWindow w;
  test::set_drawing_defaults(*w);
  std::string deck = "PM7\noctatetraene\n\n";
  for (const edit::templates::TemplateAtom& a :
       edit::templates::find_template("octatetraene (n=4) (c2h)")->atoms)
    deck += std::string(a.symbol) + " " + base::str(a.x) + " 1 " + base::str(a.y) + " 1 " +
            base::str(a.z) + " 1\n";
  w->TextField().setText(deck);
  w->cleanup_input_file(0);
  core::Globals& g = globals();
  ASSERT_EQ(g.natoms, 18);
  w->gaussian_mode_Action();
  ASSERT_TRUE(w->gaussian_mode().Checked());
  for (int64_t i = 1; i <= 18; ++i) g.verivu_pi_atoms(i) = i <= 4;
  const std::string before = w->TextField().Text();
  const int64_t undo = w->state().undo_windows_available;

  Menu().choose(menu_item("corkscrew_polyene", 1));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "Error: Your pi system is too short to corkscrew");
  EXPECT_EQ(w->TextField().Text(), before);
  EXPECT_EQ(w->state().undo_windows_available, undo);

  for (int64_t i = 1; i <= 18; ++i) g.verivu_pi_atoms(i) = i <= 8;
  w->n1_input().setText("10");
  w->n2_input().setText("5");
  Menu().choose(menu_item("corkscrew_polyene", 1));
  EXPECT_EQ(messages().size(), 1u);
  EXPECT_EQ(w->state().undo_windows_available, undo + 1);
  EXPECT_TRUE(g.Qxyz);
  EXPECT_FALSE(g.Qint);
  const std::vector<std::string> frozen = {"D 1 2 3 4  F", "D 2 3 4 5  F", "D 3 4 5 6  F",
                                           "D 4 5 6 7  F", "D 5 6 7 8  F"};
  EXPECT_EQ(tail_lines(w->TextField().Text(), 5), frozen) << w->TextField().Text();

  for (int64_t k = 1; k <= 500; ++k) g.gaussian_redundants(k).clear();
  w->cleanup_input_file(0);
  for (size_t k = 0; k < frozen.size(); ++k)
    EXPECT_EQ(g.gaussian_redundants(static_cast<int64_t>(k) + 1), frozen[k]);

  // The bond-order reversal from its item (the deck just read holds no pi marks, and reading
  // it reset n1).
  w->n1_input().setText("10");
  for (int64_t i = 1; i <= 18; ++i) g.verivu_pi_atoms(i) = i <= 8;
  Menu().choose(menu_item("bond_order_reversal", 2));
  EXPECT_EQ(messages().back(),
            "All polyene C=C and C-C bond lengths will be set equal to 2.3 Angstroms");
  EXPECT_EQ(tail_lines(w->TextField().Text(), 1)[0], "D 5 6 7 8  F");
  w->gaussian_mode_Action();
  w->state().TextHasChanged = false;
}

}  // namespace
}  // namespace vextal::app
