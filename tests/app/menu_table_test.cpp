// The menu bar as built from the tables: every menu, submenu, group, shortcut and the name lookup.

#include "app/menu_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/menu_bar.h"
#include "base/exceptions.h"

namespace vextal::app {
namespace {

// The bar exactly as the tables build it. The shared bar is no witness: every main window's
// opening fills the Font menu and sets check marks and captions on it.
ui::MenuBar& Menu() {
  // The lambda runs on the first call only, and the bar is never deleted, so item pointers stay
  // valid across tests. Being in the unnamed namespace, this function is found before the shared
  // bar's Menu() by the unqualified calls below.
  static ui::MenuBar* const bar = [] {
    auto* built = new ui::MenuBar();
    build_menus(*built, menu_tables());
    return built;
  }();
  return *bar;
}

using Kind = ui::MenuItem::Kind;
// The index of an item that belongs to no group.
constexpr int64_t kNone = ui::kNoIndex;

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// The counterpart of lower(): the two give a name's extreme spellings for the lookup test.
std::string upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
  return s;
}

// Every item under `root`, depth first in menu order (the order the tables build them).
void walk(const ui::MenuItem& root, std::vector<ui::MenuItem*>& out) {
  // An item is pushed before its own children, which gives the order of reading down the bar. The
  // root is left out, so a menu's walk does not count its title.
  for (int64_t i = 0; i < root.Count(); ++i) {
    out.push_back(&root.Item(i));
    walk(root.Item(i), out);
  }
}

// Starts at the bar itself, so the menu titles are part of the result.
std::vector<ui::MenuItem*> all_items() {
  std::vector<ui::MenuItem*> out;
  walk(Menu(), out);
  return out;
}

TEST(MenuTable, SixteenMenusWithTheirTitlesAndItemCounts) {
  struct Top {
    const char* name;
    const char* caption;
    bool autoenable;
    int64_t direct;  // items directly in the menu
    int64_t total;   // with the submenus' items
  };
  // The total adds the submenu items to the direct ones. Convert has 42 direct items and submenus
  // of 1, 10 and 7, which makes 60; Gaussian has 43 and submenus of 11, 7 and 4, which makes 65. A
  // change to a submenu therefore needs its own count and this total changed together.
  const Top tops[] = {
      {"UntitledMenu108", "", false, 0, 0},
      {"UntitledMenu97", "File", false, 37, 37},
      {"UntitledMenu89", "Edit", false, 28, 28},
      {"FontMenu", "Font", false, 11, 11},
      {"UntitledMenu80", "Create", false, 50, 50},
      {"UntitledMenu73", "Convert ", false, 42, 60},
      {"UntitledMenu67", "Orient", false, 25, 25},
      {"UntitledMenu55", "PDB Files", false, 43, 43},
      {"UntitledMenu47", "Gaussian", false, 43, 65},
      {"UntitledMenu20", "Draw/Select", false, 40, 122},
      {"Run", "Run", false, 7, 7},
      {"VERIVU", "Mopac/verivu", false, 27, 40},
      {"UntitledMenu3", "Windows", false, 35, 35},
      {"UntitledMenu0", "Help", false, 7, 7},
      {"UntitledMenu12", "Draw/Define", false, 41, 41},
      {"UntitledMenu1", "", true, 0, 0},
  };
  ui::MenuBar& bar = Menu();
  // Fatal, because the loop below reads sixteen positions.
  ASSERT_EQ(bar.Count(), 16);
  for (int64_t i = 0; i < 16; ++i) {
    const Top& want = tops[i];
    const ui::MenuItem& menu = bar.Item(i);
    SCOPED_TRACE(want.name);
    EXPECT_EQ(menu.Name(), want.name);
    EXPECT_EQ(menu.Text(), want.caption);
    EXPECT_EQ(menu.AutoEnable(), want.autoenable);
    EXPECT_EQ(menu.Index(), kNone);
    EXPECT_EQ(menu.KeyboardShortcut(), "");
    EXPECT_EQ(menu.Count(), want.direct);
    std::vector<ui::MenuItem*> items;
    walk(menu, items);
    EXPECT_EQ(static_cast<int64_t>(items.size()), want.total);
  }
  // The totals above add up to 571, and the sixteen titles bring that to 587.
  EXPECT_EQ(all_items().size(), 587u);  // the sixteen titles included
}

// The separators are counted as well as checked, so one that turns into an ordinary item, or the
// reverse, shows up in the total.
TEST(MenuTable, EveryItemStartsVisibleUncheckedAndSeparatorsHaveNoShortcut) {
  int separators = 0;
  for (const ui::MenuItem* item : all_items()) {
    SCOPED_TRACE(item->Name());
    EXPECT_TRUE(item->Visible());
    EXPECT_FALSE(item->Checked());
    if (item->IsSeparator()) {
      ++separators;
      EXPECT_EQ(item->KeyboardShortcut(), "");
      EXPECT_EQ(item->Count(), 0);
    }
  }
  EXPECT_EQ(separators, 93);
}

TEST(MenuTable, SubmenusHoldTheirItemsAndEveryMenuEndsWithABlankItem) {
  // A head can itself be a member of an indexed group, which is why its index is part of the row.
  struct Sub {
    const char* menu;
    const char* head;
    int64_t index;
    const char* caption;
    int64_t count;
  };
  // The counts include the blank item that closes each submenu. corkscrew_polyene has members 0 to
  // 4: member 0 is the head, and the other four plus the blank item make 5.
  const Sub subs[] = {
      {"UntitledMenu73", "renumber_n1_via_mouse", kNone, "Renumber atoms (use n1 and mouse) ", 1},
      {"UntitledMenu73", "sym_options", kNone, "Force Symmetry or Hyper-Symmetrize", 10},
      {"UntitledMenu73", "remove_atom_options", kNone, "Remove atom options", 7},
      {"UntitledMenu47", "frozen_submenu", kNone, "Select Frozen Core Window Options", 11},
      {"UntitledMenu47", "GaussianFrozenCoordinateOptions", kNone, "Frozen Coordinate Options", 7},
      {"UntitledMenu47", "rotate_monitored_molecule", 0, "Rotate Molecule during Monitoring", 4},
      {"UntitledMenu20", "show_repulsions_attractions1", kNone,
       "Repulsions and Attraction Display Options", 19},
      {"UntitledMenu20", "contour_calc_options", kNone, "Contour Calculation Options", 18},
      {"UntitledMenu20", "selection_options", kNone, "Selection Options", 23},
      {"UntitledMenu20", "contour_options", kNone, "Contour Display Options", 17},
      {"UntitledMenu20", "view_via_rotation", kNone, "View via rotation or wobble", 5},
      {"VERIVU", "verivu_display_options", kNone, "VERIVU Display Options", 3},
      {"VERIVU", "corkscrew_polyene", 0, "Corkscrew distort pi system", 5},
      {"VERIVU", "bond_order_reversal", 0, "Simulate excited state bond order reversal", 5},
  };
  std::set<const ui::MenuItem*> heads;
  for (const Sub& s : subs) {
    SCOPED_TRACE(s.head);
    // Looks up the menu first and then the head directly inside it, so a head placed in another
    // menu or one level deeper is not found.
    ui::MenuItem* head = Menu().Child(s.menu)->Child(s.head);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->Index(), s.index);
    EXPECT_EQ(head->Text(), s.caption);
    EXPECT_EQ(head->Count(), s.count);
    heads.insert(head);
  }
  for (const ui::MenuItem* item : all_items()) {
    // Menu titles hold items without being submenu heads, so they are left out of the comparison.
    if (item->Parent() == &Menu()) continue;
    // Tests both directions: a listed head must hold items, and an item that is not listed must
    // hold none.
    EXPECT_EQ(item->Count() > 0, heads.count(item) == 1) << item->Name();
    if (item->Count() > 0) {
      // Members of a submenu group sit inside their head; nothing nests deeper.
      EXPECT_EQ(item->Parent()->Parent(), &Menu()) << item->Name();
    }
  }
  for (int64_t i = 0; i < Menu().Count(); ++i) {
    const ui::MenuItem& menu = Menu().Item(i);
    // The first and last menus are empty and have no last item to read; without this test the
    // position would be -1.
    if (menu.Count() > 0) {
      EXPECT_EQ(menu.Item(menu.Count() - 1).Text(), "") << menu.Text();
    }
  }
  for (const ui::MenuItem* head : heads) {
    EXPECT_EQ(head->Item(head->Count() - 1).Text(), "") << head->Name();
  }
}

