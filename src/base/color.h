#pragma once
// Colours as the program stores them: one 0x00RRGGBB value, always opaque.

#include <cstdint>
#include <type_traits>

namespace vextal::base {

class Color {
 public:
  /// Black.
  constexpr Color() = default;
  /// From 0x00RRGGBB; a top byte (an alpha some file or platform carried) is dropped.
  constexpr explicit Color(uint32_t rrggbb) : m_value(rrggbb & 0xFFFFFFu) {}

  constexpr uint32_t value() const { return m_value; }
  constexpr int red() const { return static_cast<int>((m_value >> 16) & 0xFF); }
  constexpr int green() const { return static_cast<int>((m_value >> 8) & 0xFF); }
  constexpr int blue() const { return static_cast<int>(m_value & 0xFF); }

  constexpr bool operator==(const Color&) const = default;

 private:
  uint32_t m_value = 0;
};

namespace detail {
// A channel given as a number of any type: doubles truncate toward zero like every
// Double-to-Integer conversion of the program; then anything outside 0..255 is clamped and
// NaN gives 0.
template <typename T>
constexpr uint32_t channel(T v) {
  static_assert(std::is_arithmetic_v<T>, "a colour channel is a number");
  if constexpr (std::is_floating_point_v<T>) {
    if (!(v > 0)) return 0;  // negatives, -0.5 truncating to 0, and NaN
    if (v >= 255) return 255;
    return static_cast<uint32_t>(v);
  } else if constexpr (std::is_signed_v<T>) {
    return v < 0 ? 0u : v > 255 ? 255u : static_cast<uint32_t>(v);
  } else {
    return v > 255u ? 255u : static_cast<uint32_t>(v);
  }
}
}  // namespace detail

/// A colour from red, green and blue, each 0..255. Channels may be integers or doubles of any
/// range: doubles truncate toward zero, then each channel is clamped to 0..255 (-148 gives 0,
/// 512 gives 255, NaN gives 0).
template <typename R, typename G, typename B>
constexpr Color rgb(R r, G g, B b) {
  return Color((detail::channel(r) << 16) | (detail::channel(g) << 8) | detail::channel(b));
}

/// A colour of the HSV model. Hue is a fraction of the colour circle (0 red, 1/3 green,
/// 2/3 blue) and wraps around (1.25 is 0.25, -0.25 is 0.75); saturation and value are clamped to
/// 0..1. Each channel is rounded to the nearest of 0..255. NaN counts as 0.
Color hsv(double h, double s, double v);

}  // namespace vextal::base
