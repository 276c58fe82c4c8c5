#pragma once
// The per-window record of a main window: view and drawing settings, canvas mouse state,
// per-atom flags that belong to the window, data read from outputs for display, values handed
// between dialogs and the window, and the window's undo stores. Plain data with the window's
// field names; fields whose type is a framework object (the off-screen picture g0, the palette
// tiles atoms, the file reference Document) live in the window's app part instead.
//
// Per-atom tables are sized to the molecule's capacity (atoms 0..kMaxAtoms), so no molecule the
// program accepts overruns them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/array.h"
#include "core/array3.h"
#include "core/bit_matrix.h"
#include "core/undo.h"

namespace vextal::core {

struct MainWindowState : TextUndoStore, StructureSnapshot {
  using Integer = int64_t;
  using Single = float;
  template <typename T>
  using Array = base::Array<T>;
  template <typename T>
  using Array2 = base::Array2<T>;

  MainWindowState();

  // View and projection.
  double resolutiondivider = 0;
  std::string savecoords;
  double angstromperpixel = 0;
  bool Qmaxcanvas = false;
  double pixelsperangstrom = 0;
  Array<double> tfcm;
  double image_magnification = 0;
  Integer image_x_shift = 0, image_y_shift = 0;
  double zrat = 0;
  double scale_multiplier = 0;
  double const_degree = 0.017453292519943295;  ///< pi / 180

  // Display modes and drawing settings.
  bool Qshowinternals = false, Qsmallatoms = false, Qdrawselected = false, Qgrayscale = false;
  bool Qn1n2_gray_line = false, Qoptd_gray_line = false, Qshowfunnies = false;
  Integer xdash = 0, ydash = 0, dashwidth = 0;
  double rij2test = 0;  ///< squared bond-detection distance, square Angstrom
  double foglevel = 0;
  Array<Integer> bond_cylinder;
  Integer atom_radius_a = 0, atom_radius_b = 0;
  Integer hilighter = 0;
  bool Qoptmethyls = false;
  Integer number_of_font_menu_items = 0;
  bool Q_draw_faster = false, Q_rotation_in_progress = false;

  // Canvas mouse and hover state (pixels).
  Integer xdown = 0, ydown = 0;
  bool Qselectbymouse = false, Qdrawarea = false;
  Integer xup = 0, yup = 0;
  Array<Integer> iq;
  Array<std::string> gtext;
  bool Qselectsingle = false, Qselectdouble = false, Qremovebond = false, Qshowonthefly = false;
  Integer nselected = 0;
  bool Qhand = false, Qzonly = false;
  Integer Y_last_canvas = 0, X_last_canvas = 0;
  bool Qnothing_selected = false;
  double delta_plot_time = 0;  ///< microseconds
  bool Q_none_selected = false;
  Integer i_previously_selected = 0, j_previously_selected = 0, iatom_closest = 0;
  bool Qmouse_inside = false;

  // Selection and hiding (per atom).
  bool Qdraw_noHs = false, Qselectfragment = false;
  Array<bool> Qhide;
  bool Qhidden = false;
  Array<bool> local_selected;
  bool Qlabelfragment = false;

  // Bond tables (per pair of atoms, kept symmetric by their writers) and radius tables.
  BitMatrix forced_doubles, forced_singles, forced_nobond, forced_H_bond;
  Array<bool> forced_numbers;
  Array<std::string> arad;  ///< 1..98 by atomic number: "symbol,picometres"
  Array<std::string> vdws;  ///< van der Waals radii by symbol; no values are held yet

  // Coordinate conversion options.
  bool Qn1n2sequential = false, Qn1n2planar = false, Qtest_coords = false;

  // Creation mode.
  bool Qcreation_mode = false;
  std::string atom_to_create, creation_mode;
  Integer icreation_option = 0, imoveatom = 0;
  Array<std::string> bucketatom;
  Array<Integer> bucketx, buckety;
  bool Qmovemany = false;

  // Atom copy buffers.
  Integer n_atoms_copied = 0;
  bool Q123_relative_copy = false;
  Array<double> xcopy, ycopy, zcopy;
  Array<std::string> atomcopy;

  // Molecule slots and window title.
  std::string savewindowname;
  Array<std::string> window_text;
  bool Qwindow_undo = false;
  Array<bool> Qwindow;
  Array<std::string> window_name;
  bool Qstore_gaussian_windows = false;

  // Vibration data.
  Array3<Integer> normal_coords;  ///< (mode, atom, component) in hundredths
  bool Qgaussian_modes = false, Qshowvibrations = false;
  Array<double> xvib, yvib, zvib;
  Integer nmodes = 0, showmode_counter = 0, showmode_vibration_number = 0;
  /// How many modes the last read stored (rows 1..stored_modes), and for how many atoms.
  Integer stored_modes = 0, stored_mode_atoms = 0;
  double showmode_freq = 0, showmode_fosc = 0;
  Integer karrowlength = 0, karrowwidth = 0, kmodethickness = 0;
  Single rmodelength = 0;
  Integer kthreshold = 0;
  bool Qmassweighted = false;
  Integer min_mode_length = 0;
  Array2<Integer> raman_vcd;
  Array<std::string> symvib;