TEST(MenuTable, ShortcutsAreExactlyTheSixteenOfTheMenus) {
  // The keys are item names with the index appended for group members, so ribbon_width_handler0 is
  // member 0 of ribbon_width_handler.
  const std::map<std::string, std::string> want = {
      {"FileNew", "Cmd+N"},
      {"FileOpen", "Cmd+O"},
      {"FileClose", "Cmd+W"},
      {"FileSave", "Cmd+S"},
      {"FilePrint", "Cmd+P"},
      {"save_graphics_360dpi", "Cmd+G"},
      {"FileQuit", "Cmd+Q"},
      {"EditUndo", "Cmd+Z"},
      {"EditCut", "Cmd+X"},
      {"EditCopy", "Cmd+C"},
      {"EditPaste", "Cmd+V"},
      {"select_all_atoms", "Cmd+A"},
      {"ribbon_width_handler0", "Cmd+R"},
      {"ribbon_width_handler1", "Cmd+T"},
      {"select_nearest_neighbors", "Cmd+D"},
      {"select_fragment0", "Cmd+F"},
  };
  std::map<std::string, std::string> got;
  for (const ui::MenuItem* item : all_items()) {
    if (item->KeyboardShortcut().empty()) continue;
    std::string key = item->Name();
    // Without the index, the two ribbon_width_handler members would share a key, and the second
    // shortcut would overwrite the first.
    if (item->Index() != kNone) key += std::to_string(item->Index());
    got[key] = item->KeyboardShortcut();
  }
  // Comparing whole maps catches an extra shortcut as well as a missing or changed one.
  EXPECT_EQ(got, want);
}

