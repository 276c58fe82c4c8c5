#pragma once
// Whether the molecule now is the one of an earlier frame turned and moved as a rigid body:
// a turn keeps every distance, so what a frame found about which atoms lie close to each
// other holds after it, within the tolerance the check allows.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::render {

class RigidReference {
 public:
  /// Keeps atoms 1..natoms' coordinates (as far as the arrays reach).
  void take(const core::Globals& g);
  /// True when natoms is the same and one rotation (no mirror) and shift takes every kept atom
  /// to within tolerance (Angstrom) of where it is now, an atom whose coordinates were not all
  /// finite staying so. False before take, and for fewer than three atoms that span a plane.
  bool moved_rigidly(const core::Globals& g, double tolerance) const;

 private:
  int64_t m_natoms = -1;
  std::vector<double> m_xyz;  // atom i at 3 (i - 1)
  // Three atoms spanning the molecule, 0 when there are none; the frame they give.
  int64_t m_anchor[3] = {0, 0, 0};
  double m_frame[3][3] = {};
};

/// Atoms 1..natoms as far as the coordinate and symbol arrays reach.
int64_t atoms_with_symbols(const core::Globals& g);

/// Whether the sites a search made (atoms at one position and of one kind: site k holds
/// atoms[start[k] .. start[k + 1]), kind[k]) are the sites a search makes now, after a rigid
/// motion: each site still at one finite spot, and no two of one kind among the candidate pairs
/// (the only sites near enough) come to the same spot. Compared bit for bit.
bool sites_hold(const core::Globals& g, std::span<const int32_t> start,
                std::span<const int64_t> atoms, std::span<const uint8_t> kind,
                std::span<const std::pair<int32_t, int32_t>> candidates);

}  // namespace vextal::render
