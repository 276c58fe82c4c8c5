// Build records of the blank first menu and of File, Edit and Font.

#include "app/menu_table.h"

namespace vextal::app {
namespace {

// Marks a row that belongs to no group. It cannot be replaced by 0, which is a real member index,
// as in the first row of Fontsize.
constexpr int64_t kNone = ui::kNoIndex;
// Rows are filled by position and kind is the last field, so a row that uses this must also write
// out nullptr for under.
constexpr auto kQuit = ui::MenuItem::Kind::Quit;

// A title and nothing else. build_menus() appends row 0 to the bar and then finds no further rows
// to add. The row itself must stay, because a table without rows makes the build throw.
constexpr MenuRecord kBlankFirstRows[] = {
    {"UntitledMenu108", kNone, "", "", false},
};

// No row here names a submenu head, so all of them go directly under the title, in this order. The
// index tells group members apart and says nothing about position: open_generic_xyz has member 2
// above member 1, with other rows between them. The rows save_pc_file and save_PC_file are one
// group, as names are matched ignoring case, and hold its members 1 and 0.
constexpr MenuRecord kFileRows[] = {
    {"UntitledMenu97", kNone, "File", "", false},
    {"FileNew", kNone, "New", "Cmd+N", false},
    {"UntitledMenu107", kNone, "-", "", false},
    {"FileOpen", kNone, "Open vextal (or mopac) file", "Cmd+O", false},
    {"open_gaussian_xyz_file", kNone, "Open Gaussian input file", "", false},
    {"open_generic_xyz", 2, "Open Siesta X,Y,Z,#,atom file", "", false},
    {"UntitledMenu106", kNone, "-", "", false},
    {"open_protein_pdb_file", 0, "Open Protein PDB file (use ribbons)", "", false},
    {"open_molecule_pdb_file", 0, "Open small molecule PDB file ", "", false},
    {"open_molecule_pdb_file", 1, "Open small molecule PDB file (Qs in last column)", "", true},
    {"open_protein_xyz_file", kNone, "Open Protein XYZ file", "", false},
    {"open_generic_xyz", 1, "Open generic atom,X,Y,Z file", "", false},
    {"UntitledMenu105", kNone, "-", "", false},
    {"convert_file_insitu", kNone, "Open File Conversion Utility", "", false},
    {"UntitledMenu104", kNone, "-", "", false},
    {"FileClose", kNone, "Close", "Cmd+W", false},
    {"FileSave", kNone, "Save", "Cmd+S", false},
    {"save_pc_file", 1, "Save As...", "", false},
    {"save_as_fortran", 0, "Save XYZ Coords in Fortran Format", "", false},
    {"save_as_fortran", 1, "Save Protein Ribbon Coords in Fortran Format", "", false},
    {"save_as_tabulor", kNone, "Save XYZ Coords in Tabulor Format", "", true},
    {"UntitledMenu103", kNone, "-", "", true},
    {"save_open_backbone_internals", 2, "Open backbone relative internal coordinates", "", true},
    {"save_open_backbone_internals", 1, "Save backbone relative internal coordinates", "", true},
    {"UntitledMenu102", kNone, "-", "", false},
    {"save_PC_file", 0, "Save File in PC/DOS or UNIX/OSX Format", "", false},
    {"UntitledMenu101", kNone, "-", "", false},
    {"FilePageSetup", kNone, "Page Setup...", "", false},
    {"FilePrint", kNone, "Print...", "Cmd+P", false},
    {"UntitledMenu100", kNone, "-", "", false},
    {"Revert", 1, "Revert", "", false},
    {"UntitledMenu99", kNone, "-", "", false},
    {"save_graphics_72dpi", kNone, "Save 72 dpi Graphics", "", true},
    {"save_graphics_360dpi", kNone, "Save 360 dpi Graphics", "Cmd+G", true},
    {"UntitledMenu98", kNone, "-", "", false},
    {"save_contour_levels", kNone, "Save Contour Level Info", "", false},
    {"FileQuit", kNone, "Quit", "Cmd+Q", true, nullptr, kQuit},
    {"UntitledMenu132", kNone, "", "", true},
};

// An indexed handler receives the number in the second column, so swapping two captions without
// their indices changes what a choice does. For natoms_speed_control the increase is member 2 and
// stands above the decrease, member 1. Numbers inside captions, such as "Undo (0)" and "(2000)",
// are plain text as far as the build is concerned.
constexpr MenuRecord kEditRows[] = {
    {"UntitledMenu89", kNone, "Edit", "", false},
    {"EditUndo", kNone, "Undo (0)", "Cmd+Z", false},
    {"UntitledMenu96", kNone, "-", "", true},
    {"change_window_name", 1, "Change Window name(s)", "", true},
    {"UntitledMenu95", kNone, "-", "", false},
    {"EditCut", kNone, "Cut", "Cmd+X", false},
    {"EditCopy", kNone, "Copy", "Cmd+C", false},
    {"EditPaste", kNone, "Paste", "Cmd+V", false},
    {"EditClear", kNone, "Clear", "", false},
    {"UntitledMenu94", kNone, "-", "", true},
    {"copy_paste_selected", 1, "Copy selected atoms", "", true},
    {"copy_paste_selected", 2, "Paste selected atoms", "", true},
    {"copy_paste_selected", 3, "Paste relative to atoms 1,2,3 in both structures", "", true},
    {"UntitledMenu93", kNone, "-", "", false},
    {"select_all_atoms", kNone, "Select all atoms", "Cmd+A", true},
    {"select_n1_n2", kNone, "Select atoms n1-n2", "", true},
    {"clear_entire_molecule", 0, "Clear Entire Molecular", "", false},
    {"clear_charges_on_visible", kNone, "Clear Charges on Visible Atoms", "", true},
    {"calculate_total_charges", kNone, "Recalculate Total Charge on System", "", true},
    {"UntitledMenu92", kNone, "-", "", false},
    {"open_preferences_window", kNone, "Preferences", "", false},
    {"revert_to_defaults", kNone, "Revert to Default Mode", "", false},
    {"UntitledMenu91", kNone, "-", "", false},
    {"natoms_speed_control", 2, "Increase  full analysis Natoms by 500 (2000)", "", true},
    {"natoms_speed_control", 1, "Decrease full analysis Natoms by 500 (2000)", "", true},
    {"UntitledMenu90", kNone, "-", "", true},
    {"expand_remove_backbone", 0, "Expand backbone atoms into coordinate file", "", true},
    {"expand_remove_backbone", 1, "Remove backbone atoms from coordinate file", "", true},
    {"UntitledMenu131", kNone, "", "", true},
};

// Index and point size run in step only up to member 5 (index + 7 gives 12); members 6 and 7 are
// sizes 14 and 16, so the size cannot be computed from the index. The row fontfontname 0 must stay
// even though its caption is empty: fill_font_menu() writes the first font's name into it and
// clones it for the others, and throws when it is missing.
constexpr MenuRecord kFontRows[] = {
    {"FontMenu", kNone, "Font", "", false}, {"Fontsize", 0, "size=7", "", true},
    {"Fontsize", 1, "size=8", "", true},    {"fontsize", 2, "size=9", "", true},
    {"fontsize", 3, "size=10", "", true},   {"fontsize", 4, "size=11", "", true},
    {"fontsize", 5, "size=12", "", true},   {"fontsize", 6, "size=14", "", true},
    {"Fontsize", 7, "size=16", "", true},   {"UntitledMenu88", kNone, "-", "", true},
    {"fontfontname", 0, "", "", true},      {"UntitledMenu130", kNone, "", "", true},
};

}  // namespace

// A const object at namespace scope is local to its file unless declared extern first, so the
// declarations in menu_table.h are what let menu_tables() link to these four. With constinit they
// are ready before any dynamic initialisation runs, so a bar built that early still finds its
// rows.
constinit const MenuTable kBlankFirstMenu{"Untitled0", kBlankFirstRows};
// The first string appears only in the messages build_menus() throws; the menu itself is found by
// the name in its first row.
constinit const MenuTable kFileMenu{"Untitled1", kFileRows};
constinit const MenuTable kEditMenu{"Untitled2", kEditRows};
constinit const MenuTable kFontMenu{"Untitled3", kFontRows};

}  // namespace vextal::app
