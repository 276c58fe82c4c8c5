/*
 * Turns one snapshot of program state into an ordered list of menu item settings. enabling_state
 * copies the snapshot out of the molecule and the window; enabling_pass then runs the rule groups
 * one after another over a shared Pass, and each group appends to its list. Two groups can end the
 * pass early, and the settings made up to then are still returned. An item may be set more than
 * once and its last setting counts, so the order of the groups, and of the lines within them, is
 * part of the rules.
 */
#include "app/enabling_pass.h"

#include <algorithm>
#include <initializer_list>

#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::app {

namespace {

// Carries the state and the growing list through the rule groups. It keeps a reference to the
// state, not a copy, so the EnablingState must outlive the Pass. Members initialize in declaration
// order and neither is computed from creation, so creation has to stay declared above it.
class Pass {
 public:
  explicit Pass(const EnablingState& state)
      : s(state),
        creation(state.Qcreation_mode),
        neither(!state.gaussian_mode_checked && !creation) {}

  // Appends without looking for an earlier entry, so setting an item again makes the list longer
  // and the newer entry wins. The name is kept as a view; the rules pass string literals, which
  // last as long as the program, so the result may outlive the Pass.
  void set(std::string_view name, bool on) { m_out.settings.push_back({name, std::nullopt, on}); }
  void set(std::string_view name, int64_t index, bool on) {
    m_out.settings.push_back({name, index, on});
  }
  void enable(std::string_view name) { set(name, true); }
  void enable(std::string_view name, int64_t index) { set(name, index, true); }
  void enable_all(std::initializer_list<std::string_view> names) {
    for (std::string_view n : names) enable(n);
  }
  void enable_members(std::string_view name, std::initializer_list<int64_t> indices) {
    for (int64_t i : indices) enable(name, i);
  }
  // Moves the list out, so the Pass must not be used after this call.
  EnablingResult finish(EnablingEnd end) {
    m_out.end = end;
    return std::move(m_out);
  }

  const EnablingState& s;
  const bool creation;  // read once for the whole pass
  const bool neither;   // neither Gaussian nor creation mode

