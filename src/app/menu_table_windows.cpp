// Build records of Windows, Help, Draw/Define and the blank last menu.

#include "app/menu_table.h"

namespace vextal::app {
namespace {

// A row without an index must differ from one with index 0, which is in real use: restore_window 0
// is the undo row, and add_charge_column has 0 as its sole index.
constexpr int64_t kNone = ui::kNoIndex;
// Used by the two closing Help rows. The kind comes after a member those rows have no value for,
// so they write nullptr to reach it; rows that stop after five values keep the defaults for both.
constexpr auto kApp = ui::MenuItem::Kind::App;

// Saving and loading pair up by index: save_window_state n goes with restore_window n for 1 to 5,
// where 5 is the text storage and not a window. Index 0 exists for restore_window alone and is the
// undo row near the end. For load_average, 0 takes all four windows by cartesians, while 1 to 3
// take windows n and n+1 by internals, so 2 means windows 2 and 3; 11 is a separate operation
// outside that pattern. In delQ_windows_1_minus_2 the index overrides the name: 1 means window 3
// minus 4.
constexpr MenuRecord kWindowsRows[] = {
    {"UntitledMenu3", kNone, "Windows", "", false},
    {"save_window_state", 1, "Save to Window 1", "", false},
    {"save_window_state", 2, "Save to Window 2", "", false},
    {"save_window_state", 3, "Save to Window 3", "", false},
    {"save_window_state", 4, "Save to Window 4", "", false},
    {"save_window_state", 5, "Save Text to Calculation Storage", "", false},
    {"UntitledMenu11", kNone, "-", "", false},
    {"save_load_all_windows_to_disk", 0, "Save Windows 1-4 to Disk File", "", false},
    {"save_load_all_windows_to_disk", 1, "Load Windows 1-4 from Disk File", "", false},
    {"UntitledMenu10", kNone, "-", "", false},
    {"restore_window", 1, "Load Window 1", "", false},
    {"restore_window", 2, "Load Window 2", "", false},
    {"restore_window", 3, "Load Window 3", "", false},
    {"restore_window", 4, "Load Window 4", "", false},
    {"restore_window", 5, "Load Text/Calculation Storage", "", false},
    {"UntitledMenu9", kNone, "-", "", false},
    {"QST23_generate", 0, "Create QST2 Gaussian input using windows 1 and 2", "", false},
    {"QST23_generate", 1, "Create QST3 Gaussian input using windows 1, 2 and 3(TS)", "", false},
    {"UntitledMenu8", kNone, "-", "", true},
    {"flip_windows_n1_n2", kNone, "Flip Windows n1 and n2", "", false},
    {"change_window_name", 0, "Change Window Name(s)", "", false},
    {"UntitledMenu7", kNone, "-", "", false},
    {"load_average", 0, "Load average of Windows 1,2,3 and 4 (via cartesians)", "", false},
    {"load_average", 1, "Load average of Windows 1 and 2 (via internals)", "", false},
    {"load_average", 2, "Load average of Windows 2 and 3 (via internals)", "", false},
    {"load_average", 3, "Load average of Windows 3 and 4 (via internals)", "", false},
    {"UntitledMenu6", kNone, "-", "", false},
    {"delQ_windows_1_minus_2", 0, "Load DeltaQ as Window 1 minus 2 (align atoms 1-3)", "", false},
    {"delQ_windows_1_minus_2", 1, "Load DeltaQ as Window 3 minus 4 (align atoms 1-3)", "", false},
    {"hide_atoms_during_compare", kNone, "Hide Atoms during Compare Structure Mode", "", true},
    {"UntitledMenu5", kNone, "-", "", false},
    {"load_average", 11,
     "Load window 2 coordinates but generate internal descriptors based on window 1", "", false},
    {"UntitledMenu4", kNone, "-", "", false},
    {"restore_window", 0, "Undo last window load/average", "", false},
    {"exit_compare_structures", kNone, "Exit Compare Structures Mode", "", false},
    {"UntitledMenu63", kNone, "", "", true},
};

// Two rows share the caption "About This Program", so a caption does not identify a row. Their
// names differ just in letter case, Aboutthisprogram and AboutThisProgram, and their indices are 1
// and 0; keep both spellings as they are, since an exact comparison treats them as different
// names. The App kind is set on the second of them and on the blank row after it, and the other
// rows leave the kind at its default.
constexpr MenuRecord kHelpRows[] = {
    {"UntitledMenu0", kNone, "Help", "", false},
    {"Aboutthisprogram", 1, "About This Program", "", false},
    {"pdb_show_amino", kNone, "Show Amino Acids", "", false},
    {"show_periodic_table", kNone, "Show Periodic Table", "", false},
    {"show_basis_sets", kNone, "Show Basis Sets", "", true},
    {"UntitledMenu62", kNone, "", "", false},
    {"AboutThisProgram", 0, "About This Program", "", false, nullptr, kApp},
    {"UntitledMenu61", kNone, "", "", false, nullptr, kApp},
};

// Several names cover more than they say, and the index decides: lighter_atoms 0 lightens, 1
// darkens, and 2 and 3 raise and lower the shading gradient; set_rij_test and fog_level use 0 for
// more and 1 for less. The draw_dipole rows are not adjacent: 0 is the plain vector, and 1 to 3,
// two rows further down, limit it to n1-n2, the selected or the unselected atoms. Numbers inside
// captions, such as "(Rij=4)" or "(fog level=0.5)", are fixed text in this table and do not follow
// a changed default by themselves.
constexpr MenuRecord kDrawDefineRows[] = {
    {"UntitledMenu12", kNone, "Draw/Define", "", false},
    {"select_single_bond", kNone, "Draw single bond between selected atoms", "", false},
    {"select_double_bond", kNone, "Draw double bond between selected atoms", "", false},
    {"select_no_bond", kNone, "Remove bond between selected atoms", "", false},
    {"remove_bond_n1_n2", kNone, "Remove bond between atoms n1 and n2", "", false},
    {"UntitledMenu19", kNone, "-", "", false},
    {"auto_set_forced_bonds", kNone, "Auto assign forced bonds", "", false},
    {"clear_bonds", kNone, "Clear forced bond matrices", "", false},
    {"set_rij_test", 0, "Increase bond length threshold  (Rij=4)", "", false},
    {"set_rij_test", 1, "Decrease bond length threshold (Rij=4)", "", false},
    {"UntitledMenu18", kNone, "-", "", false},
    {"auto_set_alpha_helices", kNone, "Auto assign alpha helices (PDB)", "", false},
    {"auto_set_beta_strands", kNone, "Auto assign beta strands (PDB)", "", false},
    {"open_protein_assignment_window", kNone, "Open protein structure assignment window", "",
     false},
    {"add_charge_column", 0, "Add null charges into XYZ file", "", false},
    {"UntitledMenu17", kNone, "-", "", false},
    {"force_sequential", kNone, "Force n1-n2 to be positioned in sequence", "", false},
    {"force_planar", kNone, "Force n1-n2 to be in the local plane", "", false},
    {"UntitledMenu16", kNone, "-", "", false},
    {"draw_fancy_atoms", kNone, "Draw fancy atoms", "", false},
    {"lighter_atoms", 0, "Draw lighter atoms (0)", "", false},
    {"lighter_atoms", 1, "Draw darker atoms (0)", "", false},
    {"lighter_atoms", 2, "Increase atom shading gradient (2.5)", "", true},
    {"lighter_atoms", 3, "Decrease atom shading gradient (2.5)", "", true},
    {"Draw_cylindrical_bonds", kNone, "Draw cylindrical bonds", "", false},
    {"gray_line_plot", kNone, "Draw n1-n2 normally, others in gray line", "", false},
    {"draw_optimized", kNone, "Draw optimized normally, others in gray line", "", false},
    {"UntitledMenu15", kNone, "-", "", false},
    {"foggy_atoms", kNone, "Add Fog for 3D enhancement", "", false},
    {"fog_level", 0, "More Fog (fog level=0.5)", "", false},
    {"fog_level", 1, "Less Fog  (fog level=0.5)", "", false},
    {"UntitledMenu14", kNone, "-", "", false},
    {"draw_dipole", 0, "Draw dipole moment vector", "", false},
    {"draw_dipole_iupac", kNone, "IUPAC Definition (arrow head as positive)", "", true},
    {"shift_dipole_vector", kNone, "Shift vector by X (=n1) and Y (=n2)", "", false},
    {"draw_dipole", 1, "Draw dipole moment vector for n1-n2 only", "", false},
    {"draw_dipole", 2, "Draw dipole moment vector for selected only", "", false},
    {"draw_dipole", 3, "Draw dipole moment vector for unselected only", "", false},
    {"draw_dipole_position", kNone, "Draw dipole on top of molecule", "", false},
    {"UntitledMenu13", kNone, "-", "", false},
    {"add_clear_messages", kNone, "Add or clear messages", "", false},
    {"UntitledMenu60", kNone, "", "", true},
};

// A menu with no title and no commands still needs one row, because an array cannot have zero
// elements. That row is both the first and the last, so its caption is empty where the other
// tables have their title.
constexpr MenuRecord kBlankLastRows[] = {
    {"UntitledMenu1", kNone, "", "", true},
};

}  // namespace

// The string given here is not the menu's caption: "Untitled12" goes with the rows whose first
// caption is "Windows". Keep each string with its own rows when tables are added or reordered.
constinit const MenuTable kWindowsMenu{"Untitled12", kWindowsRows};
constinit const MenuTable kHelpMenu{"Untitled13", kHelpRows};
constinit const MenuTable kDrawDefineMenu{"Untitled14", kDrawDefineRows};
constinit const MenuTable kBlankLastMenu{"Untitled15", kBlankLastRows};

}  // namespace vextal::app