TEST(MenuTable, IndexedGroupsCarryTheirIndicesInMenuOrder) {
  // Indices as the members stand down the bar, menu after menu.
  const std::vector<std::pair<std::string, std::vector<int64_t>>> want = {
      {"open_generic_xyz", {2, 1}},
      {"open_protein_pdb_file", {0, 1, 2}},
      {"open_molecule_pdb_file", {0, 1}},
      {"save_pc_file", {1, 0}},
      {"save_as_fortran", {0, 1}},
      {"save_open_backbone_internals", {2, 1}},
      {"Revert", {1, 0}},
      {"change_window_name", {1, 0}},
      {"copy_paste_selected", {1, 2, 3}},
      {"clear_entire_molecule", {0, 1}},
      {"natoms_speed_control", {2, 1}},
      {"expand_remove_backbone", {0, 1}},
      {"Fontsize", {0, 1, 2, 3, 4, 5, 6, 7}},
      {"fontfontname", {0}},
      {"set_charge", {3, 1, 5, 2, 4}},
      {"set_multiplicity", {1, 2, 3}},
      {"optimize", {1, 2, 3, 4, 5, 6}},
      {"opt_selected", {1}},
      {"minimize_selected_dihedral", {0, 1, 2}},
      {"optimize_numbers", {1, 2}},
      {"cleanup_structure", {0, 1}},
      {"optimize_via_cndo", {0, 1, 2}},
      {"add_remove_dummy_atoms", {1, 0, 1, 0}},
      {"add_charge_column", {1, 0}},
      {"show_h_numbers", {0}},
      {"scan", {0, 1, 2, 3}},
      {"force_symmetry", {3, 0, 1, 4, 2}},
      {"hyper_symmetrize", {0, 1}},
      {"selected_to_lallaland", {0, 1}},
      {"remove_danglers", {0, 1}},
      {"replace_H_D", {0, 1}},
      {"rotate_using_arrows", {1, 2, 3}},
      {"auto_extract", {100, 9}},
      {"open_protein_vibrational_eigenvector", {0, 1}},
      {"open_large_pdb_file", {0, 1}},
      {"select_n1_n2_as_chrom", {0, 1}},
      {"select_fragment", {1, 0}},
      {"extract_binding_site", {0, 1, 2}},
      {"pdb_extract_backbone", {1, 0}},
      {"pdb_move_backbone_to_top", {0, 1}},
      {"add_hydrogens", {0, 10}},
      {"select_fc_windows", {1, 2, 3, 4, 5, 6, 8, 9, 7, 0}},
      {"freeze_atoms", {1, 2, 3}},
      {"open_gaussian_output", {5, 0, 1, 6, 2, 3, 10, 11, 4}},
      {"rotate_monitored_molecule", {0, 1, 2, 3}},
      {"setup_onium", {0, 1}},
      {"ribbon_width_handler", {0, 1}},
      {"show_repulsions_attractions", {1, 2, 10, 7, 6, 3, 4, 11, 12, 8, 9, 5}},
      {"contour_repulsion", {0, 1}},
      {"hide_selected", {0, 1}},
      {"contour_selected", {0, 1}},
      {"contour_backbone_COs", {1, 2, 3}},
      {"editselectall", {1}},
      {"select_pi_atoms", {0, 2}},
      {"select_atoms", {0, 1, 6, 7, 8, 9}},
      {"deselect_atoms", {322, 0, 1, 6, 7, 8, 9}},
      {"contour_line_width_handler", {0, 1}},
      {"shadow_shift_up_down", {0, 1}},
      {"shadow_thick_dark", {0, 1, 2, 3}},
      {"run_cndo2", {0, 1}},
      {"grab_arc_geom", {0, 1}},
      {"verivu_mark_pi", {0, 1, 2}},
      {"corkscrew_polyene", {0, 1, 2, 3, 4}},
      {"bond_order_reversal", {0, 1, 2, 10}},
      {"save_window_state", {1, 2, 3, 4, 5}},
      {"save_load_all_windows_to_disk", {0, 1}},
      {"restore_window", {1, 2, 3, 4, 5, 0}},
      {"QST23_generate", {0, 1}},
      {"load_average", {0, 1, 2, 3, 11}},
      {"delQ_windows_1_minus_2", {0, 1}},
      {"Aboutthisprogram", {1, 0}},
      {"set_rij_test", {0, 1}},
      {"lighter_atoms", {0, 1, 2, 3}},
      {"fog_level", {0, 1}},
      {"draw_dipole", {0, 1, 2, 3}},
  };
  // Indices are appended as the walk meets them, so each vector records order as well as
  // membership: open_generic_xyz must give 2 and then 1. Names are folded because members of one
  // group may be spelled in different case.
  std::map<std::string, std::vector<int64_t>> got;
  std::set<std::string> plain;
  for (const ui::MenuItem* item : all_items()) {
    if (item->Index() == kNone) {
      plain.insert(lower(item->Name()));
    } else {
      got[lower(item->Name())].push_back(item->Index());
    }
  }
  // Must come before the loop. The loop looks only at wanted names, so an unexpected group is
  // caught here alone, and its got[...] would insert an empty entry for a missing name and change
  // the size.
  ASSERT_EQ(got.size(), want.size());
  for (const auto& [name, indices] : want) EXPECT_EQ(got[lower(name)], indices) << name;
  // A name is a group throughout or not at all.
  for (const auto& [name, indices] : got) EXPECT_EQ(plain.count(name), 0u) << name;
  // The 354 plain and 75 group names for which menu_accessors_test.cpp expects accessors.
  EXPECT_EQ(plain.size() + got.size(), 429u);
}

