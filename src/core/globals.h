#pragma once
// The one molecule of the process and the state every subsystem shares around it. Plain data:
// every property is read and written directly by name. Arrays are declared by their upper
// bound (base::Array), per-atom data 1-based (atom i at index i, 1 <= i <= natoms); element 0
// belongs to no atom. Pure code gets a Globals& and never reaches a process-wide instance.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/array.h"
#include "base/color.h"

namespace vextal::core {

struct MainWindowState;
struct ZmatOptions;

/// Capacities the start-up sizing gives the molecule (atoms 1..8000, residues 1..9000).
inline constexpr int64_t kMaxAtoms = 8000;
inline constexpr int64_t kMaxResidues = 9000;

/// What a refused or failed geometry operation reports. ok is true when it did its work.
struct GeometryResult {
  bool ok = true;
  std::string message;  ///< the text to show when !ok
};

/// Services of higher layers that some routines of Globals hand over to. Empty ones are
/// skipped; the application installs the real ones.
struct GlobalsServices {
  /// Rebuilds the ribbon model from the coordinates (called by rotate in ribbon mode).
  std::function<void()> select_ribbons;
  /// The dihedral-blocking reference choice (a = n2(c), b = n3(c), c = the scan atom), called
  /// by xyzint when a dihedral is flagged as reaction coordinate.
  std::function<void(int64_t a, int64_t b, int64_t c)> xyzint_block_dihedral;
};

struct Globals {
  using Integer = int64_t;
  using Single = float;
  using Color = base::Color;
  template <typename T>
  using Array = base::Array<T>;
  template <typename T>
  using Array2 = base::Array2<T>;

  Globals();

  // Capacities and count.
  Integer natoms = 0;
  Integer maxatoms = 0;
  Integer maxresidues = 0;

  // Atom symbols and Cartesian coordinates (Angstrom); flags 1 optimise, 0 fixed, -1 reaction.
  Array<std::string> atom;
  Array<double> x, y, z;
  Array<Integer> oppx, oppy, oppz;
  Array<bool> Qoppatom;

  // Internal coordinates: r43 Angstrom to n3, a432 degrees at n3 with n2, t4321 degrees of the
  // chain atom, n3, n2, n1 (from -180 included to 180 excluded after a conversion).
  Array<double> r43, a432, t4321;
  Array<Integer> n3, n2, n1, n4;
  Array<Integer> oppr43, oppa432, oppt4321;

  // Per-atom annotations.
  Array<double> atomcharge;
  Array<bool> selected;
  Array<std::string> residuename;
  Array<std::string> atom_valence;
  Array<double> atom_mass;
  Array<Single> atom_rstar;  ///< van der Waals r*, Angstrom
  Array<Single> atom_eps;    ///< well depth epsilon, kcal/mol
  Array<Single> atom_vdw;    ///< van der Waals radius from `vdw`, Angstrom (3 when unknown)
  Array<Integer> atom_core;  ///< valence electrons
  Array<bool> verivu_pi_atoms;
  Array<Integer> residue_number_pointer;
  Array<double> residue_atom_charge;
  Array<Single> residuedelta;

  // Screen projection of the last drawing.
  Array<Integer> igx, igy, igz;

  // Displayed mode vector; element 0 carries the dipole while rotations move the vectors.
  Array<double> xmode, ymode, zmode;

  // Charge copies sized by their commands.
  Array<double> atomcharge_merged;
  Array<double> atomcharge_saved;

  // Deck header and deck state.
  std::string firstline, secondline, thirdline, trailer, rtrn;
  bool Qxyz = false, Qint = false, Qclean = false, Qmaybearc = false;
  bool Qcharges = false, Qkeepcharges = false, Qlistresidue = false, Qshow_valence = false;
  bool Qmopac2005 = false, Qpdb = false, Qpdb_charges = false;
  bool newtext = false;
  std::string originaltext, originalxyz, originalint;
  Integer charge = 0, multiplicity = 0;
  bool Qcompare_structures = false;
  Integer natoms_first_structure = 0;
  Integer ntscan = 0;
  bool Qdihedral = false;
  Integer iatom3 = 0;
  bool Qlock_first_three = false;
  Integer nbadinternals = 0;
  std::string coord_test_comment;
  /// The deck text is regenerated from the arrays by the redraw paths (true from start-up).
  bool Qupdate_text = true;
  bool Qupdated = false;  ///< the keyword line has been built at least once

  // Selection and orientation.
  bool Qselected = false;
  Array<Integer> n123xyz;
  double Txx = 0, Tyy = 0, Tzz = 0;  ///< degrees
  bool Qkeeptrack = false;           ///< rotate adds its angles to Txx, Tyy, Tzz
  bool Qcopy_from_textfield = false;

