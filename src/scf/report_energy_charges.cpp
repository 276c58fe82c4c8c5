// The last two sections of the results report: total and binding energy, then the net
// charges and the dipole moment from the total density.

#include <cmath>

#include "base/platform.h"
#include "base/text.h"
#include "scf/report_fields.h"
#include "scf/rivuv.h"

namespace vextal::scf {

namespace {

// Forms the closing figures of a run and, when `Qafaos_print` is set, their report text.
// `bond_order_overlap` multiplies the two matrices in `h` and `s` and sums the result over atom
// pairs. `energy_summary` stores the total and binding energies and returns its text, while
// `charges_and_dipole` puts the text it is given ahead of its own and appends both to `tablet`.
// Results are stored in the object even when nothing is printed. `charges_and_dipole` reads `s` as
// the density matrix, so it must hold that by then.
constexpr double kEvPerHartree = 27.211383858;
constexpr double kKcalPerHartree = 627.088;

// Free-atom energies (hartree) by element number: CNDO/2, then INDO; 0 where there is none.
constexpr double kFreeAtom[19][2] = {
    {0, 0},
    {-0.6387302462, -0.6387302462},
    {0, 0},
    {-0.2321972405, -0.2321972405},
    {-1.1454120355, -1.1219620354},
    {-2.9774239048, -2.8725750048},
    {-6.1649936261, -5.9349548261},
    {-11.0768746252, -10.6731741251},
    {-18.0819658651, -17.292085065},
    {-27.549130288, -26.2574377875},
    {0, 0},
    {-0.1977009568, 0},
    {-0.8671913833, 0},
    {-2.0364557744, 0},
    {-3.8979034686, 0},
    {-6.7966009163, 0},
    {-10.7658174341, 0},
    {-16.046701794, 0},
    {0, 0},
};

}  // namespace

// Replaces `h` by the elementwise product, even when nothing is printed. `energy_partition` reads
// the former `h` for its resonance integrals, so it has to run first, and a second call would
// multiply by `s` again.
void rivuv::bond_order_overlap() {
  for (Integer i = 1; i <= n; ++i)
    for (Integer j = i; j <= n; ++j) {
      // Only the upper triangle is read, then mirrored, so each element is multiplied once.
      h(i, j) = h(i, j) * s(i, j);
      h(j, i) = h(i, j);
    }
  if (rivuv_natoms < 2 || !Qafaos_print) return;
  tablet += rtrn + "bond order times overlap matrix" + rtrn;
  matout(0, 3);
  // `gamma` is borrowed because `matout` prints it as type 2. Its Coulomb integrals are saved here
  // and put back after the listing.
  const base::Array2<double> saved = gamma;
  for (Integer p = 1; p <= rivuv_natoms; ++p)
    for (Integer q = 1; q <= rivuv_natoms; ++q) gamma(p, q) = 0;
  for (Integer i = 1; i < n; ++i)
    for (Integer j = i + 1; j <= n; ++j) {
      gamma(u[i], u[j]) += h(i, j);
      gamma(u[j], u[i]) += h(j, i);
    }
  tablet += rtrn + "Bond Order times Overlap Matrix summed over Atom Pairs" + rtrn;
  matout(rivuv_natoms, 2);
  gamma = saved;
}

std::string rivuv::energy_summary() {
  etotal = energy + erep;
  // Any method name other than "cndo" selects the INDO column.
  const int column = base::equals_nocase(sop1, "cndo") ? 0 : 1;
  double atoms = 0;
  // Element numbers index the table directly and must stay within 0 to 18.
  for (Integer k = 1; k <= rivuv_natoms; ++k) atoms += kFreeAtom[an[k]][column];
  // Negative means bound. Two hydrogens sum to -1.27746 hartree, so a total of -1.5 gives about
  // -139.55 kcal/mol.
  rivuv_hof = (etotal - atoms) * kKcalPerHartree;
  rivuv_etot_kcal = etotal * kKcalPerHartree;
  if (!Qafaos_print) return "";
  const std::string& e = rtrn;
  return e + e + "   " + scomment + e +                                                //
         "  electronic energy = " + rso(energy, 18, 10) + " Hartree" + e +             //
         "   repulsion energy = " + rso(erep, 18, 10) + " Hartree" + e +               //
         "       total energy = " + rso(etotal, 18, 10) + " Hartree" + e + e +         //
         "       total energy = " + rso(etotal * kEvPerHartree, 18, 10) + " eV" + e +  //
         "       total energy = " + rso(rivuv_etot_kcal, 18, 10) + " kcal/mol" + e +   //
         "     binding energy = " + rso(rivuv_hof, 16, 7) + " kcal/mol (very approximate)" + e;
}

void rivuv::charges_and_dipole(const std::string& summary) {
  std::string t = summary;
  const std::string& e = rtrn;
  const double r3 = std::sqrt(3.0), r5 = std::sqrt(5.0);
  double q[3] = {0, 0, 0}, sp[3] = {0, 0, 0}, pd[3] = {0, 0, 0};
  // `f` is the first basis function of the current atom and moves on by `m` at the end of each
  // pass.
  Integer f = 1;
  for (Integer i = 1; i <= rivuv_natoms; ++i) {
    const Integer z = an[i], m = norb[z];
    if (Qafaos_print) {
      base::platform().yield_point();
      t += e + iso(i, 5) + aso(el[z], 6) + e;
    }
    double d = 0;
    for (Integer k = 1; k <= m; ++k) {
      const Integer fn = f + k - 1;
      d += s(fn, fn);
      if (Qafaos_print) t += iso(fn, 12) + aso(orb[k], 6) + rso(s(fn, fn), 13, 7) + e;
    }
    // Core charge minus the summed diagonal densities: positive where the atom has lost electrons.
    const double net = cz[z] - d;
    if (Qafaos_print)
      t += "  valence electron density" + rso(d, 8, 4) + ", charge" + rso(net, 8, 4) + e;
    rivuv_atom_charge[i] = net;
    // The s-p term reads the three functions after the s function, so elements below 3 are left
    // out.
    if (z >= 3) {
      // Orbital exponent by period: carbon gives 0.325 * 5 = 1.625, element 17 gives 6.1 / 3,
      // about 2.033.
      const double zeta =
          z <= 10 ? 0.325 * static_cast<double>(z - 1) : (0.65 * static_cast<double>(z) - 4.95) / 3;
      const double factor = z <= 10 ? -7.33697 : -10.27175;
      for (int k = 0; k < 3; ++k) sp[k] += (factor * s(f, f + 1 + k)) / zeta;
      if (z >= 11) {
        const double w = 17.7912 / (r5 * zeta);
        // Relies on the d functions following p in exactly this order.
        const Integer px = f + 1, py = f + 2, pz = f + 3, dz2 = f + 4, dxz = f + 5, dyz = f + 6,
                      dx2y2 = f + 7, dxy = f + 8;
        pd[0] -= w * ((s(py, dxy) + s(pz, dxz) + s(px, dx2y2)) - s(px, dz2) / r3);
        pd[1] -= w * ((s(px, dxy) + s(pz, dyz) - s(py, dx2y2)) - s(py, dz2) / r3);
        pd[2] -= w * ((s(px, dxz) + s(py, dyz)) + (2 / r3) * s(pz, dz2));
      }
    }
    // Point-charge part in debye, with `c` in bohr. For a charged molecule it depends on where the
    // origin lies.
    for (int k = 0; k < 3; ++k) q[k] += ((cz[z] - d) * 2.5416) * c(i, k + 1);
    f += m;
  }
  double total[3];
  for (int k = 0; k < 3; ++k) total[k] = (q[k] + sp[k]) + pd[k];
  rivuv_dipolement = std::sqrt((total[0] * total[0] + total[1] * total[1]) + total[2] * total[2]);
  if (!Qafaos_print) return;
  const auto row = [&](const std::string& label, const double x[3]) {
    return label + rso(x[0], 10, 5) + rso(x[1], 10, 5) + rso(x[2], 10, 5) + e;
  };
  t += e + e + "               Dipole Moments" + e;
  t += "     components    x        y        z" + e;
  t += row("     densities", q) + row("     s.p      ", sp) + row("     p.d      ", pd) +
       row("     total    ", total);
  t += "  dipole moment = " + rso(rivuv_dipolement, 10, 5) + " debyes" + e + e;
  tablet += t + e;
}

}  // namespace vextal::scf
