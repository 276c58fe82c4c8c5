#pragma once
// The plans of a ribbon frame, free of any picture: the view of the ribbon model, the depth
// order, the projection of the residue atoms, the quads of a segment with their colours, the
// residue-atom partners, the C-alpha trace and the drag-time lines, and the status text.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/array.h"
#include "base/color.h"
#include "render/projection.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::render {

/// The view of one ribbon frame on a picture of scale times the canvas size.
struct RibbonView {
  Projection p;  ///< no centring shift: the box hangs from the left and bottom edges
  double zmin = 10000, zmax = -10000;
  int64_t scale = 1;
};

/// Extents of entries 1..nribbon_atoms (coordinates that are not numbers left out), then
/// adjust_size and the aspect fit into width x height (picture pixels; edge unscaled).
RibbonView ribbon_view(const core::Globals& g, core::MainWindowState& w, int64_t width,
                       int64_t height, int64_t scale);

/// A point of molecule space in picture pixels.
PixelPoint ribbon_pixel(const RibbonView& v, double x, double y);

/// Screen points of the residue-atom entries into igx, igy at list positions 1..count (the
/// arrays grow); returns count.
int64_t project_residue_atoms(core::Globals& g, const RibbonView& v);

/// How a quad of a segment is coloured.
enum class QuadColorRule {
  Base,      ///< by width ratio, shade and depth
  Blended,   ///< as Base, a strand's blue blended with the step before within the segment
  Mutation,  ///< by residue number, repeating every ten residues
};

/// One ribbon quad: corners A (point p of strand 1), B (p + 1 of strand 1), C (p + 1 of
/// strand 2), D (p of strand 2), its fill and its edge grey.
struct RibbonQuad {
  std::array<int64_t, 8> xy{};
  base::Color fill;
  base::Color edge;
};

/// The fill of a quad: hsv(rwidth / (3 ribbon_width) + hue0, d, L) for L > 0 and a width
/// ratio below 1; grey 255 L^2 with blue lowered by (rwidth - 1) 255 (not below 0) for a ratio
/// above 1; else grey 255 L^2.
base::Color base_quad_color(double rwidth, double ribbon_width, double shade, double depth,
                            double base_hue);
/// The edge grey 200 - 200 d.
base::Color edge_grey(double depth);
/// The hue of residue n in the mutation view: (n mod 10) 0.065 + 0.35 (n mod 10 of the sign
/// of n); 0.35 and below draw grey.
double mutation_hue(int64_t residue_number);
/// The blended strand blue: trunc(0.4 trunc(v - b) + 0.6 previous), the segment's first step
/// (previous < 0) its own.
int64_t blended_blue(int64_t own, int64_t previous);

/// The quads of segment e (steps of it) from the strands w.pxm..plm that gen_ribbon_matrix just
/// wrote; quads with a corner not finite are left out. residue_hue is the mutation view's.
std::vector<RibbonQuad> segment_quads(const core::MainWindowState& w, const RibbonView& v,
                                      double rwidth, double ribbon_width, int64_t steps,
                                      double base_hue, QuadColorRule rule = QuadColorRule::Base,
                                      double residue_hue = 0);

/// The class colour and palette tile of a residue-atom code (tile 11: none).
base::Color class_color(int64_t code);
int64_t class_tile(int64_t code);
/// The drag-time line colour of a residue-atom code.
base::Color quick_line_color(int64_t code);

/// Squared distance of entries a and b, Angstrom^2.
double entry_d2(const core::Globals& g, int64_t a, int64_t b);
/// The partner entry m is joined to k: d^2 < 4, or d^2 < 6 with m of code 20.
bool residue_joined(const core::Globals& g, int64_t k, int64_t m);
/// Candidates of each residue-atom entry by list position (1-based, ascending; every position
/// nearer than sqrt(d2) Angstrom), from one grid search. Element 0 is empty.
std::vector<std::vector<int64_t>> residue_partners(const core::Globals& g, double d2 = 6.0);

/// One line of the C-alpha trace or of the drag-time residue lines.
struct PlannedLine {
  int64_t x1, y1, x2, y2;
  int64_t pen;
  base::Color color;
};
/// The trace through the C-alpha entries (helix ends 2 x 2 in 150/0/0, else 1 x 1 black), its
/// pen lifted over a chain break.
std::vector<PlannedLine> trace_lines(const core::Globals& g, const RibbonView& v);
/// The drag-time residue lines: each joined pair (earlier, later) once in the later one's
/// colour, 2 x 2, from igx/igy of the list positions.
std::vector<PlannedLine> quick_lines(const core::Globals& g,
                                     const std::vector<std::vector<int64_t>>& partners);

/// "atom size = A, bond width = B, mag = M".
std::string ribbon_status_text(int64_t atomsize, int64_t bond_width, double magnification);

}  // namespace vextal::render
