/*
 * Runs the SCF engine on the copy of one fragment and brings the results back. run_fragment_scf
 * first checks the copy and its electron count, then sets charge, multiplicity and engine switches
 * for the duration of the run under a Saved guard, and afterwards sorts the outcome. Charges go
 * into the copy and the molecule only after convergence. valence_electrons makes the same electron
 * count from the molecule's labels instead of the copy's.
 */
#include "scf/fragment_run.h"

#include <cmath>
#include <functional>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "scf/fragment_set.h"
#include "scf/rivuv.h"

namespace vextal::scf {

namespace {

std::string named(int64_t ifragment, const Fragment& f) {
  return "Fragment " + std::to_string(ifragment) + " (" + f.Rfrag + ")";
}

// What the run changes of the engine and the window for its own sake, put back afterwards.
struct Saved {
  rivuv& e;
  core::MainWindowState& w;
  int64_t charge, multiplicity;
  bool indo, print, soft;
  std::function<void(core::Globals&, core::MainWindowState&)> hook;
  std::function<bool(rivuv::Integer)> iteration;
  Saved(rivuv& engine, core::MainWindowState& window)
      : e(engine),
        w(window),
        charge(window.molecule_charge),
        multiplicity(window.molecule_multiplicity),
        indo(engine.Qafaos_indo),
        print(engine.Qafaos_print),
        soft(engine.Q_soft_fluorine),
        hook(std::move(engine.assign_charge_and_multiplicity)),
        iteration(std::move(engine.iteration_hook)) {
    // A moved-from std::function is in an unspecified state, so both are emptied explicitly; the
    // earlier hooks then cannot act during this run.
    e.assign_charge_and_multiplicity = nullptr;
    e.iteration_hook = nullptr;
  }
  // Being a destructor, this also restores everything when the run throws.
  ~Saved() {
    w.molecule_charge = charge;
    w.molecule_multiplicity = multiplicity;
    e.Qafaos_indo = indo;
    e.Qafaos_print = print;
    e.Q_soft_fluorine = soft;
    e.assign_charge_and_multiplicity = std::move(hook);
    e.iteration_hook = std::move(iteration);
  }
  // A second copy would restore the same state twice.
  Saved(const Saved&) = delete;
  Saved& operator=(const Saved&) = delete;
};

}  // namespace

std::optional<int64_t> valence_electrons(rivuv& e, const core::Globals& g, const Fragment& f) {
  e.ensure_tables();
  // A negative charge adds electrons: O and H with core charges 6 and 1 at charge -1 give 8.
  int64_t electrons = -f.Qfragment;
  for (int64_t a : f.atoms) {
    // An atom number outside the array is treated like an unknown element and ends the count.
    const int64_t z = a >= 1 && a <= g.atom.ubound() ? e.element_number(g.atom[a]) : 0;
    if (z == 0) return std::nullopt;
    electrons += static_cast<int64_t>(std::lround(e.cz[z] + 0.01));
  }
  return electrons;
}

FragmentRunResult run_fragment_scf(rivuv& e, CurrentFragment& c, const Fragment& f,
                                   int64_t ifragment, const FragmentRunOptions& o, core::Globals& g,
                                   core::MainWindowState& w) {
  FragmentRunResult r;
  const int64_t n = c.nfatoms;
  // The sizes must agree because the results are later written back by position, copy atom i to
  // molecule atom f.atoms[i - 1].
  if (n < 1 || f.atoms.size() != static_cast<size_t>(n)) {
    r.refusal = "No fragment is loaded: press Analyze Fragments first.";
    return r;
  }
  if (n > kMaxFragmentRunAtoms) {
    r.refusal = "Fragment " + std::to_string(ifragment) + " has " + std::to_string(n) +
                " atoms: the in-program SCF takes fragments of up to " +
                std::to_string(kMaxFragmentRunAtoms) + " atoms.";
    return r;
  }
  e.ensure_tables();
  bool known = true;
  r.indo = o.use_indo;
  r.electrons = -f.Qfragment;
  for (int64_t i = 1; i <= n; ++i) {
    const int64_t z = e.element_number(c.atomf[i]);
    known = known && z != 0;
    // A single element from neon upward, or an unknown one, takes INDO away from the whole run.
    if (z >= 10 || z == 0) r.indo = false;
    if (z != 0) r.electrons += static_cast<int64_t>(std::lround(e.cz[z] + 0.01));
  }
  // A closed-shell run of an odd count would fill the wrong state without a word.
  if (known && r.electrons % 2 != 0) {
    r.refusal = named(ifragment, f) + " has " + std::to_string(r.electrons) +
                " valence electrons at charge " + std::to_string(f.Qfragment) +
                ": set its charge with Update Charge.";
    return r;
  }
  {
    // The block ends before the outcome is read. The result fields used below are not among those
    // the guard restores.
    Saved saved(e, w);
    w.molecule_charge = f.Qfragment;
    w.molecule_multiplicity = 1;
    e.Qafaos_indo = r.indo;
    e.Qafaos_print = false;
    e.Q_soft_fluorine = o.soft_fluorines;
    e.iteration_hook = o.iteration_hook;
    // Cleared first, or a stop left over from an earlier run would be taken for one of this run.
    e.scf_stopped = false;
    e.run_cnindo_full(c.atomf, c.xf, c.yf, c.zf, n, o.itmax, g, w);
  }
  // Tested before the status, so a stopped run reports neither a refusal nor any result values.
  if (e.scf_stopped) {
    r.stopped = true;
    return r;
  }
  switch (e.status.outcome) {
    case ScfOutcome::refused:
    case ScfOutcome::not_finite:
      r.refusal = named(ifragment, f) + ": " + e.status.reason;
      return r;
    case ScfOutcome::not_converged:
      // The heat of formation is passed on even though converged stays false; dipole and energy
      // remain 0.
      r.hof = e.rivuv_hof;
      return r;
    case ScfOutcome::ok:
      break;
  }
  r.converged = true;
  r.hof = e.rivuv_hof;
  r.dipole = e.rivuv_dipolement;
  r.energy = e.rivuv_etot_hartrees;
  for (int64_t i = 1; i <= n; ++i) {
    c.atomfcharge[i] = e.rivuv_atom_charge[i];
    g.atomcharge[f.atoms[static_cast<size_t>(i - 1)]] = c.atomfcharge[i];
    ++r.written;
  }
  return r;
}

}  // namespace vextal::scf