  // Residues and ribbon.
  Array<double> xco, yco, zco;
  Array<Integer> inca_rnum;
  Array<Color> residue_color;
  Array<double> residue_mode_trms;
  Array<double> xca, yca, zca;
  Array<Integer> inca;
  Array<double> xcamode, ycamode;
  Array<std::string> chromophore_atom;
  Integer nribbon_atoms = 0, ncarbonyls = 0, nresidues = 0, nstart_chrom = 0;
  std::string helices_list, beta_list;
  bool Qribbon_mode = false, Qprotein_mode_data = false, Qprotein_rotated = false;

  // Residue copy of protein residue mode (fixed bounds).
  Array<double> mgx, mgy, mgz;
  Array<std::string> mgatom, mglabel;
  Array<Integer> mgn;
  Integer nresidueatoms = 0;
  Array<double> rfx, rfy, rfz;

  // Binding-site extraction and residue selection.
  Integer natoms_total = 0, natoms_normal = 0, nselected_residue_atoms = 0;
  /// The molecule atom of each residue-atom entry of the ribbon model, 1..nselected_residue_atoms.
  Array<Integer> residue_entry_atom;
  Array<Single> residue_delta_oop;
  Array<double> cxyz;
  Array<bool> Qauto_extract;
  Integer sbh_number = 0;
  Array<std::string> sbh_resname;
  Array<Integer> sbh_resnum;
  std::string sbh_pdbfile, sbh_gradient_pdbfile;
  bool Qpdb_gradient_show = false;
  Integer rnerror = 0;

  // Vibrations and repulsion pairs.
  double scale_factor = 0;
  Integer min_wavenumber = 0;
  bool Qdirect_open = false, Qcancel_open = false;
  Array2<Integer> atreps;
  Integer natreps = 0, atreps_vwidth = 0;
  double max_h_bond_distance = 0;
  /// A pair display (repulsions, attractions or hydrogen bonds) is on.
  bool Qshowreps = false;

  // SCF and MNDO-CI interface.
  bool Q_grab_puv = false, Q_in_verivu_window = false, Qbelay_ci = false, Qnct = false;
  bool Qverivu_new = false;
  std::string verivu_firstline, verivu_secondline, verivu_hamiltonian, verivu_ci_option;
  std::string verivu_pilist;
  Integer verivu_charge = 0, verivu_npi = 0, verivu_numfilled = 0, verivu_numopen = 0;
  Integer verivu_numsingles = 0, verivu_numdoubles = 0, verivu_xnocc = 0, verivu_xnun = 0;
  Integer verivu_repulsion_type = 0, verivu_solvent_option = 0;
  Array<Integer> verivu_norb_atoms;
  double verivu_rijm = 0, verivu_pi_mobility = 0, verivu_sigma_mobility = 0;
  double verivu_ddmult = 0, verivu_eci = 0;
  bool verivu_qhab = false;

  // Gaussian job.
  std::string Gaussian_job_line, gaussian_comment, method;
  /// What a Gaussian input had that the deck writer does not make itself, kept as the file had
  /// it: the Link0 and comment lines in front of the route (each ending in its line end), and
  /// everything after the molecule block and the ModRedundant lines (basis and ECP blocks,
  /// further --Link1-- jobs). Empty for a deck of this program's own.
  std::string gaussian_link0, gaussian_trailer;
  Array<std::string> gaussian_redundants;
  bool Qaddredundant = false;
  std::string listwindow;
  bool Qlistwindow = false;
  std::string listwindow_basis_set;
  double epsilon_solvent = 0, energy_hof = 0;
  bool Qoniom = false;
  Array<bool> Qoniom_high;
  Integer oniom_high_charge = 0, oniom_low_charge = 0;  ///< layer charges of a two-layer ONIOM job

  // Element tables (filled by loadelements); indexed by atomic number except ljp and vdw.
  Array<std::string> elemnt;  ///< 1..102: two characters wide (" C", "Cl"); 103..256 "??"
  Array<double> ams;          ///< atomic masses; 1.0 where none is given
  Array<Integer> core;        ///< valence electrons, 1..85
  Array<std::string> ljp;     ///< 1..68: " symbol,r*,epsilon " in alphabetical order
  Array<std::string> vdw;     ///< " symbol , radius " texts; no values are held yet
  /// 0..256: the colour the colour chooser set for each atomic number, drawn where chosen.
  Array<Color> elemnt_color;
  Array<bool> elemnt_color_chosen;  ///< 0..256: true where elemnt_color holds a chosen colour

  // Display settings.
  Integer edge = 0;
  double xyscale = 0;
  Integer atomsize = 0, single_bond_width = 0, double_bond_width = 0;
  double atom_shading_gradient = 0;
  bool Qshowgrids = false, Qshowdipole = false;
  Integer natoms_speedup = 0;

  // Colours.
  Color background_color, carbon_color, carbon_selected, H_color, H_selected;
  Color nitrogen_color, nitrogen_selected, oxygen_color, oxygen_selected;
  Color sulfur_color, sulfur_selected, fluorine_color, fluorine_selected;
  Color w_color, w_selected;
  Color pi_carbon_color, pi_nitrogen_color, pi_oxygen_color, pi_other_color, mode_color;