TEST(MenuTable, CaptionsAreKeptExactly) {
  // The text is compared byte for byte, so trailing blanks, doubled spaces and spelling all count.
  // Changing a caption in the tables means changing its row here too.
  struct Caption {
    const char* name;
    int64_t index;
    const char* text;
  };
  const Caption captions[] = {
      {"UntitledMenu73", kNone, "Convert "},
      {"open_molecule_pdb_file", 0, "Open small molecule PDB file "},
      {"natoms_speed_control", 2, "Increase  full analysis Natoms by 500 (2000)"},
      {"natoms_speed_control", 1, "Decrease full analysis Natoms by 500 (2000)"},
      {"set_charge", 5, "Assume Charge = 0 "},
      {"assign_valence", kNone, "Assign atom valencies based  on rectification"},
      {"Cleanup", kNone, "Update & CleanUp"},
      {"scan", 1, "Scan selected coord in n1 steps of n2 each (Gaussian) "},
      {"Selectedtobottom", kNone, "Move selected to bottom "},
      {"extract_binding_site", 2, "Do Final Extraction with CA --> F  (del r <=delta)"},
      {"extract_in_plane", kNone, "Extract residues within 2 \u00c5 of chromophore plane"},
      {"select_fc_windows", 6, "freeze all but the a1' and a2\" pi orbitals (d3h,d5h)"},
      {"select_fc_windows", 9, "freeze all a\" orbitals (cs, pi are px+py orbitals)"},
      {"show_repulsions_attractions", 12, "Decrease Max H-bond Distance  (2.0-->1.9)"},
      {"contour_renormalize", kNone, "Renormalize Charge (for  charged systems only)"},
      {"shadow_thick_dark", 2, "Make shadows darker (--> 180) "},
      {"contour_backbone_COs", 2, "Exclude backbone C=O atoms in countours"},
      {"contour_in_plane_n1", kNone, "contour in plane of atom n1"},
      {"ribbon_width_handler", 0, "Make Ribbons Fatter (--> 1.2)"},
      {"ribbon_width_handler", 1, "Make Ribbons Thinner (-->0.8)"},
      {"VERIVUMOZYMEfollowinguseverivu", kNone,
       "----- following use verivu.out or *.cio file  -----"},
      {"corkscrew_polyene", 2, "Corkscrew as above and clear previous modredundants"},
      {"corkscrew_polyene", 4, "Corkscrew as above and clear pervious modredundants"},
      {"set_rij_test", 0, "Increase bond length threshold  (Rij=4)"},
      {"fog_level", 1, "Less Fog  (fog level=0.5)"},
      {"EditUndo", kNone, "Undo (0)"},
      {"Fontsize", 6, "size=14"},
      {"fontfontname", 0, ""},
      {"save_PC_file", 1, "Save As..."},
      {"AboutThisProgram", 1, "About This Program"},
      {"AboutThisProgram", 0, "About This Program"},
      {"restore_window", 0, "Undo last window load/average"},
      {"UntitledMenu63", kNone, ""},
  };
  for (const Caption& c : captions) {
    // A group needs the index, since a lookup by name alone does not say which member is meant.
    ui::MenuItem* item = c.index == kNone ? Menu().find(c.name) : Menu().find(c.name, c.index);
    ASSERT_NE(item, nullptr) << c.name;
    EXPECT_EQ(item->Text(), c.text) << c.name;
  }
  // Its caption begins and ends with dashes, yet it is an ordinary item with text.
  EXPECT_FALSE(Menu().find("VERIVUMOZYMEfollowinguseverivu")->IsSeparator());
}

