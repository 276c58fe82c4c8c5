/*
 * Edits a polyene chain's bonds and dihedrals in its Z-matrix and freezes what it set. Both
 * commands take the same path: pi_run finds the chain, the globals are copied, chain_zmatrix
 * converts and checks the references, the new values and their ModRedundant lines are written, and
 * finish rebuilds the coordinates. The reference check has to precede the edits, because r43(i)
 * and t4321(i) describe the chain's own bonds and twists only when atom i refers to i-1, i-2 and
 * i-3. The rebuild comes last since it reads the edited values.
 */
#include "edit/polyene_conformation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/convert.h"
#include "base/text.h"
#include "core/geometry_internal.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "fields/dipole_moment.h"
#include "jobs/gaussian_modredundant.h"

namespace vextal::edit {

namespace {

constexpr int64_t kRedundantEntries = 500;

constexpr const char* kCarotenoidLengths =
    "1.3378,1.4786,1.3375,1.4500,1.3590,1.4171,1.3706,1.4038,1.3929,1.3851,1.3927,1.3851,"
    "1.3929,1.4038,1.3706,1.4171,1.3590,1.4500,1.3375,1.4786,1.3378";

void say(const PolyeneHooks& h, const std::string& text) {
  if (h.say) h.say(text);
}

std::string n(int64_t v) { return base::str_integer(v); }

std::string dihedral_line(const core::Globals& g, int64_t i) {
  return "D " + n(g.n1(i)) + " " + n(g.n2(i)) + " " + n(g.n3(i)) + " " + n(g.n4(i)) + "  F";
}

// The chain as a Z-matrix numbered along its bonds: a Cartesian deck is converted with those
// references for the dihedral atoms. Returns the first chain atom whose references are other
// ones (0: none); the caller then puts the molecule back.
int64_t chain_zmatrix(core::Globals& g, const PiRun& run, core::ZmatOptions zmat) {
  // A deck that is already a Z-matrix keeps its references and is only checked below. The options
  // are a by-value copy, so the caller's stay unchanged.
  if (g.Qxyz) {
    zmat.sequential = true;
    zmat.n1_text = n(run.first + 3);
    zmat.n2_text = n(run.last);
    g.XYZ_To_Internal(1, zmat);
    g.Qxyz = false;
    g.Qint = true;
  }
  for (int64_t i = run.first + 1; i <= run.last; ++i) {
    if (g.n3(i) != i - 1) return i;
    // The second and third chain atoms are checked for their bond reference alone, since they have
    // no full set of predecessors within the chain. For a chain starting at atom 5, the complete
    // check begins at atom 8, which must refer to 7, 6 and 5.
    if (i >= std::max<int64_t>(4, run.first + 3) && (g.n2(i) != i - 2 || g.n1(i) != i - 3))
      return i;
  }
  return 0;
}

std::string reference_refusal(int64_t atom) {
  return "Atom " + n(atom) + " of the pi system must take atoms " + n(atom - 1) + ", " +
         n(atom - 2) + " and " + n(atom - 3) +
         " as its bond, angle and dihedral references (as far as they exist), so that the chain "
         "is numbered along its bonds. The molecule was left as it was.";
}

// Adds the lines in order; says once how many found no room.
void add_lines(core::Globals& g, const std::vector<std::string>& lines, const PolyeneHooks& h) {
  int64_t dropped = 0;
  // A line already in the list counts as added, so only lines without room are reported.
  for (const std::string& line : lines) dropped += add_modredundant(g, line) ? 0 : 1;
  if (dropped > 0)
    say(h, "The ModRedundant list is full (500 entries): " + n(dropped) +
               (dropped == 1 ? " line was" : " lines were") + " not added.");
}

// Must run after the last change to the Z-matrix, because the Cartesian coordinates are derived
// from it here and the deck is then marked Cartesian.
PolyeneResult finish(core::Globals& g) {
  g.Qaddredundant = true;
  PolyeneResult r;
  r.conversion_message = core::internal_to_xyz(g).message;
  g.Qxyz = true;
  g.Qint = false;
  return r;
}

PolyeneResult refuse(const PolyeneHooks& h, const std::string& text) {
  say(h, text);
  PolyeneResult r;
  r.refused = true;
  return r;
}

}  // namespace

PiRun pi_run(const core::Globals& g) {
  PiRun r;
  const int64_t atoms = std::min(g.natoms, g.verivu_pi_atoms.ubound());
  for (int64_t i = 1; i <= atoms; ++i) {
    if (!g.verivu_pi_atoms(i)) continue;
    if (r.count == 0) r.first = i;
    r.last = i;
    ++r.count;
  }
  // Marks on atoms 3, 4 and 6 span four numbers but count three, so the run is broken. With no
  // marks at all it is not unbroken either.
  r.unbroken = r.count > 0 && r.last - r.first + 1 == r.count;
  return r;
}

// The first free entry is only remembered during the scan and filled after it, because an
// identical line may still stand further down.
bool add_modredundant(core::Globals& g, const std::string& line) {
  const int64_t last = std::min(kRedundantEntries, g.gaussian_redundants.ubound());
  int64_t free = 0;
  for (int64_t k = 1; k <= last; ++k) {
    const std::string& e = g.gaussian_redundants(k);
    if (e == line) return true;
    if (free == 0 && e.size() < 2) free = k;
  }
  if (free == 0) return false;
  g.gaussian_redundants(free) = line;
  return true;
}

double point_charge_dipole(const core::Globals& g) {
  double x = 0, y = 0, z = 0;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    x += g.atomcharge(i) * g.x(i);
    y += g.atomcharge(i) * g.y(i);
    z += g.atomcharge(i) * g.z(i);
  }
  // For a molecule with a net charge this value depends on where the origin lies; for a neutral
  // one it does not.
  return fields::kDebyePerEAngstrom * std::sqrt(x * x + y * y + z * z);
}