  // Orbital data.
  Array2<double> Qatom_psdci;
  Array<double> mo_filled_energy, mo_open_energy;
  Array2<double> mo_open_vecs, mo_filled_vecs;
  Array<Integer> mo_atoms;
  bool Qcontour_mos = false;
  Array<double> mo_contour;
  Integer mo_number_pi_atoms = 0, mo_number_of_vecs = 0;
  double mo_energy = 0;
  bool Qvalid_mos = false;
  Array<bool> Qatom;
  Array<double> evalvir, evalocc;
  Array<std::string> symocc, symvir;
  Integer nesocc = 0, nesvir = 0;
  /// The beta levels of an open-shell job (Hartree), none for a closed shell.
  Array<double> evalocc_beta, evalvir_beta;
  Integer nesocc_beta = 0, nesvir_beta = 0;
  bool Qlevels = false, Qshow_levels = false;
  Integer nfc_start = 0, nfc_end = 0;
  bool Qarrow_up = false;
  std::string fcwindow;

  // Contours, fields and dipoles.
  bool Qdrawmolecule = false;
  Integer nresolution = 0;
  bool Qcontour_shading = false, Qcontour_n1_plane = false;
  Array<double> contour_level;
  Integer ncountourlevels = 0;
  Array<double> dipole_moment;  ///< x, y, z in elements 1..3
  Integer n1_dipole = 0, n2_dipole = 0;
  bool Qdipole_selected = false, Qdipole_unselected = false;
  Array<bool> Qdipole_include;
  double contour_line_width = 0;
  Integer dipole_x_shift = 0, dipole_y_shift = 0, ixshadow = 0, iyshadow = 0;
  double shadow_width = 0;
  Integer shadow_lightness = 0;

  // Protein, residue and ribbon data.
  /// The chromophore as it was defined (symbols and file-frame coordinates of its atoms), the
  /// reference of the binding-site extraction whatever the molecule has become since.
  struct ChromophoreRecord {
    std::vector<std::string> symbols;
    std::vector<double> x, y, z;
  } chromophore_record;
  Array<std::string> pdblines;
  Integer npdblines = 0;
  bool Qchromophore = false;
  double Qfrag = 0;
  std::string Rfrag;
  bool Qassignresidue = false;
  std::string Sfrag;
  bool Qhislysarg = false, Qgluasp = false, Qbackbone = false, Qprotein_mode = false;
  std::string fragment_name, Resname, Resnum, protein_filename;
  bool Qinclude_lyr = false, Qlocalbackbone = false;
  Array<double> px, py, pz, rwidth;
  Array2<double> pxm, pym, pzm, plm;
  double ribbon_width = 0;
  /// The job texts of EditField1..4 while ribbon mode holds residue lists in them.
  std::array<std::string, 4> saved_job_fields;
  bool Qjob_fields_saved = false;

  // Gaussian output reading and monitoring.
  std::string filename_save, filepath_save;
  bool Qshowiterations = false, Qmonitor_gaussian = false, Qgaussian_scan_in_progress = false;
  Integer n_standard_orientation = 0, n_input_orientation = 0;
  Array<double> scan_energy, scan_coord;
  std::string scan_summary_filename, scan_summary_absolutepath;
  Array<Integer> scan_iter;
  std::string best_geom;
  double lowest_energy = 0;
  bool Qgrab_lowest_energy = false;

  // Built-in SCF hand-over.
  bool Qnoindo = false, Qsmallversion = false;
  Integer molecule_charge = 0, molecule_multiplicity = 0;
  std::string molecule_name;
  Integer molecule_set_scf_method = 0;
  bool Q_damp_scf = false, Q_rivuv_excited_singlet_state = false;
  Array2<double> molecule_overlap_integral;

  // Dialog hand-over values and document state.
  bool TextHasChanged = false;
  std::string PageSetup;
  Integer iclear_dialog_selection = 0;
  Array<std::string> important_message;
  Array<bool> Qclearmessage;
  Array<bool> Qwarning;

  // Dihedral tool and multipurpose slider.
  bool Qbelay = false, Qautoatomsize = false, Qset_dihedral = false;
  Integer iscan = 0, sym_slider_max_save = 0;
  std::string sym_level_save;
  Integer sym_slider_value_save = 0;
  std::string statictext3_save;
  bool Qmethylgroup_rotation = false;
  /// The dihedral tool holds the slider, whose own settings wait in the *_save fields.
  bool Qslider_borrowed = false;

  // Pi-system typing flags.
  bool Qcarboxylate = false, Qammonium = false, qimine = false, Qperchlorate = false;

  // Timers, splash, start-up and scratch.
  bool Qdata = false, Qsplash = false;
  Integer itime = 0;
  bool Qabout = false, Qstartup = false;
  std::string s1, s2;
  bool Q_fast_startup = false;
  Integer irefresh = 0;

  // The last frame drawn: by the building view (whose tfcm maps clicks back to Angstrom), and
  // its picture pixels per canvas pixel.
  bool last_frame_creation = false;
  Integer last_frame_scale = 1;
  /// The drag start copy of a creation-mode move of several atoms (Angstrom, by atom), apart
  /// from the mode vectors mgx/mgy that renderers write during the drag.
  Array<double> xboard, yboard, zboard;

  /// Writes lines 1..98 of arad (symbol, comma, radius in picometres).
  void load_atomic_radii();
  /// Bond order (mode 0: 0, 1, 2 or 3 for distance r in Angstrom) or standard bond length in
  /// Angstrom for a single (1), double (2) or triple (3 and above) bond between two atoms given
  /// by their symbols. Symbols are trimmed and compared without case; "D" counts as "H". A
  /// negative mode gives 0.
  double bond_analysis(const std::string& first, const std::string& second, double r,
                       Integer mode) const;
};

}  // namespace vextal::core
