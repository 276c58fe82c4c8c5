#pragma once
// The pi-orbital contour plot's numbers: which stored orbital n1 names, the signed densities of
// its pi atoms, the screen-space amplitude they make over the picture, its symmetric levels, the
// strokes of its lines (with optional shadows) and its captions. The same code serves the
// canvas-sized plot (scale 1) and the one four times the canvas (scale 4); the grid and the
// tracing are the contour engine's (contour_grid.h, contour_trace.h).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "fields/contour_grid.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::fields {

inline constexpr const char* kOrbitalRejected =
    "  Attempt to plot MO outside of calculated range was rejected";

/// The offset typed into n1: its leading number truncated toward zero (no number: 0).
/// too_large: the number's whole part does not fit 64 bits (or is not finite).
struct OrbitalOffset {
  int64_t n = 0;
  bool too_large = false;
};
OrbitalOffset orbital_offset(std::string_view n1_text);

enum class OrbitalVerdict {
  Accepted,
  Refused,   ///< out of the stored range: the message box, Timer1 off, nothing drawn
  Rejected,  ///< no orbital of the last output: the rejection caption only
};

struct OrbitalChoice {
  OrbitalVerdict verdict = OrbitalVerdict::Accepted;
  std::string message;  ///< the refusal's text
  int64_t column = 0;   ///< the orbital's column of the filled (HOMO side) or open table, 1..20
  double energy = 0;
};

/// HOMO - n (homo) or LUMO + n of the N = mo_number_of_vecs stored orbitals: column N - n of
/// the filled orbitals, or n + 1 of the open ones. n >= N is refused ("There are only N you can
/// only plot to homo - N-1", or "lumo + "), as is a column past the tables' 20. A negative n
/// names no stored orbital: refused likewise when refuse_negative, else rejected.
OrbitalChoice choose_orbital(const core::MainWindowState& s, bool homo, const OrbitalOffset& n,
                             bool refuse_negative);

/// "There are only N you can only plot to homo - N-1" (or "lumo + ").
std::string orbital_range_message(int64_t count, bool homo);

/// The coefficient squared with its sign: the pi atom's share of the orbital (0 gives -0).
double signed_density(double c);

/// The Cycle field's number as the amplitude's offset m: at least 1, at most 1e6 (the amplitude
/// has long vanished there), truncated.
int64_t orbital_field_offset(std::string_view cycle_text);

/// A pi atom's density placed on the picture.
struct OrbitalPoint {
  double x = 0, y = 0;
  double weight = 0;
};

/// Sets Qatom false for atoms 1..natoms (and mo_contour 0 too when weights_too).
void clear_orbital_flags(const core::Globals& g, core::MainWindowState& s, bool weights_too);

/// The canvas plot's weights: per pi row q, mo_contour(q) = signed density of the orbital's
/// coefficient, Qatom set for its atom, and the point at the atom's igx, igy. An atom listed in
/// two rows counts twice. False (nothing set for the rows after it) when a row names an atom
/// outside 1..natoms.
bool orbital_weights_by_row(const core::Globals& g, core::MainWindowState& s, bool homo,
                            int64_t column, std::vector<OrbitalPoint>& out);

/// The supersampled plot's weights: mo_contour(a) and Qatom(a) by atom number a, the later row
/// winning for an atom listed twice; rows naming an atom outside 1..natoms are skipped. The
/// points are the flagged atoms 1..natoms in order.
std::vector<OrbitalPoint> orbital_weights_by_atom(const core::Globals& g, core::MainWindowState& s,
                                                  bool homo, int64_t column);

/// The amplitude at picture point (x, y): the sum of weight * exp(-(r + 20 s m) / (20 s)), r the
/// distance in picture pixels, s the scale.
double orbital_amplitude_at(const std::vector<OrbitalPoint>& points, int scale, int64_t m, double x,
                            double y);

/// The amplitude at every point of shape (where grid_x, grid_y place them), with its extremes
/// taken together with 0. gate is asked before each column; false stops the evaluation and
/// the result.
bool orbital_field(const std::vector<OrbitalPoint>& points, int scale, int64_t m,
                   const GridShape& shape, ContourGrid& out, const ColumnGate& gate = {});

/// The orbital's levels: n per sign at i * A / n, i = -n..n, A the larger magnitude of the
/// extremes; the zero level only with_zero. n is 20, or with n3 checked half the n3 number,
/// at most 60 (n3 below 1, or not a number that fits: 20). n3 = 1 leaves at most the zero level.
struct OrbitalLevels {
  int64_t per_sign = 0;
  std::vector<int64_t> index;  ///< i of each stored level, ascending
  std::vector<double> values;
  std::vector<base::Color> shades;
};
OrbitalLevels orbital_levels(double field_max, double field_min, bool n3_checked, double n3,
                             bool with_zero);

/// How the lines are stroked, in picture pixels.
struct OrbitalStrokeStyle {
  int scale = 1;
  bool grayscale = false;
  bool shading = false;
  bool shadows = false;
  double line_width = 1;    ///< canvas pixels; the pen is trunc(scale * width)
  double shadow_width = 0;  ///< canvas pixels; likewise
  bool shadow_pen_at_least_one = false;
  int64_t shadow_lightness = 0;
  int64_t shadow_dx = 0, shadow_dy = 0;  ///< picture pixels
};

/// One line to draw: the pass (0 shadows, 1 lines), the column of its cell, pen and colour, and
/// its ends truncated toward zero (a shadow's ends are shifted before truncation).
struct OrbitalStroke {
  int pass = 1;
  int64_t column = 0;
  int64_t pen = 1;
  base::Color color;
  int64_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const OrbitalStroke&) const = default;
};

/// The strokes of every level through the grid: with shadows first every segment in grey, then
/// every segment in its line colour (black at zero; the level's shade while shading).
std::vector<OrbitalStroke> orbital_strokes(const ContourGrid& grid, const OrbitalLevels& levels,
                                           const OrbitalStrokeStyle& style);

/// A caption: text drawn with its left end at x and its baseline at y.
struct OrbitalCaption {
  std::string text;
  int64_t x = 0, y = 0;
  bool operator==(const OrbitalCaption&) const = default;
};

/// The energy and name captions of a finished plot on a canvas canvas_height pixels high.
/// Scale 1: "  MO Energy = -9.4560 eV" at (5, 20) and the name at (5, H - 20). Scale 4: the
/// energy line also names the orbital ("... eV (homo - 2)") at (20, 80); the name at
/// (5, 4H - 80), or x 20 for "  Homo - n" / "  Lumo + n".
std::vector<OrbitalCaption> orbital_captions(int scale, bool homo, int64_t n, double energy,
                                             int64_t canvas_height);

/// The rejection caption at (5, scale * (H - 20)).
OrbitalCaption orbital_rejection_caption(int scale, int64_t canvas_height);

/// Caption text size and colour.
inline constexpr int kOrbitalCaptionSize = 14;
inline base::Color orbital_caption_color() { return base::rgb(60, 0, 0); }

}  // namespace vextal::fields
