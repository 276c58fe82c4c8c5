// The overlap and Coulomb integrals of a geometry for the SCF optimisers, from one run of the
// engine that stops after its integrals.

#include <cstdlib>

#include "base/convert.h"
#include "base/text.h"
#include "scf/rivuv.h"

namespace vextal::scf {

std::string rivuv::molecule_calculate_overlap(const base::Array<std::string>& symbols,
                                              const base::Array<double>& x,
                                              const base::Array<double>& y,
                                              const base::Array<double>& z, Integer natoms_in,
                                              base::Array2<double>& overlap_out,
                                              base::Array2<double>* gamma_out, core::Globals& g,
                                              core::MainWindowState& w) {
  const Integer count = natoms_in < 0 ? -natoms_in : natoms_in;
  ensure_tables();
  Integer basis = 0;
  for (Integer i = 1; i <= count; ++i) {
    const Integer e = element_number(symbols[i]);
    if (e == 0)
      return "molecule_calculate_overlap error:  atom " + base::Trim(symbols[i]) +
             " is not available, so execution is stopped";
    basis += norb[e];  // Ne counts its four functions, as the engine's basis does
  }
  Qafaos_print = false;
  rivuv_memory_set(count, basis);
  Qafaos_return_overlap = true;
  const std::string text = run_cnindo_full(symbols, x, y, z, count, 1, g, w);
  overlap_out.redim(basis, basis);
  for (Integer k = 1; k <= basis; ++k)
    for (Integer l = 1; l <= basis; ++l) overlap_out(k, l) = s(k, l);
  if (gamma_out) {
    gamma_out->redim(count, count);
    for (Integer i = 1; i <= count; ++i)
      for (Integer j = 1; j <= count; ++j) (*gamma_out)(i, j) = gamma(i, j);
  }
  Qafaos_return_overlap = false;
  if (text.size() < 10)
    return "Something went wrong.  Please check your coordinates and atoms. nbasis = " +
           base::str(basis);
  return text;
}

}  // namespace vextal::scf
