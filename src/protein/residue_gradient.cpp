/*
 * Carries a residue hit search into the main window's state. A pass resets the summary, runs the
 * search, then copies the shifts of the hits into the shared mode arrays, where slots from 1 hold
 * single atoms and slot 0 the whole shift.
 */
#include "protein/residue_gradient.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "fields/dipole_moment.h"

namespace vextal::protein {

base::Color box_colour(BoxMark m) {
  switch (m) {
    case BoxMark::Yellow:
      return base::rgb(255, 255, 0);
    case BoxMark::Unmoved:
      return base::rgb(50, 255, 50);
    case BoxMark::MovedHydrogen:
      return base::rgb(255, 100, 100);
    case BoxMark::MovedHeavy:
      return base::rgb(255, 50, 150);
    case BoxMark::White:
      break;
  }
  return base::rgb(255, 255, 255);
}

void start_hits_pass(core::Globals& g) {
  g.Qpdb_gradient_show = false;
  g.xmode[0] = g.ymode[0] = g.zmode[0] = 0;
}

GradientOutcome apply_gradient_pass(core::Globals& g, core::MainWindowState& w,
                                    const ResidueHits& hits) {
  GradientOutcome out;
  if (!hits.gradient) return out;
  // The smallest of the three bounds, so that one index is valid in all three arrays.
  const int64_t room = std::min({g.xmode.ubound(), g.ymode.ubound(), g.zmode.ubound()});
  const int64_t n = hits.counted();
  for (int64_t k = 1; k <= std::min(n, room); ++k) {
    const ResidueHit& h = hits.atoms[static_cast<size_t>(k - 1)];
    g.xmode[k] = h.dx;
    g.ymode[k] = h.dy;
    g.zmode[k] = h.dz;
  }
  // These squared sums stay in element 0 when no atom moved beyond the threshold; otherwise the
  // signed roots below replace them.
  g.xmode[0] = hits.square_x;
  g.ymode[0] = hits.square_y;
  g.zmode[0] = hits.square_z;
  if (hits.unpaired > 0)
    out.messages.push_back(std::to_string(hits.unpaired) +
                           " counted atoms have no atom of the same residue and name in the "
                           "gradient file; their shifts are left at zero.");
  if (n > room)
    out.messages.push_back("Only the first " + std::to_string(room) +
                           " counted atoms get mode vectors.");
  if (hits.moved < 1) return out;

  out.summary = true;
  w.Qshowvibrations = true;
  g.Qpdb_gradient_show = true;
  // Gives the root the direction of the net shift: x shifts of 0.3 and -0.4 have squares summing
  // to 0.25 and a plain sum of -0.1, hence -0.5.
  const auto root = [](double squares, double sum) {
    const double r = std::sqrt(squares);
    return sum < 0 ? -r : r;
  };
  g.xmode[0] = root(hits.square_x, hits.sum_x);
  g.ymode[0] = root(hits.square_y, hits.sum_y);
  g.zmode[0] = root(hits.square_z, hits.sum_z);
  out.length =
      std::sqrt(g.xmode[0] * g.xmode[0] + g.ymode[0] * g.ymode[0] + g.zmode[0] * g.zmode[0]);
  fields::show_gradient_norm(w, out.length, out.edits);
  return out;
}

HitsPass run_hits_pass(core::Globals& g, core::MainWindowState& w,
                       std::span<const std::string> lines, std::span<const std::string> box_texts,
                       const std::string* gradient_text, const HitsProgress& progress) {
  // The search yields and reports progress while it runs, so the old summary is cleared first and
  // cannot be taken for the current one meanwhile.
  start_hits_pass(g);
  HitsPass p;
  p.hits = residue_hits(lines, box_texts, gradient_text, progress);
  p.gradient = apply_gradient_pass(g, w, p.hits);
  return p;
}

}  // namespace vextal::protein