TEST(MenuTable, QuitAndApplicationMenuItemsAreOfTheirKinds) {
  // Filled in bar order and compared as a list, so the position of these items relative to each
  // other is checked too.
  std::vector<std::string> special;
  for (const ui::MenuItem* item : all_items()) {
    if (item->kind() == Kind::Quit) special.push_back("quit " + item->Name());
    if (item->kind() == Kind::App) {
      special.push_back("app " + item->Name() + " " + std::to_string(item->Index()));
    }
  }
  // UntitledMenu61 belongs to no group, so the number written after its name is that of kNoIndex.
  const std::vector<std::string> want = {"quit FileQuit", "app AboutThisProgram 0",
                                         "app UntitledMenu61 " + std::to_string(kNone)};
  EXPECT_EQ(special, want);
  // The kind belongs to the single item, not to the name: member 0 of this group is an App item
  // and member 1 is not.
  EXPECT_EQ(Menu().find("Aboutthisprogram", 1)->kind(), Kind::Normal);
}

// The flag can differ between members of one group, as in open_molecule_pdb_file, where member 0
// has it off and member 1 has it on. It therefore has to be looked up by name and index.
TEST(MenuTable, AutoEnableAsBuilt) {
  struct Auto {
    const char* name;
    int64_t index;
    bool autoenable;
  };
  const Auto cases[] = {
      {"FileNew", kNone, false},
      {"FileQuit", kNone, true},
      {"open_molecule_pdb_file", 0, false},
      {"open_molecule_pdb_file", 1, true},
      {"UntitledMenu96", kNone, true},
      {"EditClear", kNone, false},
      {"opt_selected", 1, false},
      {"minimize_selected_dihedral", 1, true},
      {"UntitledMenu8", kNone, true},
      {"UntitledMenu7", kNone, false},
      {"show_repulsions_attractions", 10, false},
      {"show_repulsions_attractions", 11, true},
      {"UntitledMenu115", kNone, false},
      {"UntitledMenu116", kNone, true},
      {"lighter_atoms", 1, false},
      {"lighter_atoms", 2, true},
      {"corkscrew_polyene", 0, true},
      {"verivu_display_options", kNone, false},
  };
  for (const Auto& c : cases) {
    ui::MenuItem* item = c.index == kNone ? Menu().find(c.name) : Menu().find(c.name, c.index);
    ASSERT_NE(item, nullptr) << c.name;
    EXPECT_EQ(item->AutoEnable(), c.autoenable) << c.name << " " << c.index;
  }
  // Covers the whole Convert menu with its submenus, 60 items in all, of which 18 have the flag
  // on. The walk leaves out the title.
  std::vector<ui::MenuItem*> convert;
  walk(*Menu().Child("UntitledMenu73"), convert);
  EXPECT_EQ(std::count_if(convert.begin(), convert.end(),
                          [](const ui::MenuItem* i) { return i->AutoEnable(); }),
            18);
}

