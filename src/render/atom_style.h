#pragma once
// The data side of the atom pass: which atoms are drawn, in which order, how large, in which
// colour, and the rings that shade each disc.

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/array.h"
#include "base/color.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::render {

/// Drawing flag of every atom 1..natoms: off for hidden atoms, "X" dummies (any case; "XX" is
/// drawn) and atoms with a coordinate that is not finite.
base::Array<bool> drawing_flags(const core::Globals& g, const core::MainWindowState& w);

/// The drawing order, farthest atom (smallest z) first: element n (1-based) is the atom drawn
/// n-th. It is the order of the renderer's exchange sort (for i, for j: exchange order(i) and
/// order(j) when z(order(j)) > z(order(i))), ties included, reached in n log n steps. A depth
/// that is not a number counts as 0.
base::Array<int64_t> drawing_order(const base::Array<double>& z, int64_t natoms);
/// The same order, found faster from the last order of the same atoms after a small turn (any
/// other last order is passed over).
base::Array<int64_t> drawing_order(const base::Array<double>& z, int64_t natoms,
                                   const base::Array<int64_t>& last);

/// Sizes and the shade step shared by every atom of a frame (pixels and colour steps).
struct AtomSizes {
  int64_t shade_step = 0;     ///< s
  int64_t heavy_disc = 0;     ///< D
  int64_t hydrogen_disc = 0;  ///< Dh = 0.7 D
  double ball_factor = 1;
  double label_scale = 0;  ///< L = scale_multiplier * ball_factor + 0.5
};
/// An atom size of 0 takes the shade step of size 1, so the step stays finite.
AtomSizes atom_sizes(int64_t atomsize, bool foggy, double foglevel, double scale_multiplier,
                     bool small_atoms);

/// Hydrogen or deuterium for colour, disc size and bond cut-offs ("H", "D", any case).
// One letter, either case: asked for every pair of every frame.
inline bool hydrogen_like(std::string_view symbol) {
  if (symbol.size() != 1) return false;
  const char c = symbol[0];
  return c == 'H' || c == 'h' || c == 'D' || c == 'd';
}

/// The colour element z is drawn in: the colour chosen for it in the colour chooser
/// (elemnt_color where elemnt_color_chosen), else its standard colour. Every renderer colours
/// its atoms through this rule.
base::Color element_color(const core::Globals& g, int64_t z);
/// The same for an atom's symbol (Globals::atomic_number: "D" is hydrogen, "X" no element).
base::Color element_color(const core::Globals& g, std::string_view symbol);
/// The standard colour of element z: carbon_color, H_color, nitrogen_color, oxygen_color,
/// sulfur_color, fluorine_color, else (0 and every other number) w_color.
base::Color standard_element_color(const core::Globals& g, int64_t z);
/// The colour of a selected atom of element z: carbon_selected ... w_selected.
base::Color selected_element_color(const core::Globals& g, int64_t z);

/// The colour of an atom by its symbol and selection (element_color, selected_element_color),
/// and whether it takes the hydrogen disc size.
struct ElementLook {
  base::Color color;
  bool hydrogen = false;
};
ElementLook element_look(const core::Globals& g, std::string_view symbol, bool selected);

/// The base colour and disc size of atom i by its element, selection and pi marking (pi
/// colours only with pi_colors). With halogens, "Cl", "Br" and "I" take the fluorine colours
/// as "F" does.
struct AtomLook {
  base::Color color;
  int64_t disc = 0;
};
AtomLook atom_look(const core::Globals& g, int64_t i, const AtomSizes& sizes, bool halogens = false,
                   bool pi_colors = true);

/// One ring of a shaded disc: a filled circle with top-left corner at (x - h + k, y - h + k)
/// and side d - 2k, for the atom centred at (x, y) with disc size d and h = d / 2.
struct Ring {
  int64_t k = 0;
  int64_t offset = 0;  ///< -h + k
  int64_t side = 0;    ///< d - 2k; nothing is drawn when it is 0 or less
};
/// Rings k = first, first + step, ... up to last (both ends included) of a disc of size d (held
/// at 0 or more). The ball-and-stick halo is rings(d, -min(d / 2, 8), d / 8, 4) and its body
/// rings(d, -2, d / 2, 2); a step of 0 or less gives no rings. With half_steps a ring shrinks
/// by k pixels, not 2k, and its corner moves in by half of that, rounded down (offset
/// -h + floor(k / 2), side d - k).
std::vector<Ring> rings(int64_t d, int64_t first, int64_t last, int64_t step,
                        bool half_steps = false);
/// The ball-and-stick halo (drawn before the atom's bonds) and body (after them).
inline std::vector<Ring> halo_rings(int64_t d) {
  d = d > 0 ? d : 0;
  return rings(d, -(d / 2 < 8 ? d / 2 : 8), d / 8, 4);
}
inline std::vector<Ring> body_rings(int64_t d) {
  d = d > 0 ? d : 0;
  return rings(d, -2, d / 2, 2);
}

/// The colour of ring k: each channel hilighter + c + k s, truncated and held within 0..255
/// (a channel below 0 is 0).
base::Color ring_color(base::Color base_color, double shade_step, int64_t k, int64_t hilighter);

}  // namespace vextal::render
