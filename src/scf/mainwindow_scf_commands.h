#pragma once
// The main window's commands that run the in-program SCF engine: the single-point run, the
// assumed charge and multiplicity, and the geometry optimisations (energy steps, one atom,
// gradient passes over all or the selected atoms).

#include <cstdint>
#include <string>

#include "base/array.h"

namespace vextal::scf {
struct OptimiseHooks;
}  // namespace vextal::scf

namespace vextal::app {

class MainWindow;

class MainWindowScfCommands {
 public:
  /// Index 1: INDO, else CNDO/2, on the molecule; the report replaces the deck (kept in slot 4)
  /// and goes to slot 5, the charges into the molecule, the energy and dipole onto the canvas.
  bool run_cndo2_Action(int64_t index);
  bool test_cndo2_Action();
  /// Index 0: every atom, 1: the hydrogens, 2: the selected atoms, by energy steps.
  bool optimize_via_cndo_Action(int64_t index);
  bool quick_optimize_selected_Action();
  /// Index 1..6: 10 to 200 gradient passes over every atom.
  bool optimize_Action(int64_t index);
  bool opt_selected_Action(int64_t index);
  bool set_charge_Action(int64_t index);
  bool set_multiplicity_Action(int64_t index);
  /// Shows the fragment charge window modally; answers false.
  bool indo_charges_Action();

  /// Mode 0 moves every atom, any other mode the hydrogens (after renumbering they are last).
  void optimize_structure_via_cndo2(int64_t mode);
  void optimize_selected_via_cndo2();
  /// The gradient optimiser on the given atoms (the molecule's own arrays move in place);
  /// returns its report, "stopped by user" or the engine's refusal.
  std::string molecule_opt_scf_fast(const base::Array<std::string>& atom, base::Array<double>& x,
                                    base::Array<double>& y, base::Array<double>& z, int64_t n,
                                    int64_t niopt, base::Array<double>& etot_history, double& dx,
                                    double& dy, double& dz);
  std::string molecule_opt_scf_selected(const base::Array<std::string>& atom,
                                        base::Array<double>& x, base::Array<double>& y,
                                        base::Array<double>& z, int64_t n, int64_t niopt,
                                        base::Array<double>& etot_history, double& dx, double& dy,
                                        double& dz);

 private:
  MainWindow& self();
  scf::OptimiseHooks hooks();
  /// The engine's check of the assumed charge and multiplicity of the molecule.
  std::string check_charge_and_multiplicity();
  void show_check_error();
};

}  // namespace vextal::app
