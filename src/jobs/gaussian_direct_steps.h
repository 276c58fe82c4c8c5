#pragma once
// The steps of the direct read, in the order every line passes them.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "base/array.h"
#include "jobs/gaussian_direct.h"
#include "jobs/gaussian_output_line.h"

namespace vextal::jobs::direct {

/// The letters a-z of a lower-case text, bit k for 'a' + k.
constexpr uint32_t letter_bits(std::string_view s) {
  uint32_t bits = 0;
  for (char c : s)
    if (c >= 'a' && c <= 'z') bits |= uint32_t{1} << (c - 'a');
  return bits;
}

/// A lower-case marker with its letters, both known when the program is compiled.
struct Marker {
  // Implicit, so a step writes has(st, "alpha").
  consteval Marker(const char* s) : text(s), bits(letter_bits(s)) {}
  std::string_view text;
  uint32_t bits;
};

/// The current line in lower case (st.lowered) with its letters (st.letters), made on the
/// first marker test of the line that needs it.
void lower_line(DirectReadState& st);

/// The marker occurs in the current line (any case). Most lines lack an 'a', or a 't' and a
/// 'p', one of which every marker of these steps holds; most of the others lack one of the
/// marker's letters, which the letter bits tell without a search.
inline bool has(DirectReadState& st, Marker marker) {
  constexpr uint32_t a = letter_bits("a"), tp = letter_bits("tp");
  if ((marker.bits & a) != 0 && (marker.bits & tp) != 0 && !st.may_hold_marker) return false;
  if (!st.lowered_ready) lower_line(st);
  return (marker.bits & ~st.letters) == 0 && st.lowered.find(marker.text) != std::string::npos;
}

/// Truncated toward zero; not-finite gives 0 and huge values the Integer's ends.
inline int64_t truncated(double v) {
  if (!std::isfinite(v)) return 0;
  if (v >= 9.2e18) return std::numeric_limits<int64_t>::max();
  if (v <= -9.2e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}
inline int64_t scaled(double v, double factor) { return truncated(v * factor); }

/// Stores at `i`, growing the array (elements kept) when `i` lies beyond it.
template <typename T>
void put_growing(base::Array<T>& a, int64_t i, T value) {
  if (i > a.ubound()) a.redim(std::max(i, 2 * a.ubound() + 2));
  a[i] = std::move(value);
}

/// A route line has a '#' among its first two bytes (and no "##").
inline bool may_be_route(std::string_view line) {
  return (!line.empty() && line[0] == '#') || (line.size() >= 2 && line[1] == '#');
}

void levels_step(core::MainWindowState& w, DirectReadState& st, const gaussian::Line& line);
// The blocks every reader takes are read by the shared line parsers (gaussian_block_lines.h);
// these steps apply what they say to the molecule and the window's tables.
bool orientation_step(core::Globals& g, core::MainWindowState& w, DirectReadState& st,
                      const gaussian::Line& line, DirectSink& sink);
void charge_step(core::Globals& g, DirectReadState& st, const gaussian::Line& line);
void route_step(core::Globals& g, DirectReadState& st, DirectSink& sink);
void energy_step(DirectReadState& st, const gaussian::Line& line);
void rms_force_step(DirectReadState& st, const gaussian::Line& line, DirectSink& sink);
bool geometry_step(core::Globals& g, core::MainWindowState& w, DirectReadState& st,
                   const gaussian::Line& line, DirectSink& sink);
void charges_dipole_step(core::Globals& g, DirectReadState& st, const gaussian::Line& line,
                         DirectSink& sink);
void frequencies_step(core::Globals& g, core::MainWindowState& w, DirectReadState& st,
                      const gaussian::Line& line);

}  // namespace vextal::jobs::direct
