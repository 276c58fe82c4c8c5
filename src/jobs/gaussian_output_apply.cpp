/*
 * Copies a finished Gaussian read into the program's state: atoms, charges and job data into
 * Globals, modes and scan points into the window state. apply_gaussian_output runs the steps, and
 * the geometry has to come first because it sets natoms, which then limits the charges and the
 * mode displacements. Arrays are enlarged where the read needs more room and refilled, so that
 * modes and scan energies of an earlier read do not remain.
 */
#include "jobs/gaussian_output_apply.h"

#include <algorithm>

#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::jobs {

namespace {

void apply_modes(core::MainWindowState& w, const GaussianOutput& r, int64_t natoms) {
  w.Qgaussian_modes = r.harmonic_frequencies;
  w.nmodes = 0;
  w.Qshowvibrations = false;
  const auto modes = static_cast<int64_t>(r.modes.size());
  // The modes belong to this molecule: the display counts them and checks the atoms by these.
  w.stored_modes = modes;
  w.stored_mode_atoms = modes > 0 ? natoms : 0;
  // Grown, never shrunk, so every mode and atom the output gave has its place.
  const int64_t m_bound = std::max<int64_t>(w.normal_coords.ubound(1), modes);
  // Atom index 0 is no atom: that row holds the mode's number, frequency and intensity.
  const int64_t a_bound = std::max<int64_t>(w.normal_coords.ubound(2), natoms);
  if (m_bound != w.normal_coords.ubound(1) || a_bound != w.normal_coords.ubound(2))
    w.normal_coords.redim(m_bound, a_bound, 2);
  if (modes > w.raman_vcd.ubound(1)) w.raman_vcd.redim(modes, 4);
  for (int64_t m = 1; m <= m_bound; ++m) {
    for (int64_t c = 0; c <= 2; ++c) w.normal_coords(m, 0, c) = 0;
    // -322 marks a displacement the read did not supply; the loop below overwrites those it did.
    for (int64_t a = 1; a <= a_bound; ++a)
      for (int64_t c = 0; c <= 2; ++c) w.normal_coords(m, a, c) = -322;
  }
  for (int64_t m = 1; m <= w.raman_vcd.ubound(1); ++m)
    for (int64_t k = 0; k <= 4; ++k) w.raman_vcd(m, k) = 0;
  for (const GaussianMode& mode : r.modes) {
    const int64_t m = mode.number;
    // A number outside 1..modes has no row of its own in these arrays.
    if (m < 1 || m > modes) continue;
    w.normal_coords(m, 0, 0) = m;
    // Values are stored as scaled whole numbers: a frequency of 1623.45 becomes 162345.
    w.normal_coords(m, 0, 1) = scaled_truncate(mode.frequency, 100);
    w.normal_coords(m, 0, 2) = scaled_truncate(mode.ir, 100);
    w.raman_vcd(m, 0) = m;
    w.raman_vcd(m, 1) = scaled_truncate(mode.raman, 1000);
    w.raman_vcd(m, 2) = scaled_truncate(mode.depolar, 100);
    w.raman_vcd(m, 3) = scaled_truncate(mode.dip_str, 100);
    w.raman_vcd(m, 4) = scaled_truncate(mode.rot_str, 1000);
    const auto atoms = std::min<int64_t>(static_cast<int64_t>(mode.displacement.size()), natoms);
    for (int64_t a = 1; a <= atoms; ++a)
      for (int64_t c = 0; c <= 2; ++c)
        w.normal_coords(m, a, c) =
            scaled_truncate(mode.displacement[static_cast<size_t>(a - 1)][static_cast<size_t>(c)], 100);
  }
}

void apply_scan(core::MainWindowState& w, const GaussianScan& scan) {
  // Index 0 of points is unused, hence the minus one; an empty vector gives -1 and the copy loop
  // does not run.
  const auto points = static_cast<int64_t>(scan.points.size()) - 1;
  const int64_t bound = std::max<int64_t>({w.scan_energy.ubound(), points, 100});
  if (w.scan_energy.ubound() < bound) w.scan_energy.redim(bound);
  if (w.scan_coord.ubound() < bound) w.scan_coord.redim(bound);
  if (w.scan_iter.ubound() < bound) w.scan_iter.redim(bound);
  // The whole array gets the marker first, so slots past the last point do not count as computed.
  for (int64_t k = 0; k <= w.scan_energy.ubound(); ++k) w.scan_energy[k] = kScanPointPending;
  for (int64_t k = 1; k <= points; ++k) {
    const GaussianScanPoint& p = scan.points[static_cast<size_t>(k)];
    w.scan_energy[k] = p.energy;
    w.scan_iter[k] = p.iter;
    w.scan_coord[k] = p.coord;
  }
}

}  // namespace

void apply_gaussian_geometry(core::Globals& g, core::MainWindowState& w, const GaussianGeometry& t) {
  const auto n = static_cast<int64_t>(t.atoms.size());
  if (n > g.maxatoms) return;  // the read was bounded by the same capacity
  g.natoms = n;
  for (int64_t i = 1; i <= n; ++i) {
    const GaussianAtom& a = t.atoms[static_cast<size_t>(i - 1)];
    g.atom_mass[i] = g.ams[a.atomic_number];
    g.atom[i] = g.elemnt[a.atomic_number];
    g.x[i] = a.x;
    g.y[i] = a.y;
    g.z[i] = a.z;
    // Only the bound of xvib is tested, so yvib and zvib must be at least as long.
    if (i <= w.xvib.ubound()) {
      w.xvib[i] = a.x;
      w.yvib[i] = a.y;
      w.zvib[i] = a.z;
    }
  }
}

void apply_gaussian_output(core::Globals& g, core::MainWindowState& w, const GaussianOutput& r,
                           GaussianReadMode mode) {
  if (!r.tables.empty()) apply_gaussian_geometry(g, w, r.tables.back());
  w.n_standard_orientation = r.n_standard_orientation;
  w.n_input_orientation = r.n_input_orientation;
  // Charge, multiplicity, route and method keep their old values when the output did not give
  // them; scale_factor and Qcharges are overwritten regardless.
  if (r.charge) g.charge = *r.charge;
  if (r.multiplicity) g.multiplicity = *r.multiplicity;
  if (!r.route_line.empty()) g.Gaussian_job_line = r.route_line;
  if (!r.method_label.empty()) g.method = r.method_label;
  g.scale_factor = r.scale_factor;
  const auto charges = std::min<int64_t>(static_cast<int64_t>(r.atomcharge.size()), g.natoms);
  for (int64_t i = 1; i <= charges; ++i) g.atomcharge[i] = r.atomcharge[static_cast<size_t>(i - 1)];
  g.Qcharges = r.charges_closed;
  apply_modes(w, r, g.natoms);
  if (read_rules(mode).scan) apply_scan(w, r.scan);
}

}  // namespace vextal::jobs