  // Symbol characters (UTF-8) and the clock reading of date_SQL_now.
  std::string degsym, angsym, chksym, pomsym;
  std::chrono::system_clock::time_point date_reference{};

  GlobalsServices services;

  // PDB residue list, filled by the PDB readers.
  /// The three-character residue name per residue number 0..maxresidues; "???" for a number
  /// the last PDB read did not meet.
  Array<std::string> residue_list_name;

  /// Sizes every per-atom array to bound maxatoms and every per-residue array to maxresidues,
  /// keeping contents. Throws std::bad_alloc (the arrays after the failing one keep their old
  /// bounds).
  void size_to_capacity();

  // Element tables and force-field data (elements.cpp).
  /// Writes the symbol, mass, core and Lennard-Jones tables; reads nothing, may run any time.
  void loadelements();
  /// True when the tables have been loaded (the symbol of Z = 6 is "C").
  bool elements_loaded() const;
  /// The atomic number 1..102 of an element symbol, trimmed and in any case ("cl" is 17); "D"
  /// (deuterium) is 1. 0 for anything that names no element: "X", "XX", "", "Tv", "C1".
  static Integer atomic_number(std::string_view symbol);
  /// Fills atom_rstar, atom_eps, atom_vdw and atom_core of atoms 1..natoms from their symbols
  /// (case-blind, whole symbol). Does nothing when natoms is outside 1..maxatoms. An atom whose
  /// symbol names no element 1..85 gets core charge 0.
  void assign_vanderwalls();

  // Measurement primitives (geometry_measure.cpp). Atom numbers are 1..natoms, unchecked.
  /// Distance between atoms i and j, Angstrom.
  double rij(Integer i, Integer j) const;
  /// Angle i-j-k at j, radians 0..pi; NaN when i or k sits on j.
  double bangle(Integer i, Integer j, Integer k) const;
  /// bangle in degrees.
  double bond_angle(Integer i, Integer j, Integer k) const;
  double abdeg(Integer i, Integer j, Integer k) const;
  /// Dihedral i-j-k-l (IUPAC sense), radians in [0, 2 pi); 0 when i or l lies on the j-k
  /// axis, NaN when j and k coincide.
  double dihed(Integer i, Integer j, Integer k, Integer l) const;
  /// dihed in degrees, [0, 360).
  double dihedral(Integer i, Integer j, Integer k, Integer l) const;
  /// Minus the clockwise turn carrying plane vector A = (a1, a2) onto B = (b1, b2), radians in
  /// (-2 pi, 0]; 0 when either vector is (about) zero.
  static double dang(double a1, double a2, double b1, double b2);

  // Cartesian to internal coordinates (geometry_zmatrix.cpp).
  /// Mode below 999: xyzint. 999 or more: xyzint when the first-three option is on, else
  /// xyzgeo (keeps the references).
  void XYZ_To_Internal(Integer mode, const ZmatOptions& options);
  /// Chooses the reference atoms of every atom, then computes the values (xyzgeo).
  void xyzint(const ZmatOptions& options);
  /// Computes r43, a432 and t4321 from the stored references, repairing straight dihedral
  /// references.
  void xyzgeo(const ZmatOptions& options);

  // Rotation and orientation (geometry_orient.cpp). w is the default main window's record.
  /// Turns atoms 1..max(natoms, natoms_total) by a about X, then b about Y, then c about Z
  /// (degrees; a positive angle about Z takes (1,0,0) towards (0,-1,0)). An angle whose
  /// magnitude is not above 0.001 (or NaN) is skipped. Mode vectors and the dipole follow.
  void rotate(double a, double b, double c, MainWindowState& w);
  /// The same three turns applied to the displayed mode vectors (and the dipole in element 0).
  void rotatemode(double a, double b, double c, MainWindowState& w);
  /// Moves atom n1 to the origin, n2 onto +X and n3 into the XY plane at positive y. Refuses,
  /// changing nothing, when an atom number is outside 1..natoms, two of them are equal, or the
  /// three atoms define no plane.
  [[nodiscard]] GeometryResult orient(Integer n1, Integer n2, Integer n3, MainWindowState& w);
  /// orient carrying the mode vectors along (used while vibrations or protein modes show).
  [[nodiscard]] GeometryResult orient_mode(Integer n1, Integer n2, Integer n3, MainWindowState& w);
  /// Exchanges symbols, coordinates and Cartesian flags of atoms i and j of a Cartesian deck,
  /// then refreshes the force-field data. Returns false, changing nothing, on a Z-matrix deck
  /// or when i or j is outside 1..natoms.
  bool flipatoms(Integer i, Integer j);
  /// The refusal text for orient(n1, n2, n3), or empty when the triple can be oriented.
  std::string orient_refusal(Integer n1, Integer n2, Integer n3) const;

 private:
  GeometryResult orient_impl(Integer n1, Integer n2, Integer n3, MainWindowState& w,
                             bool carry_modes);
};

}  // namespace vextal::core
