/*
 * Chooses an atom's palette picture from its element, selection and pi state, and computes the
 * square it fills.
 */
#include "render/palette_plan.h"

#include "base/numeric.h"
#include "base/text.h"
#include "core/globals.h"
#include "render/atom_style.h"

namespace vextal::render {

int64_t palette_tile(const core::Globals& g, int64_t i, bool halogens) {
  const std::string& s = g.atom[i];
  // Atoms beyond the end of the array count as unselected.
  const bool selected = i <= g.selected.ubound() && g.selected[i];
  const int64_t sel = selected ? 1 : 0;
  auto is = [&s](const char* symbol) { return base::equals_nocase(s, symbol); };
  // Starts as carbon; each later match overwrites the earlier choice, so the order of the tests
  // matters.
  int64_t t = 11 + sel;
  if (!is("C")) t = 3 + sel;
  if (hydrogen_like(s)) t = 9 + sel;
  if (is("O")) t = 1 + sel;
  if (is("N")) t = 7 + sel;
  if (is("S") || is("F") || (halogens && (is("Br") || is("Cl") || is("I")))) t = 5 + sel;
  const bool pi = i <= g.verivu_pi_atoms.ubound() && g.verivu_pi_atoms[i];
  if (pi && !selected) t = is("C") ? 3 : is("O") ? 2 : is("N") ? 8 : 10;
  return t;
}

TileRect tile_rect(int64_t x, int64_t y, int64_t s, bool small, double small_factor) {
  const int64_t h = s / 2;
  if (!small) return {x - h, y - h, s};
  // With x = 100, s = 31 and factor 0.5, h is 15 and the offset 7.5, giving left 92 and side 15.
  const double offset = static_cast<double>(h) * small_factor;
  return {base::itrunc(static_cast<double>(x) - offset),
          base::itrunc(static_cast<double>(y) - offset),
          base::itrunc(small_factor * static_cast<double>(s))};
}

}  // namespace vextal::render
