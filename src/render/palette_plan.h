#pragma once
// Which palette picture stands for an atom, and the square it is drawn in.

#include <cstdint>

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::render {

/// Tile 1..12 of atom i: odd for an unselected atom, even for a selected one, by element
/// (O 1, other 3, S and F 5, N 7, hydrogen-like 9, C 11); with halogens "Br", "Cl" and "I" take
/// 5 too. An unselected pi atom takes 3 for C, 2 for O, 8 for N and 10 for every other symbol.
int64_t palette_tile(const core::Globals& g, int64_t i, bool halogens = false);

/// Tiles 9 and 10 are drawn at the small size.
inline bool small_tile(int64_t tile) { return tile == 9 || tile == 10; }

/// The square of a tile for the atom at (x, y): full size s at (x - h, y - h), h = trunc(s / 2);
/// small, of side trunc(f x s), at (trunc(x - f x h), trunc(y - f x h)) with f the small
/// factor (0.5: side h at trunc(x - h / 2)).
struct TileRect {
  int64_t left = 0, top = 0, side = 0;
};
TileRect tile_rect(int64_t x, int64_t y, int64_t s, bool small, double small_factor = 0.5);

}  // namespace vextal::render