PolyeneResult bond_order_reversal(core::Globals& g, int64_t index, std::string_view n1_text,
                                  core::ZmatOptions zmat, const PolyeneHooks& hooks) {
  const double n1 = base::val(n1_text);
  const PiRun run = pi_run(g);
  if (!run.unbroken || run.first != 1)
    return refuse(hooks,
                  "Error: Your pi system must have consecutive and linear numbering starting at "
                  "atom 1.");
  if (index == 10 && run.count != 22)
    return refuse(hooks, "This routine is only parameterized for beta-carotene (npi=22)");
  // n1 = 1 gives 1.4 Angstroms and n1 = -20 gives -0.7, which is refused. Indices 1 and 10 are
  // exempt because they replace this length with their own.
  const double common = 1.3 + n1 / 10;
  if (index != 1 && index != 10 && !(common > 0))
    return refuse(hooks, "The bond length 1.3 + n1/10 Angstroms must be above 0: n1 = " +
                             base::str(n1) + " gives " + base::str(common) + ".");

  // The conversion happens before the references can be judged, so a full copy is needed to undo
  // it on refusal.
  const core::Globals before = g;
  if (const int64_t bad = chain_zmatrix(g, run, zmat); bad != 0) {
    g = before;
    return refuse(hooks, reference_refusal(bad));
  }
  // Cleared only after the last refusal, so a refused command keeps the user's list.
  jobs::release_mod_redundants(g);

  const int64_t L = run.last;
  // Indexed by atom number: lengths[i] is the bond between atoms i - 1 and i.
  std::vector<double> lengths(static_cast<size_t>(L + 1), common);
  if (index == 1) {
    double sum = 0;
    // A chain of L atoms has L - 1 bonds, hence the divisor below.
    for (int64_t i = 2; i <= L; ++i) sum += g.r43(i);
    std::fill(lengths.begin(), lengths.end(), sum / static_cast<double>(L - 1));
  }
  if (index == 10) {
    // Length k belongs to the bond ending at atom k + 1, so 1.3378 goes to bond 1-2 and 1.4786 to
    // bond 2-3.
    for (int64_t k = 1; k <= 21; ++k)
      lengths[static_cast<size_t>(k + 1)] = base::val(base::NthField(kCarotenoidLengths, ",", k));
    say(hooks,
        "The polyene C=C and C-C bond lengths will be set to the 21 lengths of the covalent "
        "carotenoid model (1.3378 to 1.4786 Angstroms)");
  } else {
    say(hooks, "All polyene C=C and C-C bond lengths will be set equal to " +
                   base::str(lengths[2]) + " Angstroms");
  }

  std::vector<std::string> lines;
  for (int64_t i = 2; i <= L; ++i) {
    g.r43(i) = lengths[static_cast<size_t>(i)];
    lines.push_back("B " + n(i - 1) + " " + n(i) + "  F");
  }
  for (int64_t i = 4; i <= L; ++i) {
    // Both 170 and -170 become 180, while 30 and exactly 90 become 0.
    g.t4321(i) = std::fabs(g.t4321(i)) > 90 ? 180.0 : 0.0;
    g.oppt4321(i) = 0;
    lines.push_back(dihedral_line(g, i));
  }
  add_lines(g, lines, hooks);
  return finish(g);
}

