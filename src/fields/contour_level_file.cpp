// The contour-level listing's text.

#include "fields/contour_level_file.h"

#include <algorithm>

#include "base/convert.h"

namespace vextal::fields {

namespace {

constexpr int64_t kPerLine = 12;
constexpr const char* kJoulesHeader =
    "Contour levels in J/mol (multiply by 0.000239 to get kcal/mol) are as follows:";

// Whether a value goes through its mask once, or is rounded by an exponent mask and then written
// out as a whole number.
enum class Form { fixed, whole_through_exponent };

struct Block {
  const char* header;
  double factor;
  Form form;
  const char* mask;
};

constexpr Block kBlocks[6] = {
    {"Contour levels in attojoules (aJ) are as follows:", 2.30708, Form::fixed, "+#####0.00000"},
    {"Contour levels in cal/mol (multiply by 0.004184 to get kJ/mol) are as follows:", 332064,
     Form::whole_through_exponent, "+0.00E"},
    {"Contour levels in kJ/mol (multiply by 0.239 to get kcal/mol) are as follows:", 1389.36,
     Form::fixed, "+#####0.0000"},
    {kJoulesHeader, 1389360, Form::fixed, "+#####0"},
    {kJoulesHeader, 1389360, Form::whole_through_exponent, "+0.00E"},
    {kJoulesHeader, 1389360, Form::whole_through_exponent, "+0.0E"},
};

// Cut to the mask's significant digits, then written as a plain whole number (a "-" only
// before a value that stays below zero, never an exponent).
std::string whole_through_exponent(double value, const char* mask) {
  // Reading the rounded text back as a number is what drops the digits beyond the mask; the second
  // mask then removes the exponent and the plus sign.
  return base::format(base::val(base::format(value, mask)), "0");
}

}  // namespace

std::string contour_level_entry(double level, int block) {
  // Block numbers outside 1..6 take the nearest block, so the table index stays within 0..5.
  const Block& b = kBlocks[std::clamp(block, 1, 6) - 1];
  const double v = level * b.factor;
  return b.form == Form::fixed ? base::format(v, b.mask) : whole_through_exponent(v, b.mask);
}

std::string contour_level_text(const base::Array<double>& levels, int64_t count,
                               const std::string& eol) {
  // With a count of 0 or less the blocks still appear, each with its rule and header but no
  // levels.
  const int64_t n = std::min(count, levels.ubound());
  std::string out;
  for (int block = 1; block <= 6; ++block) {
    out += std::string(75, '-') + eol;
    out += std::string(kBlocks[block - 1].header) + eol;
    for (int64_t first = 1; first <= n; first += kPerLine) {
      // For 41 levels the lines hold 12, 12, 12 and 5 entries.
      const int64_t last = std::min(first + kPerLine - 1, n);
      for (int64_t k = first; k <= last; ++k) {
        out += contour_level_entry(levels[k], block);
        out += k < last ? ", " : ",";
      }
      out += eol;
    }
  }
  return out;
}

std::optional<std::string> contour_level_refusal(int64_t count, bool orbital_contours) {
  // The count is tested first, so an orbital map with fewer than 3 levels gives the empty text and
  // not the message. The empty text is still a refusal: callers must test for nullopt, not for
  // emptiness.
  if (count < 3) return std::string();
  if (orbital_contours) return std::string(kOrbitalLevelsNotStored);
  return std::nullopt;
}

}  // namespace vextal::fields
