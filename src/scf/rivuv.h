#pragma once
// The in-program CNDO/2 and INDO engine. Its state is one record, as the stages hand their
// results on through it: the driver fills atoms and counts, intgrl the overlap and Coulomb
// integrals, guessp the core Hamiltonian and starting matrix, scfc the orbitals, density and
// energy. Matrices are used from index 1; lengths inside the engine are in bohr, energies in
// hartree.

#include <cstdint>
#include <functional>
#include <string>

#include "base/array.h"
#include "core/sizing.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::scf {

struct OptimiseHooks;

/// What became of a run: a result, or the reason there is none.
enum class ScfOutcome {
  ok,             ///< converged, every number finite
  refused,        ///< not started: the molecule, its electrons or the memory do not allow it
  not_converged,  ///< the passes ran out before the energy settled; no result
  not_finite,     ///< the energy, a charge or the dipole is not a finite number; no result
};

struct ScfStatus {
  ScfOutcome outcome = ScfOutcome::ok;
  std::string reason;  ///< the message to show; empty when ok
  /// A refusal the window's charge or multiplicity would mend (the electron count).
  bool electron_count = false;
  bool ok() const { return outcome == ScfOutcome::ok; }
};

struct rivuv {
  using Integer = int64_t;

  rivuv();

  // Capacities and the arrays sized to them.
  Integer nindo_basis = 0;  ///< capacity in basis functions
  Integer nindo_atom = 0;   ///< capacity in atoms

  base::Array2<double> c{1, 3};  ///< (atom, 1..3) coordinates, bohr during a run
  base::Array<Integer> an{1};    ///< element number 1..18 of each atom
  base::Array<double> rivuv_atom_charge{1};
  base::Array<double> eig{1};
  base::Array2<double> gamma{1, 1};
  base::Array2<double> h{1, 1}, s{1, 1}, v{1, 1};
  base::Array<Integer> u{1};  ///< atom of each basis function
  base::Array<double> bx{120};
  base::Array<Integer> occ{1};  ///< occupation (2, 1 or 0) of each orbital

  /// Sizes the engine for a preset: 1..4 give 20/40/80/160 atoms and 60/120/240/480 basis
  /// functions, 0 or below 1 and 1, above 4 keeps the capacities already stored. When the
  /// matrices cannot be had it says so in a message box and falls back to capacities of 1.
  void rivuv_memory_set(Integer preset);
  /// Sizes the engine to `atoms` atoms and `basis` basis functions; falls back to 1 and 1
  /// silently when the memory cannot be had.
  void rivuv_memory_set(Integer atoms, Integer basis);
  /// Grows (never shrinks) the capacities to hold `atoms` atoms and `basis` basis functions;
  /// false, with the capacities of 1 the sizing falls back to, when the memory cannot be had.
  bool ensure_capacity(Integer atoms, Integer basis);

  // Element tables (index 1..18) and orbital-type tables (1..9).
  base::Array<std::string> el{18};
  base::Array<double> cz{18};
  base::Array<Integer> norb{18};
  base::Array<Integer> nc{18};
  base::Array<double> mu{18};
  base::Array<double> enegs{18}, enegp{18}, enegd{18}, beta0{18};
  base::Array<double> f2{10}, g1{10};
  base::Array<std::string> orb{9};
  base::Array<Integer> lc{9}, mc{9};
  double a0 = 0;     ///< Bohr radius in Angstrom
  std::string rtrn;  ///< end of every report line

  // Slater overlap expansion tables.
  base::Array<double> yz{311};
  base::Array<Integer> ia{311}, ib{311};
  base::Array<Integer> lcount{38}, llow{38}, llll{38};
  base::Array<Integer> lpoint{183};
  base::Array<double> a{17}, b{17};  ///< auxiliary integrals of the last ss call
  base::Array<double> tt{81};        ///< rotation table of the last harmtr call

  /// Fills every table above (element data, overlap expansions); harmless to repeat.
  void load_block_data();
  /// Fills the tables once per process-lifetime of this engine.
  void ensure_tables();
  /// Writes the per-run parameters (exponents, electronegativities, bonding) back.
  void restore_run_parameters();
  /// Element number 1..18 of a symbol (blanks and case ignored), 0 for none.
  Integer element_number(const std::string& symbol) const;

  /// Overlap of two Slater orbitals in the frame of their pair, before radial normalisation:
  /// (n, l) of each orbital, the common |m|, and x = exponent times distance of each.
  double ss(Integer na, Integer la, Integer m, Integer nb, Integer lb, double alpha, double beta);
  /// The auxiliary integrals A_k(p) and B_k(q), k = 0..order, into a(1..) and b(1..).
  void abint(double p, double q, Integer order);
  /// The rotation table from a pair frame with z along `d` (unit vector, elements 1..3).
  void harmtr(Integer lmax, const double d[4]);

