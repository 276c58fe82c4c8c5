#pragma once
// The fragment charge window's picture of its current fragment, as numbers: the drawing order,
// each atom's pixel on the canvas, the disc, pen and text sizes, and the bonds. Drawing it is
// fragment_picture.

#include <cstdint>
#include <vector>

#include "base/array.h"
#include "render/bonds.h"

namespace vextal::scf {
struct CurrentFragment;
}  // namespace vextal::scf

namespace vextal::render {

/// The bond cut-offs of the fragment picture, Angstrom.
inline constexpr BondCutoffs kFragmentBondCutoffs{1.9, 1.399, 1.4};

/// The fragment's bonded pairs and their lines, found once per load: turning the fragment keeps
/// its distances. Positions whose coordinates are not all finite pair with nothing.
struct FragmentBonds {
  struct Partner {
    int64_t other;  ///< position 1..nfatoms
    BondLines lines;
  };
  std::vector<std::vector<Partner>> of;  ///< by position (element 0 unused)
};
FragmentBonds fragment_bonds(const scf::CurrentFragment& c);

struct FragmentFrame {
  int64_t n = 0;
  base::Array<int64_t> order;   ///< element j: the position drawn j-th, farthest first
  std::vector<int64_t> px, py;  ///< pixel of each position (element 0 unused)
  std::vector<bool> drawn;      ///< false for a position whose coordinates are not all finite
  int64_t S = 0, SH = 0, W1 = 0, W2 = 0;  ///< heavy and hydrogen discs, the two bond pens
  double f = 0.5;                         ///< text scale
};

/// Fits the fragment to a canvas of width x height pixels: the extent padded by 0.5 below and
/// 1 above (and again 0.5 and 3 when under 10 A wide), the wider of the two ratios filling
/// the canvas, within `edge` pixels and scaled by xyscale, then shifted to the middle. The sizes
/// follow the span of the pixels across x, or across y when every atom stands in one column.
FragmentFrame fragment_frame(const scf::CurrentFragment& c, int64_t width, int64_t height,
                             int64_t edge, double xyscale);

}  // namespace vextal::render
