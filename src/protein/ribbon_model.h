#pragma once
// The ribbon model of a protein: one C-alpha entry per residue (its class, residue number and
// carbonyl oxygen), then the atoms of the chromophore and of the listed residues with their
// display classes. Built from the residue labels; turned in place while the view is dragged.

#include <cstdint>
#include <string>

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::protein {

/// What the window gives the model builder.
struct RibbonInputs {
  /// The blue, red, black and orange residue lists (EditField1 to EditField4).
  std::string blue, red, black, orange;
  bool auto_helices = false;  ///< auto_set_alpha_helices is checked
  bool auto_strands = false;  ///< auto_set_beta_strands is checked
  double ribbon_width = 1.0;  ///< the window's width factor, for the anchoring of C-alpha atoms
};

/// Display classes of residue-atom entries.
inline constexpr int64_t kClassCalpha = 20;
inline constexpr int64_t kClassWater = 28;

/// Rebuilds the ribbon model from the atoms' labels and coordinates. The entry arrays grow to
/// what the model needs. The helix and strand tests run once the carbonyls are all read; a
/// listed residue's C-alpha atom is moved onto the start of its ribbon segment, computed with
/// the width profile of this model and the given factor. The lists match whole entries.
void select_ribbons(core::Globals& g, const RibbonInputs& in);

/// Torsion CA(a)-CA(b)-CA(c)-CA(d) in radians, 0 <= angle < 2 pi; 0 when an index is below 1
/// or beyond the arrays, or when the points are degenerate.
double dihed_ribbon(const core::Globals& g, int64_t a, int64_t b, int64_t c, int64_t d);
/// Torsion O(a)-CA(a)-CA(b)-O(b) in radians, 0 <= angle < 2 pi; 0 as above.
double dihed_carbonyls(const core::Globals& g, int64_t a, int64_t b);

/// Turns the model by ax, ay, az degrees about x, then y, then z (an angle of 0.001 or less is
/// skipped) and adds the angles to Txx, Tyy, Tzz.
void rotate_ribbons(core::Globals& g, double ax, double ay, double az);

}  // namespace vextal::protein