 private:
  EnablingResult m_out;
};

// Undo, cut, frozen-core, optimisation, copy and paste. False: the window is starting up and the
// pass ends here.
bool opening_rules(Pass& p) {
  const EnablingState& s = p.s;
  p.enable_all({"EditUndo", "show_axes", "draw_contours_external"});
  if (s.Qselected) p.enable("EditCut");
  if (s.Qlevels) {
    p.enable("frozen_submenu");
    for (int64_t i = 1; i <= 7; ++i) p.enable("select_fc_windows", i);
  }
  if (p.creation) p.enable("opt_selected", 1);
  // Set to the mode's value rather than enabled under a condition: outside creation mode these six
  // items are switched off instead of keeping their AutoEnable state.
  for (int64_t i = 1; i <= 6; ++i) p.set("Optimize", i, p.creation);
  // Cleared first so that the Qxyz block below can switch back on what applies. With Qxyz set,
  // n_atoms_copied at 2 and Q123_relative_copy off, indices 1 and 2 end enabled and 3 stays
  // disabled; without Qxyz all three stay disabled.
  for (int64_t i = 1; i <= 3; ++i) p.set("copy_paste_selected", i, false);
  p.enable_all({"EditCopy", "EditPaste"});
  if (s.Qxyz) {
    p.enable_all({"orient_to_optimize_viewing", "COM_coordinates"});
    p.enable("copy_paste_selected", 1);
    p.enable("EditCopy");
    if (s.n_atoms_copied >= 1) {
      p.enable("copy_paste_selected", 2);
      p.enable("EditPaste");
      if (s.Q123_relative_copy) p.enable("copy_paste_selected", 3);
    }
  }
  // What was set above is kept when start-up ends the pass. The false settings are explicit
  // because an item left out would keep its AutoEnable state; a later pass that gets beyond this
  // point sets the same items again in every_pass.
  if (s.Qstartup) {
    for (int64_t i = 0; i <= 2; ++i) p.set("minimize_selected_dihedral", i, false);
    p.set("load_last_4_in_windows", false);
    return false;
  }
  p.set("setup_onium", 0, s.gaussian_mode_checked);
  p.set("setup_onium", 1, s.gaussian_mode_checked);
  for (int64_t i = 1; i <= s.number_of_font_menu_items; ++i) p.enable("fontfontname", i);
  return true;
}

// Rules that hold in any mode; just the first two dihedral items depend on the state. This group
// has to run before compare_creation_cartesian, which can turn quick_optimize_selected off again:
// run later, it would switch that item back on.
void every_pass(Pass& p) {
  p.enable_all({"load_last_4_in_windows", "show_created_repulsions", "view_via_rotation",
                "use_colored_background", "remove_atom_options"});
  p.enable_members("open_generic_xyz", {1, 2});
  p.enable("stepped_resolution_contours");
  p.set("minimize_selected_dihedral", 0, p.s.Qset_dihedral);
  p.set("minimize_selected_dihedral", 1, p.s.Qset_dihedral);
  p.enable("minimize_selected_dihedral", 2);
  for (int64_t i = 1; i <= 10; ++i) p.enable("show_repulsions_attractions", i);
  p.enable_all({"show_repulsions_attractions1", "contour_options", "contour_shadows",
                "contour_calc_options"});
  p.enable_members("contour_repulsion", {0, 1});
  p.enable("contour_renormalize");
  p.enable_members("shadow_shift_up_down", {0, 1});
  p.enable_members("shadow_thick_dark", {0, 1, 2, 3});
  p.enable_all({"show_0_contour", "selection_options"});
  p.enable_members("select_atoms", {0, 1, 6, 7, 8, 9});
  p.enable_members("deselect_atoms", {0, 1, 6, 7, 8, 9, 322});
  p.enable("show_periodic_table");
  p.enable_members("change_window_name", {0, 1});
  p.enable_all({"shift_dipole_vector", "revert_to_defaults", "Draw_cylindrical_bonds"});
  p.enable_members("lighter_atoms", {0, 1});
  p.enable("foggy_atoms");
  p.enable_members("fog_level", {0, 1});
  p.enable_members("set_rij_test", {0, 1});
  p.enable_all({"select_contiguous_pi_system", "draw_fancy_atoms", "test_cndo2",
                "quick_optimize_selected", "grab_cache_geom", "clear_bonds",
                "auto_set_forced_bonds", "auto_set_alpha_helices", "auto_set_beta_strands",
                "optimized_to_bottom", "ribbon_mode", "green_ribbons"});
  p.enable_members("ribbon_width_handler", {0, 1});
  p.enable_members("contour_line_width_handler", {0, 1});
  p.enable_all({"add_clear_messages", "set_n3_contour_levels", "open_protein_xyz_file"});
  p.enable_members("open_molecule_pdb_file", {0, 1});
  p.enable("open_protein_assignment_window");
  p.enable_members("add_charge_column", {0, 1});
}

// In-program SCF, dipoles and the molecule slots of the Windows menu.
void scf_dipole_slots(Pass& p) {
  const EnablingState& s = p.s;
  // Both ends count: 60 atoms still qualify, 61 do not, and an empty molecule gets neither group
  // of items.
  if (s.natoms >= 1 && s.natoms <= 60 && !s.Qnoindo) {
    p.enable_members("optimize_via_cndo", {0, 1, 2});
    p.enable_members("run_cndo2", {0, 1});
  }
  if (s.Qpdb_gradient_show || s.Qcharges) {
    p.enable_members("draw_dipole", {0, 1, 2, 3});
    p.enable("draw_dipole_position");
  }
  // Index 1 needs no filled slot. Index 0 is enabled below as soon as one of slots 1 to 4 is
  // filled; slot 5 alone does not enable it.
  p.enable("save_load_all_windows_to_disk", 1);
  const auto slot = [&s](int64_t n) { return s.Qwindow[static_cast<size_t>(n)]; };
  // Enabled once any two of slots 1 to 4 are filled. The loops meet the pair 2 and 3 twice, and
  // with all four slots filled they append the same setting seven times, which is harmless because
  // the repeats agree.
  for (int64_t i = 1; i <= 3; ++i)
    for (int64_t k = 2; k <= 4; ++k)
      if (k != i && slot(i) && slot(k)) p.enable("flip_windows_n1_n2");
  if (slot(1)) {
    p.enable("restore_window", 1);
    p.enable("save_load_all_windows_to_disk", 0);
  }
  if (slot(2)) {
    p.enable("restore_window", 2);
    p.enable("save_load_all_windows_to_disk", 0);
    // The difference item needs slots 1 and 2 together, and QST23_generate 0 needs Gaussian mode
    // on top of that. Index 1 of the latter, below, asks for slot 3 as well.
    if (slot(1)) {
      p.enable("delQ_windows_1_minus_2", 0);
      if (s.gaussian_mode_checked) p.enable("QST23_generate", 0);
    }
  }
  if (slot(3)) {
    p.enable("restore_window", 3);
    p.enable("save_load_all_windows_to_disk", 0);
    if (slot(1) && slot(2) && s.gaussian_mode_checked) p.enable("QST23_generate", 1);
  }
  if (slot(4)) {
    p.enable("restore_window", 4);
    p.enable("save_load_all_windows_to_disk", 0);
    if (slot(3)) p.enable("delQ_windows_1_minus_2", 1);
  }
  if (slot(5)) p.enable("restore_window", 5);
  // Index 0 follows the window's undo flag, not slot 0 of Qwindow, which no rule reads.
  if (s.Qwindow_undo) p.enable("restore_window", 0);
  for (int64_t i = 1; i <= 5; ++i) p.enable("save_window_state", i);
  // An averaging item needs both slots of its pair. With slots 1, 2 and 3 filled, indices 1, 11
  // and 2 are enabled, while 3 and 0 get no setting.
  if (slot(1) && slot(2)) p.enable_members("load_average", {1, 11});
  if (slot(2) && slot(3)) p.enable("load_average", 2);
  if (slot(3) && slot(4)) p.enable_members("load_average", {3, 0});
}

// Compare mode, the Create menu, About, contour levels and the Cartesian editing block.
void compare_creation_cartesian(Pass& p) {
  const EnablingState& s = p.s;
  if (s.Qcompare_structures) p.enable("exit_compare_structures");
  p.enable("switch_to_create");
  p.enable_members("clear_entire_molecule", {0, 1});
  p.enable_members("optimize_numbers", {1, 2});
  p.enable_all({"assign_valence", "show_valence"});
  p.enable("cleanup_structure", 1);
  if (p.creation) {
    p.enable("cleanup_structure", 0);
    p.enable_all({"rectify", "derectify", "identify_funny_atoms", "rectify_using_valencies"});
  }
  if (s.Qundo) p.enable("undo_creation");
  // Both About items show the same screen: the second is offered with the first.
  p.enable_members("AboutThisProgram", {0, 1});
  p.enable("run_coordinate_test");
  if (s.ncountourlevels > 3) p.enable("save_contour_levels");
  // In creation mode or without Qxyz the items below get no setting here, so earlier ones stand:
  // with Qxyz set, COM_coordinates was enabled in opening_rules and stays so in creation mode.
  if (p.creation || !s.Qxyz) return;
  // Creation mode is already ruled out, so this is false exactly when Gaussian mode is checked.
  // The items below are then actively disabled: COM_coordinates and quick_optimize_selected, both
  // enabled earlier in the pass, go from true to false.
  const bool on = p.neither;
  p.set("sym_options", on);
  for (int64_t i = 0; i <= 3; ++i) p.set("force_symmetry", i, on);
  p.set("hyper_symmetrize", 0, on);
  p.set("hyper_symmetrize", 1, on);
  for (std::string_view n :
       {"renumber_n1_via_mouse", "Convertxyzin", "COM_coordinates", "Selectn1n2n3", "Selectn1n2",
        "Htobottom", "Flipn1n2", "selectbymouse"})
    p.set(n, on);
  p.set("save_as_fortran", 0, on);
  p.set("pdb_move_backbone_to_top", 0, on);
  p.set("pdb_move_backbone_to_top", 1, on);
  p.set("Selectedtobottom", on);
  p.set("SelectedToTop", on);
  p.set("selected_to_lallaland", 0, on);
  p.set("selected_to_lallaland", 1, on);
  p.set("quick_optimize_selected", on);
  p.set("remove_identical", on);
}

// Gaussian deck conversion, MOPAC grabs, proteins and PDB extraction.
void gaussian_protein_pdb(Pass& p) {
  const EnablingState& s = p.s;
  // Outside creation mode one of the two conversions is enabled and the other is left unnamed, not
  // set to false; in creation mode neither is named.
  if (!p.creation)
    p.enable(s.gaussian_mode_checked ? "convert_from_Gaussian" : "convert_to_Gaussian");
  // Hydrogen and deuterium swaps refuse in Gaussian mode, so they are offered outside it.
  if (!s.gaussian_mode_checked) p.enable_members("replace_H_D", {0, 1});
  p.enable_members("grab_arc_geom", {0, 1});
  p.enable_all({"grab_last_geom", "grab_gradients"});
  p.enable_members("open_protein_pdb_file", {0, 1, 2});
  if (s.Qribbon_mode) {
    p.enable_members("open_protein_vibrational_eigenvector", {0, 1});
    p.enable("save_as_fortran", 1);
    p.enable("show_mutations");
  }
  if (s.Qprotein_mode_data) p.enable_all({"show_protein_modes", "display_protein_mode_analysis"});
  p.enable("add_hydrogens", 0);
  p.enable_members("open_large_pdb_file", {0, 1});
  p.enable_all({"pdb_show_amino", "pdb_restore_labels", "pdb_restore_list"});
  // Index 1 of select_n1_n2_as_chrom needs an atom as well as PDB lines, so PDB lines beside an
  // empty molecule bring on index 0 alone.
  if (s.npdblines > 0) {
    p.enable("open_pdb_chromophore");
    p.enable("select_n1_n2_as_chrom", 0);
    if (s.natoms > 0) p.enable("select_n1_n2_as_chrom", 1);
    p.enable_members("extract_binding_site", {0, 1, 2});
    p.enable("pdb_fluorine_to_top");
    p.enable_members("pdb_extract_backbone", {0, 1});
  }
  p.enable_all({"pdb_glu_asp", "pdb_his_lys_arg", "include_lyr", "force_sequential", "force_planar",
                "protein_display_mode", "open_gaussian_xyz_file", "contour_shading",
                "gaussian_mode"});
}

// File commands, Gaussian output, the vibrational-mode display and MNDO-CI.
void file_output_modes_verivu(Pass& p) {
  const EnablingState& s = p.s;
  p.enable("FileNew");
  if (s.TextHasChanged) p.enable("FileSave");
  p.enable_all({"FileOpen", "FilePageSetup", "FilePrint", "FileClose"});
  p.enable_members("save_PC_file", {0, 1});
  p.enable_all(
      {"convert_file_insitu", "gray_scale", "save_graphics_72dpi", "save_graphics_360dpi"});
  if (!p.creation) {
    p.enable("high_resolution");
    // Indices 0, 1, 2, 3 and 5 come on together; 4 waits until a Gaussian job is being followed.
    for (int64_t i = 0; i <= 5; ++i)
      if (i != 4 || s.Qmonitor_gaussian) p.enable("open_gaussian_output", i);
  }
  // Any one of the three flags brings on the whole set of arrow controls. Unlike the blocks around
  // it, this one does not look at creation mode.
  const bool modes = s.Qgaussian_modes || s.show_protein_modes_checked;
  if (s.Qpdb_gradient_show || modes)
    p.enable_all({"show_vibrations", "decrease_threshold", "increase_threshold",
                  "bigger_arrow_heads", "smaller_arrow_heads", "shorter_arrows", "longer_arrows",
                  "mode_length_min_up", "mode_length_min_down", "thicker_arrows", "thinner_arrows",
                  "mode_change", "reset_vibrational_defaults", "set_mode_color",
                  "reverse_phase_gaussian_modes", "mode_to_coordinates"});
  if (!p.creation) {
    p.enable_all({"open_verivu_out", "verivu_Q_n1", "verivu_Q_n2_minus_n1"});
    p.enable_members("verivu_mark_pi", {0, 1, 2});
    p.enable_all({"list_dihedral_pi_distortions", "update_verivu_command_lines"});
  }
  if (s.Qvalid_mos) p.enable_all({"contour_homo_minus_n1", "contour_lumo_plus_n1"});
}

// Display options and contours; false when the deck has not passed the cleanup (the pass ends).
bool display_contour_clean(Pass& p) {
  const EnablingState& s = p.s;
  p.enable_all({"select_nearest_neighbors", "gray_line_plot", "draw_optimized", "Cleanup",
                "Convertarcin", "genericxyz", "CS_Cartesian"});
  p.enable_members("Revert", {0, 1});
  p.enable_members("add_remove_dummy_atoms", {0, 1});
  if (!p.creation) {
    p.enable_all({"Show_Contours", "contour_n1_n2"});
    p.enable_members("contour_selected", {0, 1});
    p.enable("contour_in_plane_n1");
  }
  p.enable_all({"show_grids", "number_heavies", "number_h_atoms", "draw_small_atoms",
                "draw_only_selected", "mouse_click_show_internals"});
  if (!p.creation) {
    p.enable_members("select_fragment", {0, 1});
    // "Select Optimized" is the counterpart of "Select Opposite" in the same submenu.
    p.enable_all({"select_opposite", "select_optimized"});
  }
  p.enable("maximum_canvas");
  // A second way to the same item: show_vibrations can come on here even when
  // file_output_modes_verivu left it and the arrow controls unset. With the flag off nothing is
  // set, so an earlier enable stands.
  if (s.Qshowvibrations) p.enable("show_vibrations");
  if (s.Qhidden) p.enable("show_all");
  // An unclean deck sets nothing to false: the items below, and those of rotation_zmatrix_scan,
  // simply keep their AutoEnable state.
  if (!s.Qclean) return false;
  p.enable_members("select_pi_atoms", {0, 2});
  p.enable_all({"select_no_bond",
                "select_single_bond",
                "select_double_bond",
                "remove_bond_n1_n2",
                "OptNone",
                "Convertall1",
                "ConvertOptH",
                "ConvertOptn1n2",
                "dont_opt_selected",
                "dont_opt_n1_n2",
                "dont_opt_dihedrals",
                "pdb_optimize_only_flourine",
                "pdb_optimize_all_but_CF",
                "Optimize_selected",
                "UpdateCommands",
                "Standardize",
                "Adjustsignificantdigits",
                "n1n2n3_XY_plane",
                "n1_n2_XY_plane",
                "n1n2_Xaxis",
                "n1n2_Yaxis",
                "n1n2_Zaxis"});
  return true;
}

// Runs only for a deck that passed the cleanup. The scan group is split: indices 1 and 2 need
// nothing more, while index 0 also needs Qint.
void rotation_zmatrix_scan(Pass& p) {
  p.enable_all({"rotate_x_axis", "rotate_y_axis", "rotate_z_axis", "wobble_XY", "Rotate_180",
                "Rotate_90_CCW", "Rotate_90_CW", "Rotate_X_axis_90", "Rotate_X_axis_m90",
                "Rotate_X_axis_180", "Rotate_Y_axis_90", "Rotate_Y_axis_m90", "Rotate_Y_axis_180"});
  if (p.s.Qint) {
    p.enable_all({"Convertinxyz", "Adjustdihedral"});
    p.enable("scan", 0);
    p.enable("mirror_image");
  }
  p.enable_members("scan", {1, 2});
}

}  // namespace

