#pragma once
// The optimisers that move atoms against the sign of a frozen-density energy gradient: one
// full SCF per pass, finite differences of the integrals alone, a shrinking capped step.

#include <cstdint>
#include <string>

#include "base/array.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::scf {

struct OptimiseHooks;
struct rivuv;

/// Turns atoms 1..|n| about the origin: about x by ax, then y by ay, then z by az (degrees);
/// an angle of at most 1e-4 in magnitude is skipped.
void molecule_rotate(base::Array<double>& x, base::Array<double>& y, base::Array<double>& z,
                     int64_t n, double ax, double ay, double az);

/// `niopt` passes over atoms 1..n (symbols, Angstrom; only those with `moving` true when it is
/// given), steps dx, dy, dz in Angstrom (an axis whose step is 0 or less never moves). The
/// coordinates change in place; etot_history gets each pass's energy and the final one. Esc
/// before a pass ends with "stopped by user" (coordinates as they were), Esc after one goes on
/// to the final SCF and report. Returns the report (also shown through hooks.show_text), or the
/// refusal (an element outside H..Cl, the engine's refusal or a result that is not finite),
/// which r.status then holds. The report's estimated error is the norm of the last pass's
/// gradient (hartree per Angstrom).
std::string molecule_opt_scf(rivuv& r, core::Globals& g, core::MainWindowState& w,
                             const base::Array<std::string>& atom, base::Array<double>& x,
                             base::Array<double>& y, base::Array<double>& z, int64_t n,
                             int64_t niopt, base::Array<double>& etot_history, double& dx,
                             double& dy, double& dz, const base::Array<bool>* moving,
                             const OptimiseHooks& hooks);

/// The frozen-density gradient (hartree per Angstrom) of atom a along axis k (1..3), with the
/// engine holding the SCF of the geometry xyz (Angstrom) and P, beta, gamma and the atomic
/// populations saved from it; `h` is the signed displacement. Only the pairs holding atom a
/// are evaluated again, so the engine's other integrals are untouched.
struct FrozenDensity {
  base::Array2<double> p, beta, gamma;
  base::Array<double> paa, core_charge;
  base::Array<int64_t> ao_first, ao_last;
};
/// Copies P, beta, gamma and the atomic populations the engine's last run left (n atoms).
void capture_frozen_density(FrozenDensity& f, const rivuv& r, int64_t n, int64_t nbasis);
/// The same with the core charges and basis ranges of the engine's element numbers.
FrozenDensity frozen_density_of_run(const rivuv& r, int64_t n);
double frozen_density_gradient(rivuv& r, const FrozenDensity& f, const base::Array<double>& x,
                               const base::Array<double>& y, const base::Array<double>& z,
                               int64_t n, int64_t a, int k, double h);

}  // namespace vextal::scf
