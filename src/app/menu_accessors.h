/*
 * Turns one list of menu item names into a class of lookup functions, so a misspelt name in a
 * caller fails to compile instead of failing when the menu is used. VEXTAL_MENU_NAMES holds names
 * and kinds and takes two macros as parameters; the class passes its own pair, and each entry
 * becomes an inline member that hands its spelling to menu_item(). That call goes on to Menu(), so
 * the first accessor call may be the one that builds the whole bar. The list creates no items: a
 * name without a row in the menu tables still compiles and shows up only at run time.
 */
#pragma once
// The main window's menu item accessors: one member per item name of the menu bar, named as the
// item (w.EditUndo(), w.merge_charges()); a group name takes the member's index
// (w.restore_window(3)). Each call looks the item up again in the shared bar, so an item reached
// through any window is the one object; an accessor whose item is missing throws
// base::NilObjectException.

#include <cstdint>

#include "app/menu_bar.h"

// Every item name of the bar, in the order the menus first show them: ITEM for a name carried
// by one item without an index, GROUP for a name whose members carry indices. The spelling is
// the accessor's; the bar matches it to the items ignoring case (GROUP(Optimize) serves the items
// "optimize" and "Optimize"). Kept in step with the menu tables by the accessor tests.
// clang-format off
#define VEXTAL_MENU_NAMES(ITEM, GROUP) \
  ITEM(UntitledMenu108) ITEM(UntitledMenu97) ITEM(FileNew) ITEM(UntitledMenu107) ITEM(FileOpen) \
  ITEM(open_gaussian_xyz_file) GROUP(open_generic_xyz) ITEM(UntitledMenu106) \
  GROUP(open_protein_pdb_file) GROUP(open_molecule_pdb_file) ITEM(open_protein_xyz_file) \
  ITEM(UntitledMenu105) ITEM(convert_file_insitu) ITEM(UntitledMenu104) ITEM(FileClose) \
  ITEM(FileSave) GROUP(save_PC_file) GROUP(save_as_fortran) ITEM(save_as_tabulor) \
  ITEM(UntitledMenu103) GROUP(save_open_backbone_internals) ITEM(UntitledMenu102) \
  ITEM(UntitledMenu101) ITEM(FilePageSetup) ITEM(FilePrint) ITEM(UntitledMenu100) GROUP(Revert) \
  ITEM(UntitledMenu99) ITEM(save_graphics_72dpi) ITEM(save_graphics_360dpi) ITEM(UntitledMenu98) \
  ITEM(save_contour_levels) ITEM(FileQuit) ITEM(UntitledMenu132) ITEM(UntitledMenu89) \
  ITEM(EditUndo) ITEM(UntitledMenu96) GROUP(change_window_name) ITEM(UntitledMenu95) \
  ITEM(EditCut) ITEM(EditCopy) ITEM(EditPaste) ITEM(EditClear) ITEM(UntitledMenu94) \
  GROUP(copy_paste_selected) ITEM(UntitledMenu93) ITEM(select_all_atoms) ITEM(select_n1_n2) \
  GROUP(clear_entire_molecule) ITEM(clear_charges_on_visible) ITEM(calculate_total_charges) \
  ITEM(UntitledMenu92) ITEM(open_preferences_window) ITEM(revert_to_defaults) \
  ITEM(UntitledMenu91) GROUP(natoms_speed_control) ITEM(UntitledMenu90) \
  GROUP(expand_remove_backbone) ITEM(UntitledMenu131) ITEM(FontMenu) GROUP(Fontsize) \
  ITEM(UntitledMenu88) GROUP(fontfontname) ITEM(UntitledMenu130) ITEM(UntitledMenu80) \
  ITEM(switch_to_create) ITEM(show_created_repulsions) ITEM(UntitledSeparator) GROUP(set_charge) \
  GROUP(set_multiplicity) ITEM(assume_xy_plane) GROUP(Optimize) GROUP(opt_selected) \
  GROUP(minimize_selected_dihedral) ITEM(UntitledMenu87) ITEM(allow_arrow_keys) \
  ITEM(UntitledMenu86) ITEM(undo_creation) ITEM(UntitledMenu85) ITEM(rectify) \
  ITEM(rectify_using_valencies) ITEM(derectify) ITEM(UntitledMenu84) ITEM(assign_valence) \
  ITEM(show_valence) ITEM(UntitledMenu83) GROUP(optimize_numbers) ITEM(UntitledMenu82) \
  GROUP(cleanup_structure) GROUP(optimize_via_cndo) ITEM(quick_optimize_selected) \
  ITEM(UntitledMenu81) ITEM(identify_funny_atoms) GROUP(add_remove_dummy_atoms) \
  GROUP(add_charge_column) GROUP(show_h_numbers) ITEM(UntitledMenu129) ITEM(UntitledMenu73) \
  ITEM(Cleanup) ITEM(Convertarcin) ITEM(CS_Cartesian) ITEM(genericxyz) \
  ITEM(update_for_mopac_2005) ITEM(UntitledMenu79) ITEM(UpdateCommands) ITEM(UntitledMenu78) \
  ITEM(OptNone) ITEM(Convertall1) ITEM(ConvertOptH) ITEM(Optimize_selected) ITEM(ConvertOptn1n2) \
  ITEM(dont_opt_dihedrals) ITEM(dont_opt_selected) ITEM(dont_opt_n1_n2) ITEM(UntitledMenu77) \
  ITEM(Convertinxyz) ITEM(mirror_image) ITEM(Standardize) ITEM(Adjustdihedral) \
  ITEM(Adjustsignificantdigits) GROUP(scan) ITEM(UntitledMenu76) ITEM(Convertxyzin) \
  ITEM(internals_by_123ref) ITEM(Flipn1n2) ITEM(renumber_n1_via_mouse) ITEM(UntitledMenu128) \
  ITEM(sym_options) GROUP(force_symmetry) GROUP(hyper_symmetrize) ITEM(force_atoms_into_plane) \
  ITEM(UntitledMenu127) ITEM(UntitledMenu75) ITEM(SelectedToTop) ITEM(Selectedtobottom) \
  ITEM(Htobottom) ITEM(optimized_to_bottom) ITEM(UntitledMenu74) ITEM(remove_atom_options) \
  GROUP(selected_to_lallaland) ITEM(remove_identical) GROUP(remove_danglers) \
  ITEM(UntitledMenu126) GROUP(replace_H_D) ITEM(UntitledMenu125) ITEM(UntitledMenu67) \
  ITEM(COM_coordinates) ITEM(orient_to_optimize_viewing) ITEM(UntitledMenu72) \
  ITEM(n1n2n3_XY_plane) ITEM(n1_n2_XY_plane) ITEM(UntitledMenu71) ITEM(n1n2_Xaxis) \
  ITEM(n1n2_Yaxis) ITEM(n1n2_Zaxis) ITEM(UntitledMenu70) ITEM(Rotate_90_CW) ITEM(Rotate_90_CCW) \
  ITEM(Rotate_180) GROUP(rotate_using_arrows) ITEM(UntitledMenu69) ITEM(Rotate_X_axis_90) \
  ITEM(Rotate_X_axis_m90) ITEM(Rotate_X_axis_180) ITEM(UntitledMenu68) ITEM(Rotate_Y_axis_90) \
  ITEM(Rotate_Y_axis_m90) ITEM(Rotate_Y_axis_180) ITEM(UntitledMenu124) ITEM(UntitledMenu55) \
  GROUP(auto_extract) GROUP(open_protein_vibrational_eigenvector) ITEM(show_protein_modes) \
  ITEM(display_protein_mode_analysis) ITEM(show_mutations) ITEM(UntitledMenu66) \
  ITEM(protein_display_mode) ITEM(UntitledMenu65) GROUP(open_large_pdb_file) \
  GROUP(select_n1_n2_as_chrom) ITEM(open_pdb_chromophore) ITEM(UntitledMenu59) \
  GROUP(select_fragment) ITEM(pdb_merge_labels) ITEM(pdb_restore_labels) ITEM(pdb_restore_list) \
  ITEM(UntitledMenu58) GROUP(extract_binding_site) ITEM(extract_in_plane) \
  GROUP(pdb_extract_backbone) ITEM(pdb_his_lys_arg) ITEM(pdb_glu_asp) ITEM(pdb_water) \
  ITEM(include_lyr) ITEM(UntitledMenu57) GROUP(pdb_move_backbone_to_top) \
  ITEM(pdb_optimize_only_flourine) ITEM(pdb_fluorine_to_top) ITEM(pdb_optimize_all_but_CF) \
  ITEM(UntitledMenu56) GROUP(add_hydrogens) ITEM(UntitledMenu123) ITEM(UntitledMenu47) \
  ITEM(gaussian_mode) ITEM(convert_to_Gaussian) ITEM(convert_from_Gaussian) ITEM(frozen_submenu) \
  GROUP(select_fc_windows) ITEM(UntitledMenu122) ITEM(GaussianFrozenCoordinateOptions) \
  GROUP(freeze_atoms) ITEM(UntitledMenu54) ITEM(release_mod_redundants) ITEM(UntitledMenu121) \
  ITEM(UntitledMenu53) GROUP(open_gaussian_output) ITEM(load_last_4_in_windows) \
  ITEM(UntitledMenu52) ITEM(use_fast_monitoring) GROUP(rotate_monitored_molecule) \
  ITEM(UntitledMenu120) ITEM(UntitledMenu51) GROUP(setup_onium) ITEM(UntitledMenu50) \
  ITEM(show_vibrations) ITEM(mode_to_coordinates) ITEM(reset_vibrational_defaults) \
  ITEM(reverse_phase_gaussian_modes) ITEM(bigger_arrow_heads) ITEM(smaller_arrow_heads) \
  ITEM(thicker_arrows) ITEM(thinner_arrows) ITEM(UntitledMenu49) ITEM(longer_arrows) \
  ITEM(shorter_arrows) ITEM(mode_length_min_up) ITEM(mode_length_min_down) ITEM(UntitledMenu48) \
  ITEM(increase_threshold) ITEM(decrease_threshold) ITEM(set_mode_color) ITEM(mode_change) \
  ITEM(UntitledMenu119) ITEM(UntitledMenu20) ITEM(maximum_canvas) ITEM(gray_scale) \
  ITEM(ribbon_mode) ITEM(green_ribbons) GROUP(ribbon_width_handler) ITEM(UntitledMenu38) \
  ITEM(show_repulsions_attractions1) GROUP(show_repulsions_attractions) ITEM(UntitledMenu37) \
  GROUP(contour_repulsion) ITEM(UntitledMenu36) ITEM(UntitledMenu35) ITEM(UntitledMenu34) \
  ITEM(UntitledMenu33) ITEM(UntitledMenu118) ITEM(UntitledMenu32) ITEM(show_all) \
  GROUP(hide_selected) ITEM(hide_backbone_atoms) ITEM(hide_dangling_h) ITEM(hide_all_hydrogens) \
  ITEM(hide_nonpolar_hydrogens) ITEM(UntitledMenu31) ITEM(number_heavies) ITEM(number_h_atoms) \
  ITEM(draw_small_atoms) ITEM(draw_only_selected) ITEM(mouse_click_show_internals) \
  ITEM(UntitledMenu30) ITEM(contour_calc_options) ITEM(contour_homo_minus_n1) \
  ITEM(contour_lumo_plus_n1) ITEM(UntitledMenu26) ITEM(Contour_electrostatics) \
  ITEM(contour_renormalize) ITEM(merge_charges) ITEM(UntitledMenu25) GROUP(contour_selected) \
  ITEM(contour_in_plane_n1) ITEM(contour_n1_n2) ITEM(set_n3_contour_levels) ITEM(UntitledMenu24) \
  GROUP(contour_backbone_COs) ITEM(UntitledMenu117) ITEM(selection_options) GROUP(editselectall) \
  GROUP(select_pi_atoms) ITEM(select_opposite) ITEM(selectbymouse) ITEM(select_optimized) \
  ITEM(Selectn1n2) ITEM(Selectn1n2n3) ITEM(UntitledMenu29) GROUP(select_atoms) \
  ITEM(UntitledMenu28) GROUP(deselect_atoms) ITEM(UntitledMenu116) \
  ITEM(select_nearest_neighbors) ITEM(UntitledMenu27) ITEM(Show_Contours) ITEM(contour_options) \
  ITEM(draw_contours_external) ITEM(draw_solid_colors) ITEM(contour_shading) \
  GROUP(contour_line_width_handler) ITEM(UntitledMenu23) ITEM(contour_shadows) \
  GROUP(shadow_shift_up_down) GROUP(shadow_thick_dark) ITEM(UntitledMenu22) ITEM(show_0_contour) \
  ITEM(stepped_resolution_contours) ITEM(UntitledMenu115) ITEM(dash) ITEM(view_via_rotation) \
  ITEM(rotate_x_axis) ITEM(rotate_y_axis) ITEM(rotate_z_axis) ITEM(wobble_XY) \
  ITEM(UntitledMenu114) ITEM(UntitledMenu21) ITEM(show_grids) ITEM(show_axes) \
  ITEM(use_colored_background) ITEM(high_resolution) ITEM(use_old_renderer) ITEM(draw_fully) \
  ITEM(UntitledMenu113) ITEM(Run) GROUP(run_cndo2) ITEM(indo_charges) ITEM(UntitledMenu2) \
  ITEM(run_coordinate_test) ITEM(test_cndo2) ITEM(UntitledMenu112) ITEM(VERIVU) \
  ITEM(open_verivu_out) ITEM(VERIVUMOZYMEfollowinguseverivu) ITEM(verivu_Q_n1) \
  ITEM(verivu_Q_n2_minus_n1) ITEM(UntitledMenu46) ITEM(grab_last_geom) ITEM(grab_gradients) \
  ITEM(UntitledMenu45) GROUP(grab_arc_geom) ITEM(UntitledMenu44) ITEM(grab_cache_geom) \
  ITEM(UntitledMenu43) ITEM(verivu_display_options) ITEM(verivu_show_configurations) \
  ITEM(verivu_show_stacked_MOs) ITEM(UntitledMenu111) ITEM(UntitledMenu42) \
  ITEM(select_contiguous_pi_system) GROUP(verivu_mark_pi) ITEM(UntitledMenu41) \
  ITEM(list_dihedral_pi_distortions) GROUP(corkscrew_polyene) ITEM(UntitledMenu110) \
  GROUP(bond_order_reversal) ITEM(UntitledMenu40) ITEM(UntitledMenu109) ITEM(UntitledMenu39) \
  ITEM(update_verivu_command_lines) ITEM(UntitledMenu64) ITEM(UntitledMenu3) \
  GROUP(save_window_state) ITEM(UntitledMenu11) GROUP(save_load_all_windows_to_disk) \
  ITEM(UntitledMenu10) GROUP(restore_window) ITEM(UntitledMenu9) GROUP(QST23_generate) \
  ITEM(UntitledMenu8) ITEM(flip_windows_n1_n2) ITEM(UntitledMenu7) GROUP(load_average) \
  ITEM(UntitledMenu6) GROUP(delQ_windows_1_minus_2) ITEM(hide_atoms_during_compare) \
  ITEM(UntitledMenu5) ITEM(UntitledMenu4) ITEM(exit_compare_structures) ITEM(UntitledMenu63) \
  ITEM(UntitledMenu0) GROUP(AboutThisProgram) ITEM(pdb_show_amino) ITEM(show_periodic_table) \
  ITEM(show_basis_sets) ITEM(UntitledMenu62) ITEM(UntitledMenu61) ITEM(UntitledMenu12) \
  ITEM(select_single_bond) ITEM(select_double_bond) ITEM(select_no_bond) ITEM(remove_bond_n1_n2) \
  ITEM(UntitledMenu19) ITEM(auto_set_forced_bonds) ITEM(clear_bonds) GROUP(set_rij_test) \
  ITEM(UntitledMenu18) ITEM(auto_set_alpha_helices) ITEM(auto_set_beta_strands) \
  ITEM(open_protein_assignment_window) ITEM(UntitledMenu17) ITEM(force_sequential) \
  ITEM(force_planar) ITEM(UntitledMenu16) ITEM(draw_fancy_atoms) GROUP(lighter_atoms) \
  ITEM(Draw_cylindrical_bonds) ITEM(gray_line_plot) ITEM(draw_optimized) ITEM(UntitledMenu15) \
  ITEM(foggy_atoms) GROUP(fog_level) ITEM(UntitledMenu14) GROUP(draw_dipole) \
  ITEM(draw_dipole_iupac) ITEM(shift_dipole_vector) ITEM(draw_dipole_position) \
  ITEM(UntitledMenu13) ITEM(add_clear_messages) ITEM(UntitledMenu60) ITEM(UntitledMenu1)