// Copies plain values, so later changes to g or w do not reach a pass already under way, and the
// rules can run on a state filled by hand.
EnablingState enabling_state(const core::Globals& g, const core::MainWindowState& w,
                             bool gaussian_mode_checked, bool show_protein_modes_checked) {
  EnablingState s;
  s.natoms = g.natoms;
  s.Qselected = g.Qselected;
  s.Qxyz = g.Qxyz;
  s.Qint = g.Qint;
  s.Qclean = g.Qclean;
  s.Qcharges = g.Qcharges;
  s.Qpdb_gradient_show = g.Qpdb_gradient_show;
  s.Qcompare_structures = g.Qcompare_structures;
  s.Qribbon_mode = g.Qribbon_mode;
  s.Qprotein_mode_data = g.Qprotein_mode_data;
  s.Qcreation_mode = w.Qcreation_mode;
  s.Qstartup = w.Qstartup;
  s.Qlevels = w.Qlevels;
  s.n_atoms_copied = w.n_atoms_copied;
  s.Q123_relative_copy = w.Q123_relative_copy;
  s.number_of_font_menu_items = w.number_of_font_menu_items;
  s.Qset_dihedral = w.Qset_dihedral;
  s.Qnoindo = w.Qnoindo;
  // Bounded by both arrays: the snapshot holds slots 0 to 5, and the window's array may end
  // sooner. If its last index is 3, slots 4 and 5 stay false and count as empty.
  const int64_t last_slot = std::min<int64_t>(5, w.Qwindow.ubound());
  for (int64_t i = 0; i <= last_slot; ++i) s.Qwindow[static_cast<size_t>(i)] = w.Qwindow[i];
  s.Qwindow_undo = w.Qwindow_undo;
  s.Qundo = w.Qundo;
  s.ncountourlevels = w.ncountourlevels;
  s.npdblines = w.npdblines;
  s.TextHasChanged = w.TextHasChanged;
  s.Qgaussian_modes = w.Qgaussian_modes;
  s.Qmonitor_gaussian = w.Qmonitor_gaussian;
  s.Qvalid_mos = w.Qvalid_mos;
  s.Qshowvibrations = w.Qshowvibrations;
  s.Qhidden = w.Qhidden;
  s.gaussian_mode_checked = gaussian_mode_checked;
  s.show_protein_modes_checked = show_protein_modes_checked;
  return s;
}

