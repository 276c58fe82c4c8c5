/*
 * Turns numbers and flags into caption text, with fformat rejecting out-of-range requests before
 * it builds a mask and pads the result.
 */
#include "render/number_format.h"

#include "base/convert.h"
#include "base/platform.h"

namespace vextal::render {

std::string fformat(double value, int64_t width, int64_t decimals) {
  if (decimals < 0 || decimals > 8) {
    base::msgbox("failed format due to request for " + base::str(decimals) +
                 " numbers to right of decimal (max=8)");
    return "N/A";
  }
  if (width < 0 || width > 18) {
    base::msgbox("failed format due to request for " + base::str(width) +
                 " character width (max=18)");
    return "N/A";
  }
  std::string mask = "-#################";
  // Zero decimals add nothing, so no point is written.
  if (decimals > 0) mask += "0." + std::string(static_cast<size_t>(decimals), '0');
  const std::string text = base::format(value, mask);
  const auto field = static_cast<size_t>(width + 1);
  // Must precede the padding, where the unsigned difference would wrap for text longer than the
  // field.
  if (text.size() >= field) return text;
  return std::string(field - text.size(), ' ') + text;
}

std::string show_boolean(bool flag) { return flag ? "true" : "false"; }

}  // namespace vextal::render
