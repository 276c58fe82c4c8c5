// The bond decision: bond order from two symbols and a distance, or a standard bond length.

#include <algorithm>
#include <string>
#include <string_view>

#include "base/convert.h"
#include "base/text.h"
#include "core/main_window_state.h"
#include "core/symbols.h"

namespace vextal::core {

namespace {

// Matches the pair in either order.
bool pair_is(std::string_view a, std::string_view b, std::string_view p, std::string_view q) {
  return (same_symbol(a, p) && same_symbol(b, q)) || (same_symbol(a, q) && same_symbol(b, p));
}

// Radii in Angstrom of the two symbols from lines 1..86 of the table; 0 when not found.
void lookup_radii(const base::Array<std::string>& arad, std::string_view a, std::string_view b,
                  double& ra, double& rb) {
  ra = 0;
  rb = 0;
  const int64_t last = std::min<int64_t>(86, arad.ubound());
  for (int64_t n = 1; n <= last; ++n) {
    const std::string& line = arad[n];
    // A line holds a symbol, a comma and a radius in hundredths of an Angstrom, so 77 after the
    // comma becomes 0.77. Without a comma the whole line is the symbol and the radius is 0.
    const size_t comma = line.find(',');
    const std::string symbol = base::Trim(line.substr(0, comma));
    if (same_symbol(symbol, a) || same_symbol(symbol, b)) {
      const double r = comma == std::string::npos ? 0.0 : base::val(line.substr(comma + 1)) / 100;
      if (same_symbol(symbol, a)) ra = r;
      if (same_symbol(symbol, b)) rb = r;
    }
    // The product passes 0.2 only when both radii are set, as with 0.77 * 0.77 = 0.59, so the scan
    // can end early.
    if (ra * rb > 0.2) break;
  }
}

}  // namespace

// Mode 0 returns a bond order for distance r, with 0 for no bond. Positive modes ignore r and
// return a length in Angstrom, and negative ones return 0.
double MainWindowState::bond_analysis(const std::string& first, const std::string& second, double r,
                                      Integer mode) const {
  std::string a = base::Trim(first), b = base::Trim(second);
  if (same_symbol(a, "D")) a = "H";
  if (same_symbol(b, "D")) b = "H";
  const bool has_h = same_symbol(a, "H") || same_symbol(b, "H");
  double ra = 0, rb = 0;

  if (mode < 0) return 0;
  if (mode == 0) {
    if (has_h && r < 1.3) return 1;
    // Must come before the 1.45 limit below, or H-Si at 1.5 would be parted.
    if (pair_is(a, b, "H", "Si") && r < 1.55) return 1;
    if (has_h && r > 1.45) return 0;
    if (pair_is(a, b, "H", "H")) return 0;
    if (pair_is(a, b, "C", "C")) return r < 1.31 ? 3 : r < 1.41 ? 2 : r < 1.7 ? 1 : 0;
    if (pair_is(a, b, "C", "O")) return r < 1.3 ? 2 : r < 1.7 ? 1 : 0;
    // From 1.7 on, C-N falls through to the radii test instead of returning 0.
    if (pair_is(a, b, "C", "N")) {
      if (r < 1.18) return 3;
      if (r < 1.42) return 2;
      if (r < 1.7) return 1;
    }
    // At 4.0 and beyond the radii stay 0, so the sum is 0 and nothing bonds; BondGraph's cell
    // width relies on this.
    if (r < 4.0) lookup_radii(arad, a, b, ra, rb);
    const double s = ra + rb;
    // With radii adding up to 1.5, a distance of 1.4 gives 2, 2.3 gives 1 and 2.4 gives 0.
    // Hydrogen never gets order 2.
    if (r < s && !has_h) return 2;
    return r < 1.6 * s ? 1 : 0;
  }

  if (has_h) return 1.0;
  if (pair_is(a, b, "C", "C")) return mode == 1 ? 1.5 : mode == 2 ? 1.35 : 1.21;
  if (pair_is(a, b, "C", "O")) return mode == 1 ? 1.4 : 1.22;
  lookup_radii(arad, a, b, ra, rb);
  const double s = ra + rb;
  // A sum of 1.5 gives 1.8 for mode 1, 1.5 for mode 2 and 1.25 above that. A symbol not found adds
  // 0.
  return mode == 1 ? 1.2 * s : mode == 2 ? s : s / 1.2;
}

}  // namespace vextal::core
