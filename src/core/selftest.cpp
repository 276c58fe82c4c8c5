/*
 * Checks the coordinate conversion by round trips: draw nine atoms, save their coordinates,
 * convert them to internal coordinates, overwrite x, y and z with noise, rebuild them through a
 * hook and compare. All trials share one copy of the globals, which is also handed out as the
 * failing molecule. The loop ends on a cancel, on a failed draw, at the first trial above the
 * tolerance or at max_trials. The hooks supply random numbers, cancelling and display; the
 * rebuilding hook is the one that must be given.
 */
#include "core/selftest.h"

#include <algorithm>
#include <cmath>

#include "base/convert.h"
#include "base/platform.h"
#include "core/geometry_zmatrix.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::core {

namespace {

constexpr int64_t kAtoms = 9;
// A trial just at this limit has an RMS deviation of sqrt(1e-11 / 9), about 1.05e-6 Angstrom per
// atom.
constexpr double kTolerance = 1e-11;  // summed squared deviation of one trial, square Angstrom
constexpr double kMaxAngle = 2.792526803190927;  // 160 degrees
// A random source that never gives an acceptable molecule must not hang the program.
constexpr int kMaxDraws = 100000;

// Draws a molecule in the frame the Z-matrix conversion rebuilds: atom 1 at the origin, atom 2
// on +X, atom 3 in the XY plane at y >= 0; no two atoms closer than 1 Angstrom and no angle at
// atom 2 or 3 above 160 degrees.
bool draw_molecule(Globals& t, const std::function<double()>& random01) {
  for (int attempt = 0; attempt < kMaxDraws; ++attempt) {
    for (int64_t m = 1; m <= kAtoms; ++m) {
      // Atoms 1 to 3 are drawn from [0, 10), so atom 2 gets x >= 0 and atom 3 gets y >= 0 as the
      // frame demands; the others spread over [-5, 15).
      const double scale = m <= 3 ? 10 : 20, shift = m <= 3 ? 0 : -5;
      t.x[m] = random01() * scale + shift;
      t.y[m] = random01() * scale + shift;
      t.z[m] = random01() * scale + shift;
    }
    t.x[1] = t.y[1] = t.z[1] = 0;
    t.y[2] = t.z[2] = 0;
    t.z[3] = 0;
    double closest = 1000;
    for (int64_t i = 1; i <= kAtoms; ++i)
      for (int64_t j = i + 1; j <= kAtoms; ++j) {
        const double dx = t.x[i] - t.x[j], dy = t.y[i] - t.y[j], dz = t.z[i] - t.z[j];
        // The value kept is a squared distance, so the later test against 1 means 1 Angstrom
        // without taking a root.
        closest = std::min(closest, dx * dx + dy * dy + dz * dz);
      }
    // With atoms 1, 2 and 3 nearly in line, dihedral angles that refer to them are ill-defined, so
    // such a draw is thrown away.
    if (t.bangle(1, 2, 3) > kMaxAngle || t.bangle(1, 3, 2) > kMaxAngle) continue;
    if (closest >= 1) return true;
  }
  return false;
}

std::string ratio(double rebuilt, double saved) { return base::str(rebuilt / saved); }

}  // namespace

