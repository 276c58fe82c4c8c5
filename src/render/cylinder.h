#pragma once
// Bond cylinders: the outline of one cylinder between two projected atom centres, and the grey
// a bond of a given order is filled with. Every cylinder renderer draws its bonds with these.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::render {

struct CylinderPoint {
  int64_t x = 0, y = 0;
};

/// The eight points of a cylinder's closed outline (the last one is the first again), picture
/// pixels: a corner on the first atom's side, two corners round the second atom, the other
/// corner round the first atom and a three-point cap bulging towards the first atom's centre.
/// ra and rb are the radii round each end; single_width sets the half-angle and double_width
/// trims the first end of a bond tilted into the depth (|dx| + |dy| <= 8 |dz|). z1 and z2 are
/// the ends' signed depths in pixels. Both centres on one screen point give no outline (the
/// nearer sphere covers the spot).
using CylinderOutline = std::array<CylinderPoint, 8>;
std::optional<CylinderOutline> draw_cylindrical_bond(int64_t x1, int64_t y1, int64_t z1,
                                                     int64_t x2, int64_t y2, int64_t z2,
                                                     int64_t ra, int64_t rb, int64_t single_width,
                                                     int64_t double_width, bool high_resolution);

/// The order a cylinder shows for atoms a and b at distance r (Angstrom): the window's bond
/// analysis, then a forced single (0.5), double (2) or no-bond (0), each over the one before,
/// read at (a, b).
double cylinder_bond_order(const core::Globals& g, const core::MainWindowState& w, int64_t a,
                           int64_t b, double r);

/// The cylinder's grey for a bond order above 0.25: 233 up to order 1, else
/// trunc(255 - 98 x order) held within 0..255 (a triple bond is black).
int64_t cylinder_gray(double order);

/// The radius round a bond's first end: (ball + 16) / 2 for a sphere of half 8 or more, else
/// (ball + 16) / 3 (truncated).
int64_t atom_radius_a(int64_t ball);
/// The radius round a bond's far end: (ball + 16) / 2 with the hydrogen ball only for "H" (any
/// case; a "D" partner takes the heavy one).
int64_t atom_radius_b(std::string_view symbol, int64_t ball, int64_t h_ball);
/// The far end's radius beside a picture atom: (ball + 16) / 2, times hydrogen_factor
/// (truncated) for an "H" partner (any case; "D" keeps it).
int64_t tile_partner_radius(std::string_view symbol, int64_t ball, double hydrogen_factor);

}  // namespace vextal::render
