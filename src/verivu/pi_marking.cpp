/*
 * Decides which atoms form the pi system and writes the opening lines of an input deck for them.
 * mark_pi_system checks the request, replaces the marks in verivu_pi_atoms and uses
 * pi_system_parts to see whether they hang together. write_starting_lines reads those marks
 * afterwards, so it must run once they stand, which `proceed` reports. Both work on the shared
 * Globals, and atoms_of bounds their loops.
 */
#include "verivu/pi_marking.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/convert.h"
#include "base/text.h"
#include "core/cell_grid.h"
#include "core/geometry.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "verivu/ci_limits.h"

namespace vextal::verivu {

namespace {

// Wider than the 1.7 of the dihedral analysis: a pair 1.75 apart is one system here and no bond
// there.
constexpr double kJoined = 1.8;  // Angstrom; marked atoms nearer than this are one system

// Converting a double outside the int64_t range is undefined, so huge values and not-a-number
// become 0, which mark_pi_system refuses because it wants numbers above 0.
int64_t field_number(std::string_view text) {
  const double v = std::trunc(base::val(text));
  if (!(v > -1e18 && v < 1e18)) return 0;
  return static_cast<int64_t>(v);
}

int64_t atoms_of(const core::Globals& g) {
  return std::clamp<int64_t>(
      g.natoms, 0,
      std::min({g.selected.ubound(), g.verivu_pi_atoms.ubound(), g.atom.ubound(), g.x.ubound()}));
}

// "CI={kk,kk,ssss,ddddd}" for npi pi atoms: k = npi / 2 on each side for 4 to 14 atoms, else 8.
std::string ci_field(int64_t npi) {
  // Six atoms give k = 3 and limits from ci_limits; an odd count or 16 atoms gives
  // ",CI={08,08,0064,02080}".
  const bool listed = npi >= 4 && npi <= 14 && npi % 2 == 0;
  const int64_t k = listed ? npi / 2 : 8;
  const CiLimits l = listed ? ci_limits({k, 0, 0, 0, "", false}) : CiLimits{8, 8, 64, 2080};
  const std::string kk = base::format(static_cast<double>(k), "00");
  return ",CI={" + kk + "," + kk + "," + base::format(static_cast<double>(l.singles), "0000") +
         "," + base::format(static_cast<double>(l.doubles), "00000") + "}";
}

}  // namespace

// Flood fill: a marked atom not yet seen opens a part, and the stack spreads that part to all
// marked atoms within reach. No marks give 0.
int64_t pi_system_parts(const core::Globals& g) {
  const int64_t n = atoms_of(g);
  std::vector<core::GridPoint> points;
  for (int64_t i = 1; i <= n; ++i)
    if (g.verivu_pi_atoms[i]) points.push_back({i, g.x[i], g.y[i], g.z[i], 0});
  const core::CellGrid grid(points, kJoined);
  std::vector<char> seen(static_cast<size_t>(n) + 1, 0);
  int64_t parts = 0;
  for (const core::GridPoint& p : points) {
    if (seen[static_cast<size_t>(p.id)]) continue;
    ++parts;
    std::vector<int64_t> stack{p.id};
    seen[static_cast<size_t>(p.id)] = 1;
    while (!stack.empty()) {
      const int64_t a = stack.back();
      stack.pop_back();
      grid.around(g.x[a], g.y[a], g.z[a], [&](const core::CellGrid::Site& s) {
        for (int64_t b : grid.members(s)) {
          if (seen[static_cast<size_t>(b)] || !(core::distance(g, a, b) < kJoined)) continue;
          // Flagged when pushed, not when popped, so an atom reachable from several neighbours
          // enters the stack once.
          seen[static_cast<size_t>(b)] = 1;
          stack.push_back(b);
        }
      });
    }
  }
  return parts;
}

PiMarking mark_pi_system(core::Globals& g, int64_t index, std::string_view n1,
                         std::string_view n2) {
  PiMarking out;
  const int64_t n = atoms_of(g);
  if (index == 2) {
    for (int64_t i = 1; i <= n; ++i) {
      g.selected[i] = g.verivu_pi_atoms[i];
      g.verivu_pi_atoms[i] = false;
    }
    return out;
  }
  if (index == 1) {
    const int64_t a = field_number(n1), b = field_number(n2);
    // Checked before any array is written, so a refusal leaves marks and selection alone. b > a
    // demands at least two atoms; hydrogens inside the range are marked too.
    if (!(a > 0 && b > 0 && b > a && b <= n)) {
      out.message = kPiRangeRefusal;
      return out;
    }
    for (int64_t i = 1; i <= n; ++i) {
      g.verivu_pi_atoms[i] = i >= a && i <= b;
      g.selected[i] = false;
    }
  } else {
    int64_t chosen = 0;
    for (int64_t i = 1; i <= n; ++i)
      chosen += g.selected[i] && !base::equals_nocase(g.atom[i], "H");
    if (chosen < 2) {
      out.message = kSelectPiAtomsFirst;
      return out;
    }
    for (int64_t i = 1; i <= n; ++i) {
      // The mark has to be taken before the selection it is read from is cleared.
      g.verivu_pi_atoms[i] = g.selected[i] && !base::equals_nocase(g.atom[i], "H");
      g.selected[i] = false;
    }
  }
  for (int64_t i = 1; i <= n; ++i) out.npi += g.verivu_pi_atoms[i];
  // Only a warning: proceed is still set, so callers must test proceed and not the message.
  if (pi_system_parts(g) >= 2) out.message = kSeparatePiSystems;
  out.proceed = true;
  return out;
}

StartingLines write_starting_lines(core::Globals& g, const core::MainWindowState& w) {
  StartingLines out;
  const int64_t n = atoms_of(g);
  std::string list;
  int64_t npi = 0;
  for (int64_t m = 1; m <= n; ++m) {
    if (!g.verivu_pi_atoms[m]) continue;
    list += (npi++ ? "," : "") + base::str_integer(m);
  }
  g.verivu_pilist = "pi={" + list + "}";

  double guess = 0;
  if (g.Qcharges) {
    for (int64_t i = 1; i <= std::min(n, g.atomcharge.ubound()); ++i) guess += g.atomcharge[i];
    guess = std::round(guess);
  } else {
    g.loadelements();
    g.assign_vanderwalls();
    int64_t electrons = 0;
    for (int64_t i = 1; i <= std::min(n, g.atom_core.ubound()); ++i) electrons += g.atom_core[i];
    // An even count keeps the charge 0. An odd one takes the first flag that is set, so imine wins
    // over carboxylate.
    if (electrons % 2 != 0) {
      const std::string verify =
          "You should verify this assumption, and correct if necessary on first line of input "
          "file";
      if (w.qimine) {
        guess = 1;
        out.message =
            "This is a charged system, and based on the imine linkage we assume a "
            "charge = +1." +
            verify;
      } else if (w.Qcarboxylate) {
        guess = -1;
        out.message =
            "This is a charged system, and based on the carboxylate group we assume a "
            "charge of -1." +
            verify;
      } else if (w.Qammonium) {
        guess = 1;
      } else if (w.Qperchlorate) {
        guess = -1;
        out.message =
            "This is a charged system, and based on the perchlorate group we assume a "
            "charge of -1." +
            verify;
      } else {
        guess = 9;
        out.message = kChargeUnknown;
      }
    }
  }

  const std::string trimmed = base::Trim(g.thirdline);
  // Has to come before secondline is overwritten below, or the old text would be lost.
  if (base::Len_chars(trimmed) < 10) g.thirdline = trimmed + " " + g.secondline;

  const std::string head = "verivu={ pm3,1.400,1.400,2,3,2.000,1.000,0.000}" + ci_field(npi);
  if (guess < 9 && std::isfinite(guess)) {
    const auto q = static_cast<int64_t>(guess);
    out.charge = q;
    if (q >= -1 && q <= 1) out.charge_row = q + 4;
    g.firstline = head + " CHARGE=" + base::format(static_cast<double>(q), "+0") + " PRECISE";
  } else {
    g.firstline = head + " CHARGE=?? PRECISE";
  }
  g.secondline = "n={000,000}," + g.verivu_pilist;
  return out;
}

}  // namespace vextal::verivu