SelfTestResult run_coordinate_test(const Globals& g, MainWindowState& w, const ZmatOptions& options,
                                   const SelfTestHooks& hooks) {
  SelfTestResult result;
  const auto cancel = hooks.cancel ? hooks.cancel : [] {
    base::Platform& p = base::platform();
    p.yield_point();
    return p.mouse_down() || p.esc_pressed();
  };
  const auto random01 =
      hooks.random01 ? hooks.random01 : [] { return base::platform().random01(); };
  // Only the default cancel reads Esc, so only then is an earlier key press cleared, which could
  // otherwise end the run at its first poll.
  if (!hooks.cancel) base::platform().clear_escape();

  w.Qshowinternals = false;
  w.Qshowonthefly = false;
  w.Qtest_coords = true;
  // The destructor turns the test mode off on every way out, the early return below and exceptions
  // included.
  struct TestModeOff {
    MainWindowState& w;
    ~TestModeOff() { w.Qtest_coords = false; }
  } test_mode_off{w};

  if (!hooks.internal_to_xyz) {
    result.failure_message = "The internal-to-Cartesian conversion is not available.";
    return result;
  }

  // The copy is held by a shared_ptr because the result may keep it as failing_molecule after this
  // function has returned.
  auto t = std::make_shared<Globals>(g);
  // A record sized for fewer than nine atoms is enlarged before any slot is written; the arrays
  // are sized from maxatoms, so that is set first.
  if (t->maxatoms < kAtoms) {
    t->maxatoms = kMaxAtoms;
    t->size_to_capacity();
  }
  const std::string eol = t->rtrn.empty() ? std::string("\n") : t->rtrn;
  static const char* const kSymbols[kAtoms] = {"F", "C", "N", "O", "B", "S", "C", "N", "O"};
  t->natoms = kAtoms;
  t->natoms_total = 0;
  // Zeroed once, not per trial, so the count adds up over the whole run.
  t->nbadinternals = 0;
  for (int64_t m = 1; m <= kAtoms; ++m) {
    t->oppx[m] = t->oppy[m] = t->oppz[m] = 0;
    t->atom[m] = kSymbols[m - 1];
  }

  double total = 0;
  // Slot 0 stays unused, so atoms keep their numbers 1 to 9 here too.
  double sx[kAtoms + 1], sy[kAtoms + 1], sz[kAtoms + 1];
  for (int64_t j = 1; j <= hooks.max_trials; ++j) {
    t->coord_test_comment.clear();
    if (cancel()) {
      result.cancelled = true;
      break;
    }
    if (!draw_molecule(*t, random01)) {
      result.failure_message = "No test molecule could be drawn from the random numbers.";
      break;
    }
    const int64_t bads = t->nbadinternals;
    if (j % 20 == 0 && hooks.show_molecule) {
      t->firstline = " ";
      t->secondline = "Trial number = " + base::str(j);
      t->thirdline = " ---------------------------  ";
      hooks.show_molecule(*t, j);
    }
    for (int64_t m = 1; m <= kAtoms; ++m) {
      sx[m] = t->x[m];
      sy[m] = t->y[m];
      sz[m] = t->z[m];
    }
    t->XYZ_To_Internal(1, options);
    // Noise replaces the coordinates so that a rebuild which leaves an atom untouched cannot pass
    // as a success.
    for (int64_t m = 1; m <= kAtoms; ++m) {
      t->x[m] = random01() * 10 - 5;
      t->y[m] = random01() * 10 - 5;
      t->z[m] = random01() * 10 - 5;
    }
    hooks.internal_to_xyz(*t);
    t->Qint = false;
    t->Qxyz = true;

    double e = 0;
    int64_t first_problem = 0;
    for (int64_t m = 1; m <= kAtoms; ++m) {
      const double dx = t->x[m] - sx[m], dy = t->y[m] - sy[m], dz = t->z[m] - sz[m];
      e += dx * dx + dy * dy + dz * dz;
      // The running sum is tested, not the atom's own share: with 6e-12 from atom 4 and 6e-12 from
      // atom 5, atom 5 is named.
      if (first_problem == 0 && e > kTolerance) first_problem = m;
    }
    total += e;
    result.trials = j;
    // The fields say RMS, so they show the root of the mean squared deviation per atom.
    if (hooks.progress)
      hooks.progress(
          {j, bads, base::format(std::sqrt(total / (static_cast<double>(j) * kAtoms)), "0.000e")});

    // Written as a negation so that a NaN, which fails every comparison, counts as a failed trial.
    if (!(e <= kTolerance)) {
      result.failed = true;
      result.failed_trial = j;
      result.deviation = std::sqrt(e / kAtoms);
      result.first_problem_atom = first_problem;
      // Coordinates the frame fixes at 0 are written as a plain 1, since their ratio would divide
      // by zero.
      std::string table = "1    1 , 1 , 1" + eol;
      table += "2    " + ratio(t->x[2], sx[2]) + " ,  1 , 1   " + eol;
      table += "3    " + ratio(t->x[3], sx[3]) + " , " + ratio(t->y[3], sy[3]) + " , 1" + eol;
      for (int64_t m = 4; m <= kAtoms; ++m)
        table += base::str(m) + "    " + ratio(t->x[m], sx[m]) + " , " + ratio(t->y[m], sy[m]) +
                 " , " + ratio(t->z[m], sz[m]) + eol;
      result.ratio_table = std::move(table);
      result.failure_message = " RMS deviation of trial " + base::str(j) + " was " +
                               base::str(result.deviation) + " --errors shown in window. ";
      // The drawn coordinates go back only now, because the ratio table above needed the rebuilt
      // ones.
      for (int64_t m = 1; m <= kAtoms; ++m) {
        t->x[m] = sx[m];
        t->y[m] = sy[m];
        t->z[m] = sz[m];
      }
      t->firstline =
          "Trial number = " + base::str(j) + " with RMS deviation = " + base::str(result.deviation);
      t->secondline = "First problem noted in atom " + base::str(first_problem);
      t->thirdline = t->coord_test_comment;
      result.failing_molecule = t;
      break;
    }
  }
  return result;
}

}  // namespace vextal::core
