/*
 * Loads atom charges from the store Qatom_psdci, which holds a row for each atom and a column for
 * each state. Each entry point parses its state numbers, sums the columns to judge the data, fills
 * the outcome's texts and only then writes atomcharge, so a refused request changes nothing in the
 * molecule.
 */
#include "verivu/state_charges.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "base/convert.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::verivu {

namespace {

// The field's leading number cut toward zero; nullopt for anything outside 0..9.
std::optional<int64_t> state_number(std::string_view field) {
  // "3.7" gives state 3; a value that is not a number fails the range test as well.
  const double v = std::trunc(base::val(field));
  if (!(v >= 0 && v <= 9)) return std::nullopt;
  return static_cast<int64_t>(v);
}

// The rows of the store that hold atoms of the molecule.
int64_t atoms_in_store(const core::Globals& g, const core::MainWindowState& w) {
  return std::min({g.natoms, w.Qatom_psdci.ubound(1), g.atomcharge.ubound()});
}

struct Sums {
  double total = 0, absolute = 0;
  // True only when some charge is negative: +0.2 and -0.3 give 0.5 > -0.1. A column of zeros gives
  // 0 > 0 and counts as no data.
  bool valid() const { return absolute > total; }
};

Sums sums(const core::Globals& g, const core::MainWindowState& w, int64_t state) {
  Sums s;
  for (int64_t i = 1; i <= atoms_in_store(g, w); ++i) {
    s.total += w.Qatom_psdci(i, state);
    s.absolute += std::abs(w.Qatom_psdci(i, state));
  }
  return s;
}

}  // namespace

StateChargeOutcome verivu_Q_n1(core::Globals& g, const core::MainWindowState& w,
                               std::string_view n1) {
  StateChargeOutcome out;
  const std::optional<int64_t> k = state_number(n1);
  if (!k) {
    out.message = kStateNumberRange;
    return out;
  }
  // Without atoms the sums stay 0 and the message reports Q1 as 0.
  const Sums s = g.natoms >= 1 ? sums(g, w, *k) : Sums{};
  if (g.natoms < 1 || !s.valid()) {
    out.message = "Data is not considered valid:  Q1=" + base::str(s.total);
    return out;
  }
  const std::string n = base::str_integer(*k);
  out.loaded = true;
  out.label = "Q[S" + n + "]";
  out.total = base::format(s.total, "+0.00000");
  out.message = "The atom charges will be updated for state " + n;
  out.canvas_message = *k != 0 ? "Charge distribution for verivu excited state S" + n
                               : "Charge distribution for verivu ground state (S0)";
  for (int64_t i = 1; i <= atoms_in_store(g, w); ++i) g.atomcharge[i] = w.Qatom_psdci(i, *k);
  return out;
}

StateChargeOutcome verivu_Q_n2_minus_n1(core::Globals& g, const core::MainWindowState& w,
                                        std::string_view n1, std::string_view n2) {
  StateChargeOutcome out;
  const double a = std::trunc(base::val(n1)), b = std::trunc(base::val(n2));
  // Compared before the range check, so 12 and 12 are told to differ, not that they are out of
  // range; 2 and 2.5 both cut to 2 and count as equal.
  if (a == b) {
    out.message = kStatesMustDiffer;
    return out;
  }
  const std::optional<int64_t> k1 = state_number(n1), k2 = state_number(n2);
  if (!k1 || !k2) {
    out.message = kStateNumberRange;
    return out;
  }
  const Sums s1 = g.natoms >= 1 ? sums(g, w, *k1) : Sums{};
  const Sums s2 = g.natoms >= 1 ? sums(g, w, *k2) : Sums{};
  if (g.natoms < 1 || !s1.valid() || !s2.valid()) {
    out.message =
        "Data is not considered valid:  Q1=" + base::str(s1.total) + ", Q2=" + base::str(s2.total);
    return out;
  }
  const std::string m = base::str_integer(*k1), n = base::str_integer(*k2);
  out.loaded = true;
  out.message = "The atom charges will be updated to equal Q[S" + n + "] minus Q[S" + m + "]";
  out.label = "del Q:";
  // n2 minus n1, the same direction as for the single atoms below: a total of 1 for n2 and 0 for
  // n1 gives +1.
  out.total = base::format(s2.total - s1.total, "+0.00000");
  out.canvas_message = "Charge difference contours for Q[S" + n + "] minus Q[S" + m + "]";
  for (int64_t i = 1; i <= atoms_in_store(g, w); ++i)
    g.atomcharge[i] = w.Qatom_psdci(i, *k2) - w.Qatom_psdci(i, *k1);
  return out;
}

}  // namespace vextal::verivu
