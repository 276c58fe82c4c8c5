// Build records of Orient and PDB Files.

#include "app/menu_table.h"

namespace vextal::app {
namespace {

// Marks a row whose name stands alone. Index 0 cannot play this part, because 0 is a real index
// here: open_protein_vibrational_eigenvector has one row at 0 and another at 1.
constexpr int64_t kNone = ui::kNoIndex;

// Row order is menu order: the first row holds the menu's title, a "-" caption stands between
// groups, and a row with an empty caption ends the list. A row is told apart by name and index
// together, since rotate_using_arrows occurs three times: 1 is the XY plane, 2 the X axis and 3
// the Y axis. Moving a row is harmless to that pairing, but renumbering one changes which rotation
// it stands for. The fifth value is false on the title and the "-" rows and true on the others.
constexpr MenuRecord kOrientRows[] = {
    {"UntitledMenu67", kNone, "Orient", "", false},
    {"COM_coordinates", kNone, "Center of Mass Coordinates", "", true},
    {"orient_to_optimize_viewing", kNone, "Orient to optimize view (dx>>dz)", "", true},
    {"UntitledMenu72", kNone, "-", "", false},
    {"n1n2n3_XY_plane", kNone, "n1(0,0),n2(x,0),n3(x,y) to XY plane", "", true},
    {"n1_n2_XY_plane", kNone, "n1 through n2 to XY plane (try)", "", true},
    {"UntitledMenu71", kNone, "-", "", false},
    {"n1n2_Xaxis", kNone, "n1-->n2 along X axis", "", true},
    {"n1n2_Yaxis", kNone, "n1-->n2 along Y axis", "", true},
    {"n1n2_Zaxis", kNone, "n1-->n2 along Z axis", "", true},
    {"UntitledMenu70", kNone, "-", "", false},
    {"Rotate_90_CW", kNone, "Rotate in XY plane 90 deg CW", "", true},
    {"Rotate_90_CCW", kNone, "Rotate in XY plane 90 deg CCW", "", true},
    {"Rotate_180", kNone, "Rotate in XY plane 180 deg", "", true},
    {"rotate_using_arrows", 1, "Rotate in XY plane using left-right arrows", "", true},
    {"UntitledMenu69", kNone, "-", "", false},
    {"Rotate_X_axis_90", kNone, "Rotate around X axis (+90)", "", true},
    {"Rotate_X_axis_m90", kNone, "Rotate around X axis (-90)", "", true},
    {"Rotate_X_axis_180", kNone, "Rotate around X axis (180 deg)", "", true},
    {"rotate_using_arrows", 2, "Rotate around X axis using up-down arrows", "", true},
    {"UntitledMenu68", kNone, "-", "", false},
    {"Rotate_Y_axis_90", kNone, "Rotate around Y axis (+90)", "", true},
    {"Rotate_Y_axis_m90", kNone, "Rotate around Y axis (-90)", "", true},
    {"Rotate_Y_axis_180", kNone, "Rotate around Y axis (180 deg)", "", true},
    {"rotate_using_arrows", 3, "Rotate around Y axis using left-right arrows", "", true},
    {"UntitledMenu124", kNone, "", "", true},
};

// Indices are choices within one name, not positions, so they may have gaps or run backwards:
// auto_extract uses 100 and then 9, add_hydrogens 0 and 10, and pdb_extract_backbone lists 1
// before 0. Keep each index with its caption when rows move. Some captions also state a working
// order that the rows follow: open_large_pdb_file 0 is "do first", select_n1_n2_as_chrom 0 "do
// second" and 1 "do third", with open_pdb_chromophore as the other second step. The caption of
// extract_in_plane holds a non-ASCII letter, so saving this source in another encoding would alter
// that text.
constexpr MenuRecord kPdbFilesRows[] = {
    {"UntitledMenu55", kNone, "PDB Files", "", false},
    {"open_protein_pdb_file", 1, "Open PDB file for display (use ribbons)", "", false},
    {"auto_extract", 100, "Open two pdb files (reference and gradient)", "", true},
    {"open_protein_vibrational_eigenvector", 0,
     "Open mode vectors for protein (use ribbons+arrows)", "", false},
    {"open_protein_pdb_file", 2, "Open PDB file for display but skip hydrogens (use ribbons)", "",
     false},
    {"open_protein_vibrational_eigenvector", 1,
     "Open mode vectors for protein but skip hydrogens (use ribbons+arrows)", "", false},
    {"show_protein_modes", kNone, "Display vibrational modes on protein ribbons", "", false},
    {"display_protein_mode_analysis", kNone, "Display analysis of protein vibrational modes", "",
     false},
    {"show_mutations", kNone,
     "Open mutation list (*.csv), select n1-n2 columns, and display mutants", "", false},
    {"UntitledMenu66", kNone, "-", "", false},
    {"protein_display_mode", kNone, "Show Protein Residues (show residue n1 by itself)", "", false},
    {"UntitledMenu65", kNone, "-", "", false},
    {"auto_extract", 9, "Open pdb file inside Extraction Window", "", true},
    {"open_large_pdb_file", 0,
     "Open pdb file of generic protein for analysis/extraction (do first)", "", false},
    {"open_large_pdb_file", 1, "Open pdb file of RET protein for analysis/extraction", "", false},
    {"select_n1_n2_as_chrom", 0, "Select Chromophore as atoms n1 - n2 (do second)", "", false},
    {"select_n1_n2_as_chrom", 1, "Add to Chromophore atoms n1-n2 (do third)", "", false},
    {"open_pdb_chromophore", kNone, "Open Chromophore File (alternate second)", "", false},
    {"UntitledMenu59", kNone, "-", "", false},
    {"select_fragment", 1, "Label Fragment as Protein Residue", "", false},
    {"pdb_merge_labels", kNone, "Merge Residue Labels from File", "", false},
    {"pdb_restore_labels", kNone, "Restore Residue Names from Internal List", "", false},
    {"pdb_restore_list", kNone, "Restore Internal List from Residue Names", "", false},
    {"UntitledMenu58", kNone, "-", "", false},
    {"extract_binding_site", 0, "Do Trial Site Extraction (del r <= delta)", "", false},
    {"extract_binding_site", 1, "Do Final Site Extraction (del r <=delta)", "", false},
    {"extract_binding_site", 2, "Do Final Extraction with CA --> F  (del r <=delta)", "", false},
    {"extract_in_plane", kNone, "Extract residues within 2 Å of chromophore plane", "", true},
    {"pdb_extract_backbone", 1, "Extract backbone on selected residues", "", false},
    {"pdb_extract_backbone", 0, "Extract entire backbone also", "", false},
    {"pdb_his_lys_arg", kNone, "Extract all His, Lys and Arg residues", "", false},
    {"pdb_glu_asp", kNone, "Extract all Glu and Asp residue", "", false},
    {"pdb_water", kNone, "Extract all water", "", false},
    {"include_lyr", kNone, "Include chromophore in refractive index analysis", "", false},
    {"UntitledMenu57", kNone, "-", "", false},
    {"pdb_move_backbone_to_top", 0, "Move Backbone to Top and Lock (no optimization)", "", false},
    {"pdb_move_backbone_to_top", 1, "Move CA's and CB's to top and Lock (no optimization)", "",
     false},
    {"pdb_optimize_only_flourine", kNone, "Move Fs to bottom and Mark for Optimization", "", false},
    {"pdb_fluorine_to_top", kNone, "Move Fs(CA's) to top", "", false},
    {"pdb_optimize_all_but_CF", kNone, "Optimize All But CB-F atoms", "", false},
    {"UntitledMenu56", kNone, "-", "", false},
    {"add_hydrogens", 0, "Add hydrogens (nominal)", "", false},
    {"add_hydrogens", 10, "Add hydrogens to selected atoms", "", true},
    {"UntitledMenu123", kNone, "", "", true},
};

}  // namespace

// The constinit keyword makes the build fail if the table can no longer be formed at compile time,
// so code that runs during static initialisation elsewhere can already read it. The row array is
// hidden in the unnamed namespace, which leaves the table as the way to reach it from outside.
constinit const MenuTable kOrientMenu{"Untitled6", kOrientRows};
// A const object at namespace scope is local to its source file unless an earlier declaration
// makes it extern, so a further table added here needs such a declaration before other files can
// use it.
constinit const MenuTable kPdbFilesMenu{"Untitled7", kPdbFilesRows};

}  // namespace vextal::app
