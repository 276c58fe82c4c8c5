// One CNDO/2 run on a molecule handed in as arrays, returning its energy, net charges and
// energy partition by atoms and atom pairs for a bond energy analysis.

#include "base/convert.h"
#include "base/text.h"
#include "scf/rivuv.h"

namespace vextal::scf {

std::string rivuv::molecule_run_bond_energy_analysis(
    const base::Array<std::string>& symbols, const base::Array<double>& x,
    const base::Array<double>& y, const base::Array<double>& z, Integer count, Integer itlimit,
    double& energy_out, base::Array<double>& charges, base::Array2<double>& partition,
    core::Globals& g, core::MainWindowState& w) {
  const Integer atoms = count < 0 ? -count : count;
  if (symbols.ubound() < atoms || x.ubound() < atoms || y.ubound() < atoms || z.ubound() < atoms ||
      charges.ubound() < atoms)
    return "molecule_run_cndo error:  the arrays hold fewer than n atoms, so execution is "
           "stopped";
  Qafaos_print = count < 0;
  ensure_tables();
  // Capacity counts: He reserves 4 functions and Ne 9, more than the engine uses.
  Integer basis = 0;
  for (Integer i = 1; i <= atoms; ++i) {
    const Integer e = element_number(symbols[i]);
    if (e == 0)
      return "molecule_run_cndo error:  atom " + base::Trim(symbols[i]) +
             " is not available, so execution is stopped";
    basis += e == 1 ? 1 : (e <= 9 ? 4 : 9);
  }
  rivuv_memory_set(atoms, basis);
  Qafaos_indo = false;
  rivuv_title = "molecule_name has not been assigned";
  // A refused run computes no partition: the table of an earlier run must not pass for it.
  etot.redim(0, 0);
  const std::string text = run_cnindo_full(symbols, x, y, z, atoms, itlimit, g, w);
  const bool partitioned = etot.ubound(1) == atoms && etot.ubound(2) == atoms && atoms >= 1;
  partition.redim(atoms, atoms);
  for (Integer i = 1; i <= atoms; ++i)
    for (Integer j = 1; j <= atoms; ++j) partition(i, j) = partitioned ? etot(i, j) : 0;
  energy_out = rivuv_etot_hartrees;
  for (Integer i = 1; i <= atoms; ++i) charges[i] = rivuv_atom_charge[i];
  return text;
}

}  // namespace vextal::scf