// Scans to the end instead of stopping at the first match, because the last setting wins. The
// index must match exactly: "scan" asked for without an index gives none even when scan 1 is
// enabled. None is not the same as false; it means the item keeps its AutoEnable state.
std::optional<bool> setting_of(const EnablingResult& r, std::string_view name,
                               std::optional<int64_t> index) {
  std::optional<bool> last;
  for (const EnablingSetting& s : r.settings)
    if (s.index == index && base::equals_nocase(s.name, name)) last = s.enabled;
  return last;
}

// The two groups that return bool decide whether the pass goes on, and the end value tells the
// caller where it stopped. A default EnablingState ends as unclean_deck: Qstartup is false, so the
// pass gets beyond the first check, and Qclean is false, so it stops at the second.
EnablingResult enabling_pass(const EnablingState& s) {
  Pass p(s);
  if (!opening_rules(p)) return p.finish(EnablingEnd::startup);
  every_pass(p);
  scf_dipole_slots(p);
  compare_creation_cartesian(p);
  gaussian_protein_pdb(p);
  file_output_modes_verivu(p);
  if (!display_contour_clean(p)) return p.finish(EnablingEnd::unclean_deck);
  rotation_zmatrix_scan(p);
  return p.finish(EnablingEnd::complete);
}

}  // namespace vextal::app