  // Run state.
  Integer rivuv_natoms = 0;
  Integer n = 0;  ///< basis functions of the molecule
  Integer nelecs = 0, occa = 0, occb = 0;
  Integer charge = 0, multip = 1, rivuv_multiplicity = 0;
  Integer itmax = 0;
  Integer rivuv_numdiags = 0;
  std::string sop1 = "cndo";
  std::string scomment;
  std::string tablet;
  std::string rivuv_title;
  double energy = 0, erep = 0, etotal = 0;
  double rivuv_etot_hartrees = 0, rivuv_deltatime = 0;
  double rivuv_dipolement = 0, rivuv_hof = 0, rivuv_etot_kcal = 0;
  bool rivuv_convergence_failure = false;
  /// The outcome of the last run_cnindo_full or run_cnindo; every caller branches on it.
  ScfStatus status;
  Integer scf_passes = 0;      ///< SCF passes of the last loop
  /// Asked once per pass of the closed-shell loop with the pass number; true stops the loop,
  /// which then ends unconverged with scf_stopped set. Empty: never asked.
  std::function<bool(Integer)> iteration_hook;
  bool scf_stopped = false;
  double scf_last_change = 0;  ///< |energy change| of its last pass, hartree
  /// Where the last run spent its time, in seconds.
  struct Timings {
    double integrals = 0, eigensolves = 0, density = 0, fock_and_energy = 0, total = 0;
    double listings = 0;  ///< the open-shell orbital listings, spin table and total density
  } timings;
  base::Array<double> xscf{1}, yscf{1}, zscf{1};
  base::Array<double> rivuv_spin_densities{1};
  base::Array<double> paa{1};         ///< valence population of each atom
  base::Array2<double> etot{1, 1};    ///< energy partition: atoms on the diagonal, pairs off it
  base::Array<Integer> percentpi{1};  ///< pi character of each orbital, percent
  base::Array<double> h1{1};
  base::Array2<double> hamone{1, 1}, fock{1, 1}, puv{1, 1}, betauv{1, 1};
  /// Open-shell work: alpha and beta orbitals (then densities and Fock matrices) and their
  /// energies; back to 1 x 1 after a run.
  base::Array2<double> aa{1, 1}, bb{1, 1};
  base::Array<double> eiga{1}, eigb{1};

  // Options set by callers.
  bool Qafaos_indo = false;
  bool Qafaos_print = false;
  bool Qafaos_open_shell = false;
  bool Qafaos_return_overlap = false;
  bool Q_fast_opt = false;
  bool Q_generate_hbased_energy = true;
  bool Qshow_occupation = true;
  bool Qafaos_save_density = false;  ///< guessp leaves v as the last run left it
  /// Fluorine standing in for an alpha carbon: run_cnindo_full gives it the s and p
  /// electronegativities 10.051 and 4.072 instead of its own.
  bool Q_soft_fluorine = false;
  bool Qpi_character = false;        ///< the orbital listings carry the pi line
  /// The Householder solvers written for this engine instead of LAPACK (for comparison; a
  /// LAPACK failure falls back to them as well).
  bool Q_hand_written_eigen = false;
  /// Threads the optimised BLAS may use during a run (1..4); more than one pays only on a
  /// machine with idle cores.
  Integer blas_threads = 1;

  /// Writes a matrix file beside the program ("data_sets:alphavectors", rows and columns
  /// 0..n); the application installs it. Empty: no file.
  std::function<bool(const std::string& name, const base::Array2<double>& m, Integer rows,
                     Integer cols)>
      binary_file_write;
  /// Brings the window's charge and multiplicity up to date before a run (the deck code
  /// installs it); empty leaves the window's values as they are.
  std::function<void(core::Globals&, core::MainWindowState&)> assign_charge_and_multiplicity;