TEST(MenuTable, EveryNameIsFoundInAnyCase) {
  for (ui::MenuItem* item : all_items()) {
    const std::string& name = item->Name();
    SCOPED_TRACE(name);
    for (const std::string& spelling : {lower(name), upper(name)}) {
      if (item->Index() == kNone) {
        // A plain name is unique on the bar, so the lookup must return this very item and not just
        // one of the same name.
        EXPECT_EQ(Menu().find(spelling), item);
      } else {
        ui::MenuItem* found = Menu().find(spelling, item->Index());
        ASSERT_NE(found, nullptr);
        // add_remove_dummy_atoms repeats its indices in two menus; either member will do.
        EXPECT_EQ(lower(found->Name()), lower(name));
        EXPECT_EQ(found->Index(), item->Index());
        // A group name without an index still finds a member; which one is left open.
        ASSERT_NE(Menu().find(spelling), nullptr);
      }
    }
  }
  // The bar's own lookup reports a miss with a null pointer, while menu_item() throws for the same
  // name.
  EXPECT_EQ(Menu().find("no_such_item"), nullptr);
  // The group exists, but no member carries index 0.
  EXPECT_EQ(Menu().find("open_generic_xyz", 0), nullptr);
}

TEST(MenuTable, GroupsSpanMenusAndOneIndexRepeats) {
  // A group is held together by its name alone: its members can stand in different menus, or
  // inside a submenu as scan does, and are still reached by index.
  EXPECT_EQ(Menu().find("Revert", 1)->Parent()->Text(), "File");
  EXPECT_EQ(Menu().find("Revert", 0)->Parent()->Text(), "Convert ");
  EXPECT_EQ(Menu().find("open_protein_pdb_file", 0)->Parent()->Text(), "File");
  EXPECT_EQ(Menu().find("open_protein_pdb_file", 2)->Parent()->Text(), "PDB Files");
  EXPECT_EQ(Menu().find("scan", 3)->Parent()->Name(), "GaussianFrozenCoordinateOptions");
  EXPECT_EQ(Menu().find("contour_repulsion", 1)->Parent()->Name(), "contour_calc_options");
  const std::vector<ui::MenuItem*> dummies = Menu().findAll("add_remove_dummy_atoms");
  ASSERT_EQ(dummies.size(), 4u);
  // A multiset keeps the repeats; a plain set would reduce 0, 0, 1, 1 to 0, 1 and hide the
  // duplicate indices. Order does not matter here, as the group table above checks it.
  std::multiset<int64_t> indices;
  for (const ui::MenuItem* d : dummies) indices.insert(d->Index());
  EXPECT_EQ(indices, (std::multiset<int64_t>{0, 0, 1, 1}));
}

