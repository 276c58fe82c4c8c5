// The enabling rules on their own: which items one pass sets, to what, and where it ends.

#include "app/enabling_pass.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace vextal::app {
namespace {

using Index = std::optional<int64_t>;

constexpr std::optional<bool> kOn = true, kOff = false, kUntouched = std::nullopt;

// A window past its start-up with a cleaned Cartesian deck and nothing else going on.
EnablingState cleaned_cartesian() {
  EnablingState s;
  s.natoms = 12;
  s.Qxyz = true;
  s.Qclean = true;
  return s;
}

TEST(EnablingOpening, StartupEndsAfterTheStartupRule) {
  EnablingState s = cleaned_cartesian();
  s.Qstartup = true;
  const EnablingResult r = enabling_pass(s);
  EXPECT_EQ(r.end, EnablingEnd::startup);
  for (int64_t i = 0; i <= 2; ++i) EXPECT_EQ(setting_of(r, "minimize_selected_dihedral", i), kOff);
  EXPECT_EQ(setting_of(r, "load_last_4_in_windows"), kOff);
  EXPECT_EQ(setting_of(r, "EditUndo"), kOn) << "the opening rules before it still run";
  EXPECT_EQ(setting_of(r, "setup_onium", 0), kUntouched);
  EXPECT_EQ(setting_of(r, "Cleanup"), kUntouched);
  EXPECT_EQ(setting_of(r, "FileNew"), kUntouched);
}

TEST(EnablingOpening, CopyAndPasteFollowTheDeckAndTheLastCopy) {
  struct Case {
    bool xyz;
    int64_t copied;
    bool relative;
    std::optional<bool> copy_sel, paste_sel, paste_rel;
  };
  const Case cases[] = {
      {false, 3, true, kOff, kOff, kOff}, {true, 0, false, kOn, kOff, kOff},
      {true, 0, true, kOn, kOff, kOff},  // relative paste needs a copy
      {true, 2, false, kOn, kOn, kOff},   {true, 1, true, kOn, kOn, kOn},
  };
  for (const Case& c : cases) {
    EnablingState s = cleaned_cartesian();
    s.Qxyz = c.xyz;
    s.n_atoms_copied = c.copied;
    s.Q123_relative_copy = c.relative;
    const EnablingResult r = enabling_pass(s);
    const std::string at = std::to_string(c.xyz) + " " + std::to_string(c.copied);
    EXPECT_EQ(setting_of(r, "copy_paste_selected", 1), c.copy_sel) << at;
    EXPECT_EQ(setting_of(r, "copy_paste_selected", 2), c.paste_sel) << at;
    EXPECT_EQ(setting_of(r, "copy_paste_selected", 3), c.paste_rel) << at;
    EXPECT_EQ(setting_of(r, "EditCopy"), kOn) << at;
    EXPECT_EQ(setting_of(r, "EditPaste"), kOn) << at;
    EXPECT_EQ(setting_of(r, "orient_to_optimize_viewing"), c.xyz ? kOn : kUntouched) << at;
  }
}

TEST(EnablingOpening, SelectionLevelsModesAndFonts) {
  EnablingState s = cleaned_cartesian();
  EnablingResult r = enabling_pass(s);
  EXPECT_EQ(setting_of(r, "EditCut"), kUntouched);
  EXPECT_EQ(setting_of(r, "frozen_submenu"), kUntouched);
  EXPECT_EQ(setting_of(r, "opt_selected", 1), kUntouched);
  for (int64_t i = 1; i <= 6; ++i) EXPECT_EQ(setting_of(r, "Optimize", i), kOff) << i;
  EXPECT_EQ(setting_of(r, "setup_onium", 0), kOff);
  EXPECT_EQ(setting_of(r, "fontfontname", 1), kUntouched);

  s.Qselected = s.Qlevels = s.Qcreation_mode = s.gaussian_mode_checked = true;
  s.number_of_font_menu_items = 3;
  r = enabling_pass(s);
  EXPECT_EQ(setting_of(r, "EditCut"), kOn);
  EXPECT_EQ(setting_of(r, "frozen_submenu"), kOn);
  for (int64_t i = 1; i <= 7; ++i) EXPECT_EQ(setting_of(r, "select_fc_windows", i), kOn) << i;
  for (int64_t i : {0, 8, 9}) EXPECT_EQ(setting_of(r, "select_fc_windows", i), kUntouched) << i;
  EXPECT_EQ(setting_of(r, "opt_selected", 1), kOn);
  for (int64_t i = 1; i <= 6; ++i) EXPECT_EQ(setting_of(r, "Optimize", i), kOn) << i;
  EXPECT_EQ(setting_of(r, "setup_onium", 0), kOn);
  EXPECT_EQ(setting_of(r, "setup_onium", 1), kOn);
  for (int64_t i = 1; i <= 3; ++i) EXPECT_EQ(setting_of(r, "fontfontname", i), kOn) << i;
  EXPECT_EQ(setting_of(r, "fontfontname", 0), kUntouched);
  EXPECT_EQ(setting_of(r, "fontfontname", 4), kUntouched);
}

TEST(EnablingEveryPass, DihedralMinimisationFollowsTheDihedralMode) {
  for (const bool on : {false, true}) {
    EnablingState s = cleaned_cartesian();
    s.Qset_dihedral = on;
    const EnablingResult r = enabling_pass(s);
    EXPECT_EQ(setting_of(r, "minimize_selected_dihedral", 0), on);
    EXPECT_EQ(setting_of(r, "minimize_selected_dihedral", 1), on);
    EXPECT_EQ(setting_of(r, "minimize_selected_dihedral", 2), kOn);
  }
  const EnablingResult r = enabling_pass(cleaned_cartesian());
  EXPECT_EQ(setting_of(r, "show_repulsions_attractions", 10), kOn);
  EXPECT_EQ(setting_of(r, "show_repulsions_attractions", 11), kUntouched);
  EXPECT_EQ(setting_of(r, "lighter_atoms", 1), kOn);
  EXPECT_EQ(setting_of(r, "lighter_atoms", 2), kUntouched);
  EXPECT_EQ(setting_of(r, "deselect_atoms", 322), kOn);
  EXPECT_EQ(setting_of(r, "select_atoms", 2), kUntouched);
  EXPECT_EQ(setting_of(r, "add_charge_column", 1), kOn);
}

TEST(EnablingScf, InProgramScfForOneToSixtyAtoms) {
  struct Case {
    int64_t natoms;
    bool noindo;
    std::optional<bool> offered;
  };
  const Case cases[] = {{60, false, kOn},
                        {1, false, kOn},
                        {61, false, kUntouched},
                        {0, false, kUntouched},
                        {12, true, kUntouched}};
  for (const Case& c : cases) {
    EnablingState s = cleaned_cartesian();
    s.natoms = c.natoms;
    s.Qnoindo = c.noindo;
    const EnablingResult r = enabling_pass(s);
    for (int64_t i = 0; i <= 2; ++i) EXPECT_EQ(setting_of(r, "optimize_via_cndo", i), c.offered);
    for (int64_t i = 0; i <= 1; ++i)
      EXPECT_EQ(setting_of(r, "run_cndo2", i), c.offered) << c.natoms;
  }
}

TEST(EnablingScf, DipolesWithChargesOrGradients) {
  for (const int which : {0, 1, 2}) {
    EnablingState s = cleaned_cartesian();
    s.Qcharges = which == 1;
    s.Qpdb_gradient_show = which == 2;
    const EnablingResult r = enabling_pass(s);
    const std::optional<bool> want = which == 0 ? kUntouched : kOn;
    for (int64_t i = 0; i <= 3; ++i) EXPECT_EQ(setting_of(r, "draw_dipole", i), want) << which;
    EXPECT_EQ(setting_of(r, "draw_dipole_position"), want) << which;
  }
}

TEST(EnablingScf, WindowsItemsFollowTheFilledSlots) {
  struct Item {
    const char* name;
    Index index;
  };
  const Item items[] = {{"flip_windows_n1_n2", {}},
                        {"restore_window", 1},
                        {"restore_window", 2},
                        {"restore_window", 3},
                        {"restore_window", 4},
                        {"restore_window", 5},
                        {"save_load_all_windows_to_disk", 0},
                        {"delQ_windows_1_minus_2", 0},
                        {"delQ_windows_1_minus_2", 1},
                        {"QST23_generate", 0},
                        {"QST23_generate", 1},
                        {"load_average", 0},
                        {"load_average", 1},
                        {"load_average", 2},
                        {"load_average", 3},
                        {"load_average", 11}};
  struct Case {
    std::array<bool, 6> slots;
    bool gaussian;
    const char* on;  // one letter per item above: 1 enabled, 0 untouched
  };
  const Case cases[] = {
      {{false, false, false, false, false, false}, false, "0000000000000000"},
      {{false, true, false, true, false, false}, false, "1101001000000000"},
      {{false, false, false, true, true, false}, false, "1001101010010010"},
      {{false, true, true, false, false, false}, false, "1110001100001001"},
      {{false, true, true, true, false, false}, true, "1111001101101101"},
      {{false, false, false, false, false, true}, false, "0000010000000000"},
  };
  for (const Case& c : cases) {
    EnablingState s = cleaned_cartesian();
    s.Qwindow = c.slots;
    s.gaussian_mode_checked = c.gaussian;
    const EnablingResult r = enabling_pass(s);
    for (size_t k = 0; k < std::size(items); ++k) {
      const std::optional<bool> want = c.on[k] == '1' ? kOn : kUntouched;
      EXPECT_EQ(setting_of(r, items[k].name, items[k].index), want)
          << c.on << " " << items[k].name << " " << items[k].index.value_or(-1);
    }
    EXPECT_EQ(setting_of(r, "save_load_all_windows_to_disk", 1), kOn);
    for (int64_t i = 1; i <= 5; ++i) EXPECT_EQ(setting_of(r, "save_window_state", i), kOn);
    EXPECT_EQ(setting_of(r, "restore_window", 0), kUntouched) << "the slot flag 0 is not read";
  }
  EnablingState s = cleaned_cartesian();
  s.Qwindow_undo = true;
  EXPECT_EQ(setting_of(enabling_pass(s), "restore_window", 0), kOn);
}

constexpr const char* kCartesianBlock[] = {"sym_options",     "renumber_n1_via_mouse",
                                           "Convertxyzin",    "COM_coordinates",
                                           "Selectn1n2n3",    "Selectn1n2",
                                           "Htobottom",       "Flipn1n2",
                                           "selectbymouse",   "Selectedtobottom",
                                           "SelectedToTop",   "quick_optimize_selected",
                                           "remove_identical"};
constexpr std::pair<const char*, int64_t> kCartesianBlockMembers[] = {
    {"force_symmetry", 0},        {"force_symmetry", 1},           {"force_symmetry", 2},
    {"force_symmetry", 3},        {"hyper_symmetrize", 0},         {"hyper_symmetrize", 1},
    {"save_as_fortran", 0},       {"pdb_move_backbone_to_top", 0}, {"pdb_move_backbone_to_top", 1},
    {"selected_to_lallaland", 0}, {"selected_to_lallaland", 1}};

TEST(EnablingCreation, CartesianBlockFollowsGaussianModeOutsideCreationMode) {
  static_assert(std::size(kCartesianBlock) + std::size(kCartesianBlockMembers) == 24);
  struct Case {
    bool xyz, creation, gaussian;
    std::optional<bool> block, com, quick;
  };
  const Case cases[] = {
      {true, false, false, kOn, kOn, kOn},
      {true, false, true, kOff, kOff, kOff},  // later than the rules that enabled two of them
      {false, false, true, kUntouched, kUntouched, kOn},
      {true, true, true, kUntouched, kOn, kOn},
  };
  for (const Case& c : cases) {
    EnablingState s = cleaned_cartesian();
    s.Qxyz = c.xyz;
    s.Qcreation_mode = c.creation;
    s.gaussian_mode_checked = c.gaussian;
    const EnablingResult r = enabling_pass(s);
    const std::string at =
        std::to_string(c.xyz) + std::to_string(c.creation) + std::to_string(c.gaussian);
    for (const char* n : kCartesianBlock) {
      const std::string_view name = n;
      if (name == "COM_coordinates")
        EXPECT_EQ(setting_of(r, n), c.com) << at;
      else if (name == "quick_optimize_selected")
        EXPECT_EQ(setting_of(r, n), c.quick) << at;
      else
        EXPECT_EQ(setting_of(r, n), c.block) << at << " " << n;
    }
    for (const auto& [n, i] : kCartesianBlockMembers)
      EXPECT_EQ(setting_of(r, n, i), c.block) << at << n;
    EXPECT_EQ(setting_of(r, "force_symmetry", 4), kUntouched);
    EXPECT_EQ(setting_of(r, "cleanup_structure", 1), kOn);
    EXPECT_EQ(setting_of(r, "rectify"), c.creation ? kOn : kUntouched);
  }
}

TEST(EnablingCreation, CompareUndoAboutAndContourLevels) {
  EnablingState s = cleaned_cartesian();
  s.ncountourlevels = 3;
  EnablingResult r = enabling_pass(s);
  EXPECT_EQ(setting_of(r, "exit_compare_structures"), kUntouched);
  EXPECT_EQ(setting_of(r, "undo_creation"), kUntouched);
  EXPECT_EQ(setting_of(r, "save_contour_levels"), kUntouched);
  EXPECT_EQ(setting_of(r, "AboutThisProgram", 0), kOn);
  EXPECT_EQ(setting_of(r, "AboutThisProgram", 1), kOn) << "the second About item is offered too";
  s.ncountourlevels = 4;
  s.Qcompare_structures = s.Qundo = true;
  r = enabling_pass(s);
  EXPECT_EQ(setting_of(r, "exit_compare_structures"), kOn);
  EXPECT_EQ(setting_of(r, "undo_creation"), kOn);
  EXPECT_EQ(setting_of(r, "save_contour_levels"), kOn);
}

TEST(EnablingGaussianProtein, ConversionPairAndHydrogenSwapsFollowGaussianMode) {
  struct Case {
    bool creation, gaussian;
    std::optional<bool> from, to, swaps;
  };
  const Case cases[] = {{false, true, kOn, kUntouched, kUntouched},
                        {false, false, kUntouched, kOn, kOn},
                        {true, true, kUntouched, kUntouched, kUntouched},
                        {true, false, kUntouched, kUntouched, kOn}};
  for (const Case& c : cases) {
    EnablingState s = cleaned_cartesian();
    s.Qcreation_mode = c.creation;
    s.gaussian_mode_checked = c.gaussian;
    const EnablingResult r = enabling_pass(s);
    EXPECT_EQ(setting_of(r, "convert_from_Gaussian"), c.from);
    EXPECT_EQ(setting_of(r, "convert_to_Gaussian"), c.to);
    EXPECT_EQ(setting_of(r, "replace_H_D", 0), c.swaps);
    EXPECT_EQ(setting_of(r, "replace_H_D", 1), c.swaps);
    EXPECT_EQ(setting_of(r, "gaussian_mode"), kOn);
    EXPECT_EQ(setting_of(r, "grab_gradients"), kOn);
    EXPECT_EQ(setting_of(r, "include_lyr"), kOn);
  }
}

TEST(EnablingGaussianProtein, ProteinDataAndTheExtractionFile) {
  EnablingState s = cleaned_cartesian();
  s.Qprotein_mode_data = true;
  s.npdblines = 40;
  s.natoms = 0;
  const EnablingResult r = enabling_pass(s);
  EXPECT_EQ(setting_of(r, "show_protein_modes"), kOn);
  EXPECT_EQ(setting_of(r, "display_protein_mode_analysis"), kOn);
  EXPECT_EQ(setting_of(r, "show_mutations"), kUntouched) << "ribbon items need ribbon mode";
  EXPECT_EQ(setting_of(r, "select_n1_n2_as_chrom", 0), kOn);
  EXPECT_EQ(setting_of(r, "select_n1_n2_as_chrom", 1), kUntouched) << "nothing to add to";
  for (int64_t i = 0; i <= 2; ++i) EXPECT_EQ(setting_of(r, "extract_binding_site", i), kOn);
  EXPECT_EQ(setting_of(r, "pdb_extract_backbone", 1), kOn);
  EXPECT_EQ(setting_of(r, "add_hydrogens", 10), kUntouched);
  s.npdblines = 0;
  s.natoms = 12;
  EXPECT_EQ(setting_of(enabling_pass(s), "open_pdb_chromophore"), kUntouched);
}

TEST(EnablingFiles, CreationModeSaveAndTheModeDisplay) {
  EnablingState s = cleaned_cartesian();
  s.Qcreation_mode = true;
  EnablingResult r = enabling_pass(s);
  EXPECT_EQ(setting_of(r, "FileSave"), kUntouched);
  EXPECT_EQ(setting_of(r, "save_PC_file", 1), kOn);
  EXPECT_EQ(setting_of(r, "high_resolution"), kUntouched);
  EXPECT_EQ(setting_of(r, "open_gaussian_output", 5), kUntouched);
  EXPECT_EQ(setting_of(r, "open_verivu_out"), kUntouched);
  s.Qcreation_mode = false;
  s.TextHasChanged = true;
  r = enabling_pass(s);
  EXPECT_EQ(setting_of(r, "FileSave"), kOn);
  // STOP MONITORING only while a job is followed.
  EXPECT_EQ(setting_of(r, "open_gaussian_output", 3), kOn);
  EXPECT_EQ(setting_of(r, "open_gaussian_output", 4), kUntouched);
  s.Qmonitor_gaussian = true;
  EXPECT_EQ(setting_of(enabling_pass(s), "open_gaussian_output", 4), kOn);
  s.Qmonitor_gaussian = false;
  EXPECT_EQ(setting_of(r, "open_gaussian_output", 6), kUntouched);
  EXPECT_EQ(setting_of(r, "verivu_mark_pi", 2), kOn);
  EXPECT_EQ(setting_of(r, "contour_homo_minus_n1"), kUntouched);

  struct Modes {
    bool gaussian_modes, protein_mark, gradients;
    std::optional<bool> shown;
  };
  const Modes modes[] = {{false, false, false, kUntouched},
                         {true, false, false, kOn},
                         {false, true, false, kOn},
                         {false, false, true, kOn}};
  for (const Modes& m : modes) {
    EnablingState t = cleaned_cartesian();
    t.Qgaussian_modes = m.gaussian_modes;
    t.show_protein_modes_checked = m.protein_mark;
    t.Qpdb_gradient_show = m.gradients;
    const EnablingResult mr = enabling_pass(t);
    for (const char* n : {"show_vibrations", "decrease_threshold", "set_mode_color"})
      EXPECT_EQ(setting_of(mr, n), m.shown) << n;
  }
}

TEST(EnablingDisplay, CleanDeckGateAndTheFlagsBeforeIt) {
  EnablingState s = cleaned_cartesian();
  s.Qclean = false;
  s.Qcreation_mode = true;
  EnablingResult r = enabling_pass(s);
  EXPECT_EQ(r.end, EnablingEnd::unclean_deck);
  EXPECT_EQ(setting_of(r, "Cleanup"), kOn);
  EXPECT_EQ(setting_of(r, "maximum_canvas"), kOn);
  EXPECT_EQ(setting_of(r, "add_remove_dummy_atoms", 1), kOn);
  EXPECT_EQ(setting_of(r, "Show_Contours"), kUntouched);
  EXPECT_EQ(setting_of(r, "select_opposite"), kUntouched);
  EXPECT_EQ(setting_of(r, "select_optimized"), kUntouched);
  EXPECT_EQ(setting_of(r, "show_all"), kUntouched);
  EXPECT_EQ(setting_of(r, "show_vibrations"), kUntouched);
  EXPECT_EQ(setting_of(r, "OptNone"), kUntouched);
  EXPECT_EQ(setting_of(r, "n1n2_Xaxis"), kUntouched);
  EXPECT_EQ(setting_of(r, "rotate_x_axis"), kUntouched);

  s.Qclean = true;
  s.Qcreation_mode = false;
  s.Qhidden = s.Qshowvibrations = true;
  r = enabling_pass(s);
  EXPECT_EQ(r.end, EnablingEnd::complete);
  EXPECT_EQ(setting_of(r, "Show_Contours"), kOn);
  EXPECT_EQ(setting_of(r, "select_fragment", 1), kOn);
  EXPECT_EQ(setting_of(r, "select_optimized"), kOn);
  EXPECT_EQ(setting_of(r, "show_all"), kOn);
  EXPECT_EQ(setting_of(r, "show_vibrations"), kOn);
  EXPECT_EQ(setting_of(r, "select_pi_atoms", 2), kOn);
  EXPECT_EQ(setting_of(r, "select_pi_atoms", 1), kUntouched);
  EXPECT_EQ(setting_of(r, "n1n2_Zaxis"), kOn);
  EXPECT_EQ(setting_of(r, "open_preferences_window"), kUntouched) << "its command does nothing";
}

TEST(EnablingRotation, ZMatrixToolsOnlyForAZMatrix) {
  for (const bool zmatrix : {false, true}) {
    EnablingState s = cleaned_cartesian();
    s.Qint = zmatrix;
    s.Qxyz = !zmatrix;
    const EnablingResult r = enabling_pass(s);
    const std::optional<bool> tools = zmatrix ? kOn : kUntouched;
    for (const char* n : {"Convertinxyz", "Adjustdihedral", "mirror_image"})
      EXPECT_EQ(setting_of(r, n), tools) << n;
    EXPECT_EQ(setting_of(r, "scan", 0), tools);
    EXPECT_EQ(setting_of(r, "scan", 1), kOn);
    EXPECT_EQ(setting_of(r, "scan", 2), kOn);
    EXPECT_EQ(setting_of(r, "scan", 3), kUntouched);
    EXPECT_EQ(setting_of(r, "Rotate_Y_axis_180"), kOn);
    EXPECT_EQ(setting_of(r, "wobble_XY"), kOn);
  }
}

}  // namespace
}  // namespace vextal::app