PolyeneResult corkscrew_polyene(core::Globals& g, core::MainWindowState& w, int64_t index,
                                std::string_view n1_text, std::string_view n2_text,
                                core::ZmatOptions zmat, const PolyeneHooks& hooks) {
  const double ts = base::val(n1_text), td = base::val(n2_text);
  const PiRun run = pi_run(g);
  if (run.count < 5) return refuse(hooks, "Error: Your pi system is too short to corkscrew");
  if (!run.unbroken)
    return refuse(hooks, "Error: Your pi system must have consecutive and linear numbering.");
  // This only warns; the command goes on with the angles as given.
  if (td > ts)
    say(hooks, "Warning: You have selected a larger dihedral distortion for double bonds (" +
                   base::str(td) + ") than singles (" + base::str(ts) + ").");
  const bool dipole = index == 3 || index == 4;
  if (dipole) {
    const std::string lead =
        "The verivu pi system will be corkscrewed using theta(singles)<=" + base::str(ts) +
        " and theta(double)<=" + base::str(td) +
        " to aschieve a maximum dipole moment.  This is possible ";
    if (!g.Qcharges)
      return refuse(hooks, lead +
                               "only if there is atom charge data, and we could find no such "
                               "data so this process has been terminated.");
    // The flag lives in the window state, so the notice is said once and later scans stay quiet.
    if (!w.Qwarning(7)) {
      w.Qwarning(7) = true;
      say(hooks, lead + "only if there is atom charge data.");
    }
  }

  const core::Globals before = g;
  if (const int64_t bad = chain_zmatrix(g, run, zmat); bad != 0) {
    g = before;
    return refuse(hooks, reference_refusal(bad));
  }
  // The other indices keep the existing list, and the new dihedral lines join it.
  if (index == 2 || index == 4) {
    jobs::release_mod_redundants(g);
  }

  const int64_t F = run.first, L = run.last;
  double sum = 0;
  for (int64_t i = F + 1; i <= L; ++i) sum += g.r43(i);
  // The chain F..L has L - F bonds; their mean is the dividing line between double and single
  // bonds.
  const double mean = sum / static_cast<double>(L - F);
  // Trans or cis is the chain's own, read once, before any twist.
  std::vector<bool> trans(static_cast<size_t>(L + 1), false);
  for (int64_t k = F + 3; k <= L; ++k) trans[static_cast<size_t>(k)] = std::fabs(g.t4321(k)) > 90;
  // Sets absolute angles from the stored trans flags instead of adding to the current ones, so
  // repeated calls during the scan do not accumulate.
  const auto twist = [&](double single, double dbl) {
    for (int64_t k = F + 3; k <= L; ++k) {
      // Dihedral k turns about the bond between atoms k - 2 and k - 1, whose length is r43(k - 1).
      // With a mean of 1.40, a 1.34 bond takes the double angle and a 1.46 bond the single one. A
      // single angle of 20 then becomes 200 on a trans dihedral and stays 20 on a cis one.
      const double t = mean > g.r43(k - 1) ? dbl : single;
      g.t4321(k) = trans[static_cast<size_t>(k)] ? t + 180 : t;
    }
  };

  if (!dipole) {
    twist(ts, td);
  } else {
    // If no pass gives a dipole above zero, both best angles stay 0 and the chain ends planar.
    double best = 0, t1best = 0, t2best = 0;
    const std::string& deg = g.degsym;
    for (int pass = 0; pass < 50; ++pass) {
      const double s = 1.0 - 0.02 * pass;
      const double t1 = ts * s, t2 = td * s;
      twist(t1, t2);
      (void)core::internal_to_xyz(g);
      const double d = point_charge_dipole(g);
      // Compared before best is raised, and strictly, so on a tie the earlier pass with the larger
      // scale wins.
      if (d > best) t1best = t1, t2best = t2;
      best = std::max(best, d);
      w.important_message(1) = "Dipole moment = " + base::str(d) + "D, t1 = " + base::str(t1) +
                               deg + ", t2 = " + base::str(t2);
      w.important_message(2) = "Best Dipole moment = " + base::str(best) +
                               "D, t1 = " + base::str(t1best) + deg + ", t2 = " + base::str(t2best);
      if (hooks.pass_drawn) hooks.pass_drawn();
    }
    w.important_message(1) = "Dipole moment = " + base::str(best) + "D, t1 = " + base::str(t1best) +
                             deg + ", t2 = " + base::str(t2best);
    // The last pass left the chain at the smallest scale, so the best pair is applied again before
    // finish rebuilds the coordinates.
    twist(t1best, t2best);
  }

  std::vector<std::string> lines;
  for (int64_t k = F + 3; k <= L; ++k) {
    g.oppt4321(k) = 0;
    lines.push_back(dihedral_line(g, k));
  }
  add_lines(g, lines, hooks);
  return finish(g);
}

}  // namespace vextal::edit