TEST(MenuBarObject, BuiltOnceAndShared) {
  ui::MenuBar& first = Menu();
  ui::MenuItem* quit = first.find("FileQuit");
  // The same address on a second call shows that the static bar was not built again, so item
  // pointers taken earlier still hold.
  EXPECT_EQ(&Menu(), &first);
  EXPECT_EQ(Menu().Count(), 16);
  EXPECT_EQ(Menu().find("FileQuit"), quit);
  // A second run of the build on the same bar would leave two items of this name.
  EXPECT_EQ(Menu().findAll("FileNew").size(), 1u);
}

// The first row of a table becomes the menu's title and the rest its items. "orphan" names a
// parent that no row builds, so it fails after "fine" was added and before "never_built" is
// reached.
constexpr MenuRecord kBrokenRows[] = {
    {"broken_title", kNone, "Broken", "", false},
    {"fine", kNone, "Fine", "", false},
    {"orphan", kNone, "Orphan", "", false, "no_such_head"},
    {"never_built", kNone, "Never", "", false},
};
constinit const MenuTable kBrokenMenu{"Untitled99", kBrokenRows};
// Has no row at all, so there is nothing to make a title from.
constinit const MenuTable kEmptyMenu{"Untitled98", {}};

TEST(MenuBarObject, AMissingParentStopsTheBuildWithAClearMessage) {
  // The faulty table stands between two good ones, to show that the menu before it is kept and the
  // one after it is never started.
  const MenuTable* tables[] = {&kRunMenu, &kBrokenMenu, &kHelpMenu};
  ui::MenuBar bar;
  try {
    build_menus(bar, tables);
    // Reached only if the build does not throw. FAIL() records the failure and returns from the
    // test, so the checks below are not run.
    FAIL() << "no failure";
  } catch (const base::NilObjectException& e) {
    const std::string what = e.what();
    // The message has to lead to the faulty row: it names the table, the parent that was looked
    // for and the item that asked for it.
    EXPECT_NE(what.find("Untitled99"), std::string::npos) << what;
    EXPECT_NE(what.find("no_such_head"), std::string::npos) << what;
    EXPECT_NE(what.find("orphan"), std::string::npos) << what;
  }
  // What was built stays; nothing after the failing row is.
  ASSERT_EQ(bar.Count(), 2);
  // The Run menu is complete with its 7 items. The broken menu keeps its title and one item,
  // "fine".
  EXPECT_EQ(bar.Item(0).Count(), 7);
  EXPECT_EQ(bar.Item(1).Count(), 1);
  EXPECT_EQ(bar.find("never_built"), nullptr);
  // UntitledMenu0 is the title of the Help menu, whose table came after the failing one.
  EXPECT_EQ(bar.find("UntitledMenu0"), nullptr);

  const MenuTable* empty[] = {&kEmptyMenu};
  ui::MenuBar other;
  // A separate bar is used, so the result does not depend on what the failed build left behind.
  EXPECT_THROW(build_menus(other, empty), base::NilObjectException);
}

}  // namespace
}  // namespace vextal::app
