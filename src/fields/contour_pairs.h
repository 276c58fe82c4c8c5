#pragma once
// The field of the strongest atom-pair repulsions and attractions (Globals::atreps): every pair
// shown puts three sources of its energy on the picture, at its middle and at both atoms, and
// the field is their sum over squared distances. Repulsions make it positive, attractions and
// hydrogen bonds negative.

#include <cstdint>
#include <vector>

#include "fields/contour_grid.h"

namespace vextal::core {
struct Globals;
}

namespace vextal::fields {

/// Which rows of the pair list are shown (items 1, 2 and 10 of the pair display options).
struct PairChoice {
  bool repulsions = false;      ///< rows of positive energy
  bool attractions = false;     ///< rows of negative energy
  bool hydrogen_bonds = false;  ///< "Show Hydrogen Bonds Only": rows of negative energy too
};

/// One source point: its weight (the pair energy in J/mol, truncated toward zero) and position
/// in the picture's pixels.
struct PairSource {
  int64_t weight = 0;
  int64_t x = 0, y = 0;
  bool operator==(const PairSource&) const = default;
};

/// The pair energy of a stored row (1e-5 kcal/mol) in J/mol.
double pair_energy_joules(int64_t stored);

/// The sources of rows 1..natreps in list order, three per row shown: the middle (the pair's
/// pixel sums halved and truncated), then its first atom, then its second, all at igx/igy. A
/// row whose energy is 0, or whose atoms are not both in 1..natoms, gives none.
std::vector<PairSource> pair_sources(const core::Globals& g, const PairChoice& c);

/// The field at picture point (x, y): the sum in list order of weight / (offset + r^2), r the
/// distance in pixels. offset is 20 epsilon on the canvas, 80 epsilon on the picture four times
/// its size.
double pair_field_at(const std::vector<PairSource>& sources, double offset, double x, double y);

/// pair_field_at at every point of shape; false when gate stopped it.
bool evaluate_pair_grid(const std::vector<PairSource>& sources, double offset,
                        const GridShape& shape, ContourGrid& out, const ColumnGate& gate = {});

}  // namespace vextal::fields
