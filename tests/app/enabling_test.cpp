// The enabling pass on a real window: the rules' settings for real decks after the deck
// cleanup, every item of a Name and Index reached, the items without a command greyed on top,
// and a missing item stopping the pass.

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "app/enabling_pass.h"
#include "app/menu_bar.h"
#include "base/exceptions.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "ui/menu.h"

namespace vextal::app::test {
namespace {

using Index = std::optional<int64_t>;

// Looks an item up by name, or by name and index when one is given, and throws if there is none,
// so tests can use the reference without checking for null.
ui::MenuItem& item(std::string_view name, Index index = {}) {
  ui::MenuItem* found = index ? Menu().find(name, *index) : Menu().find(name);
  if (!found) throw base::NilObjectException(std::string(name));
  return *found;
}

// Tests compare two things: what the rules decide, taken from rules() without touching the menu,
// and what the shared menu bar shows after runEnablingPass. The window is new for each test, but
// the globals stay, so a test that changes Qclean affects those after it unless it is set again.
class EnablingPass : public ::testing::Test {
 protected:
  void TearDown() override {
    w->state().TextHasChanged = false;  // the tests' decks are not the user's
    w->gaussian_mode().setChecked(false);
  }
  // Takes the same route as a deck in the window: the text goes into the field and the cleanup
  // reads it from there. The check on Qclean matters because the rules stop early for an unclean
  // deck.
  void load(const char* file) {
    w->TextField().setText(vextal::test::read_data(file));
    w->cleanup_input_file(0);
    ASSERT_TRUE(globals().Qclean) << file;
  }
  EnablingResult rules() const {
    // The state is gathered anew on every call, so a changed mark or flag counts at once without
    // loading the deck again.
    return enabling_pass(enabling_state(globals(), w->state(), w->gaussian_mode().Checked(),
                                        w->show_protein_modes().Checked()));
  }
  TestWindow w;
};

TEST_F(EnablingPass, HandledCommandsAreReachable) {
  ui::MenuBar& bar = Menu();
  ui::MenuItem* cleanup = bar.find("Cleanup");
  ui::MenuItem* unbuilt = bar.find("CS_Cartesian");
  ASSERT_NE(cleanup, nullptr);
  ASSERT_NE(unbuilt, nullptr);
  // Neither item is enabled by AutoEnable, so if one is enabled after the pass, a rule did it. The
  // second has no handler in this window, which is the one difference that should keep it grey.
  ASSERT_FALSE(cleanup->AutoEnable());
  ASSERT_FALSE(unbuilt->AutoEnable());
  ASSERT_FALSE(w->menuHandlers().has("CS_Cartesian"));

  bar.runEnablingPass();
  EXPECT_TRUE(cleanup->Enabled());
  EXPECT_FALSE(unbuilt->Enabled()) << "offered by the rules, but its command is not there";
}

TEST_F(EnablingPass, ZMatrixDeckOffersTheZMatrixToolsAndTheScf) {
  load("mopac/benzene_zmat.mop");
  ASSERT_TRUE(globals().Qint);
  const EnablingResult r = rules();
  EXPECT_EQ(r.end, EnablingEnd::complete);
  for (const char* n : {"Convertinxyz", "Adjustdihedral", "mirror_image"})
    EXPECT_EQ(setting_of(r, n), true);
  EXPECT_EQ(setting_of(r, "scan", 0), true);
  // setting_of has three answers: true, false, or nothing when the rules never reached the item.
  // Here the answer is nothing, which is different from being switched off.
  EXPECT_EQ(setting_of(r, "Convertxyzin"), std::nullopt) << "the Cartesian block is not run";
  for (int64_t i = 0; i <= 2; ++i) EXPECT_EQ(setting_of(r, "optimize_via_cndo", i), true);
  for (int64_t i = 0; i <= 1; ++i) EXPECT_EQ(setting_of(r, "run_cndo2", i), true);

  Menu().runEnablingPass();
  EXPECT_TRUE(item("Convertinxyz").Enabled());
  EXPECT_TRUE(item("mirror_image").Enabled());
  EXPECT_FALSE(item("Convertxyzin").Enabled());
  EXPECT_TRUE(item("run_cndo2", 0).Enabled());
}

// An empty index means the item is looked up by its name alone.
struct Named {
  const char* name;
  Index index;
};

// The Cartesian editing block, offered outside creation mode for a Cartesian deck.
constexpr Named kCartesianEditing[] = {{"sym_options", {}},
                                       {"force_symmetry", 0},
                                       {"force_symmetry", 1},
                                       {"force_symmetry", 2},
                                       {"force_symmetry", 3},
                                       {"hyper_symmetrize", 0},
                                       {"hyper_symmetrize", 1},
                                       {"renumber_n1_via_mouse", {}},
                                       {"Convertxyzin", {}},
                                       {"COM_coordinates", {}},
                                       {"Selectn1n2n3", {}},
                                       {"Selectn1n2", {}},
                                       {"Htobottom", {}},
                                       {"Flipn1n2", {}},
                                       {"selectbymouse", {}},
                                       {"save_as_fortran", 0},
                                       {"pdb_move_backbone_to_top", 0},
                                       {"pdb_move_backbone_to_top", 1},
                                       {"Selectedtobottom", {}},
                                       {"SelectedToTop", {}},
                                       {"selected_to_lallaland", 0},
                                       {"selected_to_lallaland", 1},
                                       {"quick_optimize_selected", {}},
                                       {"remove_identical", {}}};

// The clean-deck items: offered only once the deck has passed the cleanup.
constexpr Named kCleanDeck[] = {{"select_pi_atoms", 0},
                                {"select_pi_atoms", 2},
                                {"select_no_bond", {}},
                                {"select_single_bond", {}},
                                {"select_double_bond", {}},
                                {"remove_bond_n1_n2", {}},
                                {"OptNone", {}},
                                {"Convertall1", {}},
                                {"ConvertOptH", {}},
                                {"ConvertOptn1n2", {}},
                                {"dont_opt_selected", {}},
                                {"dont_opt_n1_n2", {}},
                                {"dont_opt_dihedrals", {}},
                                {"pdb_optimize_only_flourine", {}},
                                {"pdb_optimize_all_but_CF", {}},
                                {"Optimize_selected", {}},
                                {"UpdateCommands", {}},
                                {"Standardize", {}},
                                {"Adjustsignificantdigits", {}},
                                {"n1n2n3_XY_plane", {}},
                                {"n1_n2_XY_plane", {}},
                                {"n1n2_Xaxis", {}},
                                {"n1n2_Yaxis", {}},
                                {"n1n2_Zaxis", {}}};

// An item with a command in this window, or a submenu head, shows what the rules leave; an item
// without a command is grey.
void expect_shows(MainWindow& w, const Named& n, bool rules_leave) {
  // The expected state needs both parts: the rules must leave the item enabled, and there must be
  // something behind it, either child items or a handler of that name. The -1 only fills the
  // failure text for items without an index.
  const ui::MenuItem& m = item(n.name, n.index);
  const bool works = m.Count() > 0 || w.menuHandlers().has(n.name);
  EXPECT_EQ(m.Enabled(), rules_leave && works) << n.name << " " << n.index.value_or(-1);
}

TEST_F(EnablingPass, CartesianDeckEditingBlockGreysInGaussianMode) {
  // Guards the table: a row lost or added by accident stops the build instead of quietly changing
  // what is tested.
  static_assert(std::size(kCartesianEditing) == 24);
  load("mopac/benzene_cart.mop");
  ASSERT_TRUE(globals().Qxyz);
  // The deck is loaded once and only the mode changes. In Gaussian mode the rules must answer
  // false for each row, not leave it unset, because the comparison is with !gaussian.
  for (const bool gaussian : {false, true}) {
    w->gaussian_mode().setChecked(gaussian);
    const EnablingResult r = rules();
    for (const Named& n : kCartesianEditing)
      EXPECT_EQ(setting_of(r, n.name, n.index), !gaussian) << n.name << " " << gaussian;
    Menu().runEnablingPass();
    for (const Named& n : kCartesianEditing) expect_shows(*w, n, !gaussian);
  }
}

TEST_F(EnablingPass, UncleanDeckEndsBeforeTheCleanDeckRules) {
  static_assert(std::size(kCleanDeck) == 24);
  // No deck is loaded; clearing the flag is enough to make the rules stop at this point.
  globals().Qclean = false;  // Globals outlives the test windows
  const EnablingResult r = rules();
  EXPECT_EQ(r.end, EnablingEnd::unclean_deck);
  Menu().runEnablingPass();
  // Nothing of the clean-deck rules or after them is set: every such item keeps its AutoEnable
  // state, the Orient ones enabled, unless it has no command yet.
  for (const Named& n : kCleanDeck) {
    EXPECT_EQ(setting_of(r, n.name, n.index), std::nullopt) << n.name;
    // With no rule applied, the item's own AutoEnable value is what should show, still subject to
    // having a command.
    expect_shows(*w, n, item(n.name, n.index).AutoEnable());
  }
  for (const char* n : {"n1n2n3_XY_plane", "n1n2_Xaxis", "n1n2_Yaxis", "n1n2_Zaxis"})
    EXPECT_TRUE(item(n).Enabled()) << n;
  // Items whose rules come later than the clean-deck block; they must be just as untouched, which
  // shows that the pass ended and did not merely skip one block.
  for (const Named& n : std::initializer_list<Named>{{"rotate_x_axis", {}},
                                                     {"Rotate_180", {}},
                                                     {"Convertinxyz", {}},
                                                     {"scan", 0},
                                                     {"scan", 2}}) {
    EXPECT_EQ(setting_of(r, n.name, n.index), std::nullopt) << n.name;
    expect_shows(*w, n, item(n.name, n.index).AutoEnable());
  }
  // Put back for the tests that follow, since the flag is shared.
  globals().Qclean = true;
}

TEST_F(EnablingPass, BothItemsOfOneNameAndIndexFollowTheRule) {
  globals().Qclean = true;
  Menu().runEnablingPass();
  for (int64_t index : {0, 1}) {
    int items = 0;
    // Two menu items share this name and index, and find returns a single item, so all are
    // collected and filtered by index. The count of 2 keeps the loop from passing with one of them
    // absent.
    for (ui::MenuItem* m : Menu().findAll("add_remove_dummy_atoms")) {
      if (m->Index() != index) continue;
      ++items;
      EXPECT_TRUE(m->Enabled()) << index;
    }
    EXPECT_EQ(items, 2) << index;
  }
}

TEST_F(EnablingPass, ItemsWithoutACommandAreGreyedTheRestKeepTheirState) {
  globals().Qclean = true;
  Menu().runEnablingPass();
  // AutoEnable, or set by a rule, but no command in this window.
  for (const char* n : {"CS_Cartesian", "show_h_numbers"})
    EXPECT_FALSE(item(n).Enabled()) << n;
  // AutoEnable, with the output command behind them.
  for (int64_t i : {6, 10, 11}) EXPECT_TRUE(item("open_gaussian_output", i).Enabled()) << i;
  EXPECT_TRUE(item("FileQuit").Enabled());
  EXPECT_TRUE(item("save_as_tabulor").Enabled()) << "AutoEnable, with its command";
  EXPECT_TRUE(item("show_all").Enabled()) << "AutoEnable, whether or not atoms are hidden";
  EXPECT_TRUE(item("contour_options").Enabled()) << "a submenu head";
}

TEST_F(EnablingPass, MissingItemStopsThePassThere) {
  w->state().Qcreation_mode = true;
  ui::MenuItem& sixth = item("Optimize", 6);
  // EditCopy comes after the Optimize items in the pass. As AutoEnable does not enable it, it
  // stays grey unless the pass reaches it.
  ASSERT_FALSE(item("EditCopy").AutoEnable());
  // Renumbering hides the item from a lookup of Optimize 6 without removing it. The reference
  // remains valid, so the index can be given back below.
  sixth.setIndex(60);
  // Returns the shared bar to its starting state, so that settings from an earlier pass cannot be
  // taken for results of this one.
  Menu().resetEnabling();
  EXPECT_THROW(w->Event_EnableMenuItems(), base::NilObjectException);
  // The bar is repaired before the checks, so even a failed expectation leaves it whole for other
  // tests.
  sixth.setIndex(6);
  w->state().Qcreation_mode = false;
  EXPECT_TRUE(item("Optimize", 5).Enabled()) << "set before the missing item";
  EXPECT_FALSE(item("EditCopy").Enabled()) << "after it: nothing set";
}

}  // namespace
}  // namespace vextal::app::test