// clang-format on

namespace vextal::app {

// Holds no data, so it adds no state to a window and needs no set-up before use. The accessors are
// const because the item belongs to the shared bar and not to this object; the reference they
// return is not const, so even a const window can change a caption or check mark. The bodies call
// the free function menu_item() unqualified, and class scope is searched first, so no entry of the
// list may be called menu_item: it would hide the free function and break every accessor. In the
// same way, a deriving class that declares a member with an accessor's name hides that accessor.
class MainWindowMenus {
 public:
// Makes the accessor of a name without an index: ITEM(FileNew) becomes FileNew(), which returns
// menu_item("FileNew"), the row captioned "New". The # operator takes the entry exactly as
// spelled, while the member's name is macro-expanded first. An included header that defines a
// macro with the same name as an entry would therefore rename the member but leave the looked-up
// string alone. Each entry must be a valid C++ identifier and not a keyword. The function takes no
// argument, so passing an index to a name listed as ITEM does not compile; moving an entry between
// ITEM and GROUP means changing its callers too.
#define VEXTAL_MENU_ITEM_ACCESSOR(name) \
  ui::MenuItem& name() const { return menu_item(#name); }
// Makes the accessor of a group: Fontsize(3) returns menu_item("Fontsize", 3), and as case is
// ignored this reaches the row "fontsize" with index 3, captioned "size=10". The argument is the
// index stored in the row, not a position, and groups need not start at 0: copy_paste_selected has
// members 1 to 3, so copy_paste_selected(0) throws, as does Fontsize(8), one past the last size.
// The members of fontfontname above 0 are not in the tables; fill_font_menu() installs them, so
// fontfontname(5) throws until a list of at least six fonts has been filled in.
#define VEXTAL_MENU_GROUP_ACCESSOR(name) \
  ui::MenuItem& name(int64_t index) const { return menu_item(#name, index); }
  // Expands the whole list into member definitions. Both accessor macros must be defined at this
  // point; they can be undefined right after it because the expansion is already done, while
  // VEXTAL_MENU_NAMES stays defined for other users of the list. A name listed twice with the same
  // kind is a redefinition and stops the build, but one listed as both ITEM and GROUP compiles as
  // two overloads, and so do two spellings that differ only in case, although the bar treats those
  // as one name. All accessors share this source line, so compiler messages and debugger steps for
  // any of them point here; search the list to find a name.
  VEXTAL_MENU_NAMES(VEXTAL_MENU_ITEM_ACCESSOR, VEXTAL_MENU_GROUP_ACCESSOR)
#undef VEXTAL_MENU_ITEM_ACCESSOR
#undef VEXTAL_MENU_GROUP_ACCESSOR
};

}  // namespace vextal::app
