/*
 * Translates between three-letter amino-acid names and one-letter codes by scanning the one table
 * in the header, whose order decides the result where names overlap.
 */
#include "protein/amino_codes.h"

#include <array>
#include <cctype>

#include "base/text.h"

namespace vextal::protein {

std::string amino_convert(std::string_view text) {
  std::string out;
  const int64_t n = base::CountFields(text, ",");
  for (int64_t i = 1; i <= n; ++i) {
    std::string item = base::NthField(text, ",", i);
    // Each replacement works on the result of the one before: "valeu" becomes "vaL" through "leu"
    // and then "V" through "val".
    for (const auto& [name, code] : kAminoCodes) item = base::ReplaceAll(item, name, code);
    out += item;
  }
  return out;
}

bool amino_validation(std::string_view text) {
  static constexpr std::array<std::string_view, 6> kOthers = {"ret", "lyr", "hoh",
                                                              "tip", "wat", "h2o"};
  const std::string head = base::Lowercase(base::Left(text, 3));
  for (const auto& row : kAminoCodes)
    if (head == row.first) return true;
  for (std::string_view other : kOthers)
    if (head == other) return true;
  return false;
}

std::string_view amino_name_of_code(char code) {
  // The cast matters because toupper is undefined for negative char values.
  const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(code)));
  for (const auto& [name, letter] : kAminoCodes)
    if (letter[0] == up) return name;
  return {};
}

}  // namespace vextal::protein
