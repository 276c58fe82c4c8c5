#pragma once
// The dipole arrow drawn over the molecule: where its tail, tip, 91 shaft lines and head fall in
// the picture, for both conventions (head at the negative end, or at the positive end as IUPAC
// has it) and both resolutions. The window share draws what this computes.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/color.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::fields {

/// What tells the four arrows apart.
struct DipoleArrowStyle {
  int64_t scale = 3;       ///< picture pixels per slider step and unit of the vector
  double divisor = 100;    ///< the shaft lines run from k/divisor to 95/divisor of the way
  int64_t shift_unit = 1;  ///< picture pixels per canvas pixel of the n1/n2 shift
  base::Color head;
  bool iupac = false;  ///< the head at the positive end (the tip along the vector)
};

inline constexpr DipoleArrowStyle kDipoleArrow{3, 100, 1, base::rgb(0, 0, 150), false};
inline constexpr DipoleArrowStyle kDipoleArrowHr{12, 103, 4, base::rgb(0, 0, 120), false};
inline constexpr DipoleArrowStyle kDipoleArrowIupac{3, 100, 1, base::rgb(180, 0, 0), true};
inline constexpr DipoleArrowStyle kDipoleArrowIupacHr{12, 103, 4, base::rgb(180, 0, 0), true};

/// One shaft line: from (x, y) to the arrow's common end, in its colour.
struct ShaftLine {
  int64_t x = 0, y = 0;
  base::Color color;
};

struct DipoleArrow {
  int64_t pen = 0;   ///< pen width and height
  int64_t half = 0;  ///< both ends of every shaft line are moved up and left by this
  int64_t tail_x = 0, tail_y = 0, tip_x = 0, tip_y = 0;
  int64_t end_x = 0, end_y = 0;  ///< where every shaft line ends
  std::array<ShaftLine, 91> shaft{};
  /// x1, y1, x2, y2, x3, y3; none when tail and tip coincide.
  std::optional<std::array<int64_t, 6>> head;
  base::Color head_color;
};

/// The shift of the arrow in canvas pixels: the whole parts of the n1 (x, right) and n2 (y,
/// down) fields while shifting is checked, else (0, 0).
std::array<int64_t, 2> dipole_shift(bool shift_checked, std::string_view n1_text,
                                    std::string_view n2_text);

/// The mean igx, igy of the atoms n1_dipole..n2_dipole that entered the dipole, counting only
/// atoms within 1..natoms and within the flag and projection tables; none when no atom counts.
std::optional<std::array<double, 2>> dipole_centre(const core::Globals& g,
                                                   const core::MainWindowState& w);

/// The arrow about centre (cx, cy) for slider value t and vector (mx, my) (x right, y up; z
/// is not drawn). None when mx or my is not a finite number.
std::optional<DipoleArrow> dipole_arrow(double cx, double cy, int64_t t, double mx, double my,
                                        const DipoleArrowStyle& style);

}  // namespace vextal::fields
