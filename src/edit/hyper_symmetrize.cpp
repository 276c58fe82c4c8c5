/*
 * Centres a Cartesian molecule and rounds its coordinates to a grid, after an optional turn. All
 * refusals come before the first change, and the snap comes last, since turning or centring
 * afterwards would move atoms off the grid.
 */
#include "edit/hyper_symmetrize.h"

#include <string>

#include "base/convert.h"
#include "core/geometry.h"
#include "core/globals.h"
#include "interact/selection_flags.h"

namespace vextal::edit {

core::CommandOutcome hyper_symmetrize(core::Globals& g, core::MainWindowState& w, int64_t index,
                                      std::string_view n1_text, std::string_view n2_text,
                                      std::string_view n3_text) {
  core::CommandOutcome out;
  auto refuse = [&](std::string_view why) {
    out.refused = true;
    out.message = std::string(why);
    return out;
  };
  if (!g.Qxyz) return refuse(kHyperNeedsCartesian);
  const double n1 = base::val(n1_text);
  // Written as a negation so that a NaN is refused too.
  if (!(n1 > 1)) return refuse(kHyperBadStep);
  const double s = n1 / 100;
  if (index == 1) {
    const int64_t n2 = interact::field_number(n2_text), n3 = interact::field_number(n3_text);
    // With 10 atoms, n2 = 1 and n3 = 4 give t = 5; n2 = 3 and n3 = 10 give t = 2.
    const int64_t t = n3 < g.natoms ? n3 + 1 : n2 - 1;
    if (n3 > g.natoms || n2 == n3 || !g.orient_refusal(n2, n3, t).empty())
      return refuse(kHyperBadAtoms);
    (void)g.orient(n2, n3, t, w);
  }
  core::centerofmass(g);
  for (int64_t i = 1; i <= g.natoms; ++i) {
    g.x[i] = core::mod_round(g.x[i], s);
    g.y[i] = core::mod_round(g.y[i], s);
    g.z[i] = core::mod_round(g.z[i], s);
  }
  out.push_undo = true;
  out.rewrite_deck = true;
  return out;
}

}  // namespace vextal::edit