  // Stages.
  /// Overlap matrix into s, Coulomb integrals into gamma, core repulsion into erep.
  void intgrl();
  /// The overlap block s(off_i + 1.., off_j + 1..) and gamma(i, j) of atoms i < j at their
  /// coordinates in c (bohr), the atoms' functions starting after off_i and off_j; returns
  /// their distance (bohr). Only the upper triangle is written.
  double pair_integrals(Integer i, Integer j, Integer off_i, Integer off_j);
  /// Core Hamiltonian into h, starting matrix into s; S saved into `overlap_copy`.
  void guessp(const std::string& method, base::Array2<double>& overlap_copy);
  /// Closed-shell SCF; `damp` is the window's Fock-averaging switch.
  void scfc(const std::string& method, core::Globals& g, bool& damp);
  /// Unrestricted SCF for occa alpha and occb beta electrons. Leaves the total density in s
  /// (and in puv when the optimisers grab it), the beta orbitals in v, eig and occ (1 or 0),
  /// the spin density of each atom, and writes the two vector files. `damp` is the window's
  /// Fock-averaging switch.
  void scfo(const std::string& method, const core::Globals& g, bool damp);
  /// As scfo, with the beta count raised to the alpha count for the first nine iterations,
  /// no convergence before iteration 21, and no vector files.
  void scfo_beta_relaxed(const std::string& method, const core::Globals& g, bool damp);
  /// Eigenvalues of the symmetric order x order matrix (upper triangle read) ascending into
  /// values(1..), unit vectors of the lowest `count` into the columns of vectors; vectors and
  /// values must already hold order x order and order elements.
  void afdiag(base::Array2<double>& matrix, base::Array2<double>& vectors,
              base::Array<double>& values, Integer order, Integer count);
  /// Eigenvalues of the matrix in s (upper triangle) into eig, unit vectors of the lowest
  /// `nvec` into the columns of v.
  void fdiag(Integer order, Integer nvec);

  /// (ij|kl) over molecular orbitals; -322 when an orbital or element is out of range.
  double g2(Integer i, Integer j, Integer k, Integer l) const;
  void coulomb_and_exchange(Integer i, Integer j, double& J, double& K) const;
  /// The ground-state energy re-check as report text.
  std::string echeck_hbased() const;

  /// The results report of a finished run, from the total density in s and the overlap
  /// matrix the window keeps: afterwards h holds the bond order times overlap matrix.
  void cprint(const core::MainWindowState& w);
  /// INDO's exchange correction to the core level of the function at position k (1 s, 2-4 p)
  /// of element z, hartree.
  double indo_core_shift(Integer z, Integer k) const;
  /// The one-centre core integral U of the function at position k of this atom, hartree, as
  /// the core Hamiltonian takes it (electronegativity and the atom's own gamma).
  double one_centre_core(Integer atom, Integer k, bool indo) const;
  /// Energy partition of the finished run into paa and etot (one-centre terms on the
  /// diagonal, covalent pair terms above it, ionic ones below); h must hold S. In INDO runs
  /// the one-centre terms are scaled to add up to energy + erep. Returns the sum of all terms.
  double energy_partition();
  /// The "Energy distribution" section with the partition matrix (two atoms or more).
  void print_energy_distribution(double total);
  /// " [multiplicity=M, charge=Q]" of the run.
  std::string state_tag() const;
  /// One line per atom pair whose covalent term exceeds 0.01 hartree (two atoms or more).
  void interaction_analysis(const std::string& tag);
  /// The core levels and one-centre integrals of a single atom, as report text.
  std::string one_centre_table() const;
  /// h(i, j) = P(i, j) S(i, j) with h holding S on entry; with the long report and two atoms
  /// or more, that matrix and its sums over atom pairs are listed (gamma borrowed, restored).
  void bond_order_overlap();
  /// Total and binding energy into etotal, rivuv_hof and rivuv_etot_kcal; with the long
  /// report, the summary lines (returned, not yet appended).
  std::string energy_summary();
  /// Net charges and dipole moment from the total density in s; with the long report the
  /// populations and dipole table follow `summary` and both are appended to the report.
  void charges_and_dipole(const std::string& summary);
  /// Appends a matrix to the report: layout 0 or 1 over the basis (1 with the orbital
  /// energies), 2 or more a count-by-count matrix over atoms. Types 1 s, 2 gamma, 3 h, 4 v.
  void matout(Integer count, Integer type);
  void matout8(Integer count, Integer type);
  /// The pi character (percent, 0..99) of each orbital in v into percentpi; sets
  /// Qpi_character unless three or more orbitals fall out of range.
  void picharacter();

  /// Whether the assumed charge and multiplicity fit the molecule: "Error: ..." or the
  /// confirmation. The two flags say whether an item of the charge and of the multiplicity
  /// group is checked; the hook then brings the window's values up to date. Writes the element
  /// numbers into `an`; never resizes the engine (a molecule beyond its atom capacity is
  /// refused).
  std::string check_charge_and_multiplicity(const base::Array<std::string>& symbols,
                                            const base::Array<double>& x,
                                            const base::Array<double>& y,
                                            const base::Array<double>& z, Integer natoms,
                                            bool charge_checked, bool multiplicity_checked,
                                            core::Globals& g, core::MainWindowState& w);

