/*
 * Splits the molecule into bonded fragments, names them and prepares one of them as a separate
 * copy that can be turned. analyze_all_fragments sends each group of atoms through
 * identify_fragment and collects the results in a FragmentSet. load_fragment_copy then fills a
 * CurrentFragment from one entry, and frotate turns that copy in place, so the molecule's own
 * coordinates stay untouched.
 */
#include "scf/fragment_set.h"

#include <cmath>

#include "base/exceptions.h"
#include "base/platform.h"
#include "base/text.h"
#include "core/bonded_fragments.h"
#include "core/globals.h"
#include "scf/fragment_identity.h"

namespace vextal::scf {

namespace {

// Degrees to radians as the window has always turned fragments.
constexpr double kRadiansPerDegree = 0.0174532925199;

void turn(base::Array<double>& u, base::Array<double>& v, int64_t n, double degrees) {
  // Written as a negation because a comparison with NaN is false, which makes NaN return here too.
  if (!(std::fabs(degrees) > 0.001)) return;
  const double t = degrees * kRadiansPerDegree;
  const double c = std::cos(t), s = std::sin(t);
  for (int64_t i = 1; i <= n; ++i) {
    // The second line still needs u from before the turn. At 90 degrees (1, 0) becomes (0, -1).
    const double old = u[i];
    u[i] = old * c + v[i] * s;
    v[i] = v[i] * c - old * s;
  }
}

}  // namespace

Fragment& FragmentSet::at(int64_t i) {
  if (i < 1 || i > nfragments())
    throw base::OutOfBounds("fragment " + std::to_string(i) + " of " +
                            std::to_string(nfragments()));
  return list[static_cast<size_t>(i - 1)];
}

// Shares the range check; the other overload modifies nothing, so casting const away has no effect
// on the set.
const Fragment& FragmentSet::at(int64_t i) const { return const_cast<FragmentSet&>(*this).at(i); }

FragmentSet analyze_all_fragments(core::Globals& g, int64_t natoms) {
  // The size test comes first so that entry 6 is read only if it exists.
  if (g.elemnt.ubound() < 6 || !base::equals_nocase(base::Trim(g.elemnt[6]), "C")) g.loadelements();
  const ElementIndex elements(g);
  FragmentSet set;
  // The limits are squared distances: the root of 3.7 is 1.924 and that of 1.9 is 1.378.
  for (std::vector<int64_t>& atoms : core::bonded_fragments(g, natoms, {3.7, 1.9})) {
    Fragment f;
    f.atoms = std::move(atoms);
    const FragmentIdentity id = identify_fragment(g, elements, f.atoms);
    f.Rfrag = id.name;
    f.Sfrag = id.formula;
    f.Qfragment = id.charge.value_or(0);
    set.list.push_back(std::move(f));
    base::platform().yield_point();
  }
  return set;
}

double load_fragment_copy(const core::Globals& g, const Fragment& f, CurrentFragment& c) {
  const int64_t n = static_cast<int64_t>(f.atoms.size());
  // Stays 0 until all atoms are copied, so an exception on the way leaves an empty copy, not a
  // partly filled one.
  c.nfatoms = 0;
  for (auto* a : {&c.xf, &c.yf, &c.zf, &c.atomfcharge}) a->redim(n);
  c.atomf.redim(n);
  c.residuename_fragment.redim(n);
  double sum = 0, sx = 0, sy = 0, sz = 0;
  for (int64_t i = 1; i <= n; ++i) {
    const int64_t k = f.atoms[static_cast<size_t>(i - 1)];
    c.xf[i] = g.x[k];
    c.yf[i] = g.y[k];
    c.zf[i] = g.z[k];
    c.atomf[i] = g.atom[k];
    c.atomfcharge[i] = g.atomcharge[k];
    // The residue labels may be fewer than the atoms; the rest get an empty one.
    c.residuename_fragment[i] = k <= g.residuename.ubound() ? g.residuename[k] : std::string();
    sum += c.atomfcharge[i];
    sx += c.xf[i];
    sy += c.yf[i];
    sz += c.zf[i];
  }
  c.nfatoms = n;
  if (n >= 1) {
    const double dn = static_cast<double>(n);
    for (int64_t i = 1; i <= n; ++i) {
      c.xf[i] -= sx / dn;
      c.yf[i] -= sy / dn;
      c.zf[i] -= sz / dn;
    }
  }
  return sum;
}

// The order is part of the result, since turns about different axes do not commute.
void frotate(CurrentFragment& c, double a, double b, double cz) {
  turn(c.yf, c.zf, c.nfatoms, a);
  turn(c.xf, c.zf, c.nfatoms, b);
  turn(c.xf, c.yf, c.nfatoms, cz);
}

}  // namespace vextal::scf
