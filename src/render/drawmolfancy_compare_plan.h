#pragma once
// The compare renderer's decisions that need no picture: the highlighted atoms, the two
// structures' colours, the bond lines of each atom, the shaded discs and the captions. The
// picture is four times the canvas size, so every length here is a pixel of that picture.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/array.h"
#include "base/color.h"
#include "core/cell_grid.h"
#include "render/captions.h"
#include "render/frame_plan.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::render {

/// The bond colours of one structure; selected stands for plain on a line of two atoms that
/// are neither oxygen nor nitrogen when one of them is selected.
struct StructureColors {
  base::Color oxygen, nitrogen, hydrogen, plain;
  base::Color selected = base::rgb(220, 80, 0);
};
/// Structure 1 is atoms 1..natoms_first_structure, structure 2 the rest.
int structure_of(const core::Globals& g, int64_t atom);
StructureColors structure_colors(int structure);

/// The atoms that get a disc, number and mode arrow this draw, 1..natoms: atoms trunc(n1) to
/// trunc(n2) (clipped to the molecule) while Qn1n2_gray_line is set, else those with an
/// optimisation flag of 1 while Qoptd_gray_line is set; with join_kept, joined with the flags
/// other commands keep in Qatom (read only).
base::Array<bool> compare_highlights(const core::Globals& g, const core::MainWindowState& w,
                                     double n1, double n2, bool join_kept = true);

struct CompareLine {
  int64_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  base::Color color;
  bool operator==(const CompareLine&) const = default;
};

/// The lines of one pair of one structure, a drawn first, d2 in square Angstrom (already below
/// the threshold), (xa, ya) and (xb, yb) the two atoms' picture positions. Two non-polar atoms
/// get one line in the plain colour below 1.9 Angstrom (1.4 with a hydrogen-like atom). A pair
/// with an oxygen or nitrogen is drawn in two halves, each in its own atom's colour (oxygen,
/// nitrogen, hydrogen or plain): the whole bond in a's colour, then midpoint to b in b's;
/// below 1.75 Angstrom, and below 1.2 when one atom is hydrogen-like ("H" or "D", any case).
/// With selected (either atom), the one line of a non-polar pair takes c.selected.
std::vector<CompareLine> compare_bond(double d2, std::string_view a, std::string_view b, int64_t xa,
                                      int64_t ya, int64_t xb, int64_t yb, const StructureColors& c,
                                      bool selected = false);
/// The same lines appended to out (a frame's pairs without an allocation each).
void compare_bond(double d2, std::string_view a, std::string_view b, int64_t xa, int64_t ya,
                  int64_t xb, int64_t yb, const StructureColors& c, bool selected,
                  std::vector<CompareLine>& out);

/// The bond lines of each place of a drawing order: to the atoms of the same structure at
/// later places closer than sqrt(rij2test), by ascending place. Found through cells, each pair
/// of sites measured once when the pairs are made, so a draw costs in proportion to the pairs;
/// partners at one spot that draw alike give their line once. Coordinates that are not finite
/// pair with nothing; a threshold of 0 or below gives none.
class ComparePairs {
 public:
  ComparePairs(const core::Globals& g, const base::Array<int64_t>& order, double rij2test);
  /// Valid until the next call.
  const std::vector<CompareLine>& lines(int64_t place);

 private:
  const core::Globals& m_g;
  const base::Array<int64_t>& m_order;
  double m_rij2test;
  core::CellGrid m_grid;  // by place
  // The later partners of place p are m_partners[m_later_start[p] .. m_later_start[p + 1]).
  std::vector<int64_t> m_later_start, m_partners;
  std::vector<CompareLine> m_lines;
};

/// One filled circle of a disc: the square it is inscribed in, and its colour.
struct DiscCircle {
  int64_t x = 0, y = 0, side = 0;
  base::Color color;
};
/// The disc base size: 120, or 60 with small atoms.
double disc_base(bool small_atoms);
/// The 21 circles of atom a's disc at (x, y), outermost first: the element colour (selected
/// twin when selected) brightened by 2 per channel and circle, capped at 255; the square's
/// side from the diameter + 8 down by 2 (heavy atoms base / 1.4, hydrogen-like 64 or 32).
std::vector<DiscCircle> compare_disc(const core::Globals& g, int64_t a, int64_t x, int64_t y,
                                     bool small_atoms);
/// The same circles in out, which is emptied first (a frame's discs without an allocation each).
void compare_disc(const core::Globals& g, int64_t a, int64_t x, int64_t y, bool small_atoms,
                  std::vector<DiscCircle>& out);

/// The number of atom a on its disc (40, 36 from atom 100 on; the baseline a sixth or an eighth
/// of the disc base below the atom), not drawn on a hydrogen-like atom.
using CompareNumber = FrameNumber;
CompareNumber compare_number(const core::Globals& g, int64_t a, bool small_atoms);

/// The two caption lines at (20, 80) and (20, 4H - 80), colour 60/0/0: the result texts at
/// size 40 while Qshowinternals is set, else the mode's captions at size 70 while
/// Qshowvibrations is set. Also stores the upper mode line's halves in s1 and s2.
struct CompareCaptions {
  int64_t size = 0;
  std::string top, bottom;
};
std::optional<CompareCaptions> compare_captions(const core::Globals& g, core::MainWindowState& w);
/// The same as a caption plan for a picture height pixels high (nothing set when none shows).
CaptionPlan compare_caption_plan(const core::Globals& g, core::MainWindowState& w,
                                 int64_t height);

}  // namespace vextal::render