  /// The overlap matrix (basis by basis) and, when `gamma_out` is given, the Coulomb
  /// integrals (atoms by atoms) of these atoms from one integrals-only run; the engine is
  /// sized to exactly this molecule. Returns the integral step's text, a refusal of an atom
  /// outside H..Ar (nothing changed), or a note when the run printed nothing.
  std::string molecule_calculate_overlap(const base::Array<std::string>& symbols,
                                         const base::Array<double>& x, const base::Array<double>& y,
                                         const base::Array<double>& z, Integer natoms,
                                         base::Array2<double>& overlap_out,
                                         base::Array2<double>* gamma_out, core::Globals& g,
                                         core::MainWindowState& w);

  /// One CNDO/2 run on atoms 1..|count| (a negative count asks for the long report), with
  /// the engine sized to exactly that molecule: the total energy, the net charges (written
  /// into 1..n of `charges`) and the energy partition (resized to n x n; zeros when the engine
  /// refused the run). Returns the report, or a refusal that changes nothing.
  std::string molecule_run_bond_energy_analysis(
      const base::Array<std::string>& symbols, const base::Array<double>& x,
      const base::Array<double>& y, const base::Array<double>& z, Integer count, Integer itlimit,
      double& energy_out, base::Array<double>& charges, base::Array2<double>& partition,
      core::Globals& g, core::MainWindowState& w);

  /// One complete run on atoms 1..natoms (symbols, Angstrom coordinates); returns the report
  /// and sets `status`: a refusal (unknown element, coordinates that are not finite, atoms at
  /// one position, an electron count the multiplicity cannot hold, too many atoms) computes
  /// nothing and zeroes the energy and charges; a run that does not converge says so on the
  /// report's first line; a result that is not finite is replaced by the reason, energy and
  /// charges zeroed.
  std::string run_cnindo_full(const base::Array<std::string>& symbols, const base::Array<double>& x,
                              const base::Array<double>& y, const base::Array<double>& z,
                              Integer natoms, Integer itlimit, core::Globals& g,
                              core::MainWindowState& w);

  // Energies for the optimisers.
  /// The total energy (hartree) of the molecule in g with the element numbers the caller put
  /// in an(1..natoms), at most `limit` SCF iterations, no report; from 21 iterations on the
  /// charges and dipole are made too. The window's multiplicity above 1 runs the open-shell
  /// SCF. 0.0 with the reason in tablet beyond 60 atoms or for an electron count that cannot
  /// carry the multiplicity.
  double run_cnindo(Integer limit, core::Globals& g, core::MainWindowState& w);
  /// Moves atom iatom (1-based) alone to lower energy of the fragment around it (atoms within
  /// 2 Angstrom of it and of those), showing each cycle through `hooks`; the mouse button
  /// ends it. Out of range, or a fragment atom outside H..Cl, says so and changes nothing.
  void optimize_fragment(Integer iatom, core::Globals& g, core::MainWindowState& w,
                         const OptimiseHooks& hooks);
  /// The molecule as array-script lines: natoms, the symbols, x, y, z (and q), numbers with
  /// `decimals` decimals, |value| <= 1e-5 as 0.0; every line ends in "\n".
  static std::string gen_coordinate_arrays(const base::Array<std::string>& symbols,
                                           const base::Array<double>& x,
                                           const base::Array<double>& y,
                                           const base::Array<double>& z, int64_t count,
                                           int64_t decimals);
  static std::string gen_coordinate_arrays(const base::Array<std::string>& symbols,
                                           const base::Array<double>& x,
                                           const base::Array<double>& y,
                                           const base::Array<double>& z,
                                           const base::Array<double>& charges, int64_t count,
                                           int64_t decimals);

 private:
  /// The SCF of a prepared run: open-shell for a multiplicity above 1, else closed-shell.
  void scf_loop(core::Globals& g, core::MainWindowState& w, bool open);
  /// Sets `status` from the finished run: not finite (energy and charges then zeroed), not
  /// converged, or left as it is.
  void judge_result();
  void size_matrices();
  void size_or_fall_back(bool tell);
  void open_shell(const std::string& method, const core::Globals& g, bool damp, bool relaxed);
  /// Listings, spin densities, total density and (with `files`) the vector files of the
  /// orbitals an open-shell loop left in aa, bb, eiga and eigb.
  void open_shell_report(const core::Globals& g, bool files);
};

/// The window's capacity set-up with this engine (core::setmemory sizing the engine first).
core::SizingResult setmemory(int64_t preset, core::Globals& g, core::MainWindowState& w,
                             rivuv& engine);

/// The verdict on `electrons` valence electrons in `basis` functions at charge q and
/// multiplicity m: compatible when the beta count (electrons - m + 1) / 2 is a whole number
/// not below 0 and the alpha count fits the basis.
std::string charge_multiplicity_verdict(int64_t q, int64_t m, int64_t electrons, int64_t basis);

/// k! for |k| <= 170 (correctly rounded), 0 beyond.
double factorial(int64_t k);

}  // namespace vextal::scf
