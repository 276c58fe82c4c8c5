#include "protein/amino_codes.h"

#include <utility>

#include "base/text.h"

namespace vextal::protein {

namespace {

// The order of trial matters for overlapping names inside longer words.
constexpr std::pair<const char*, const char*> kCodes[] = {
    {"leu", "L"}, {"val", "V"}, {"ile", "I"}, {"ala", "A"}, {"gly", "G"},
    {"phe", "F"}, {"trp", "W"}, {"pro", "P"}, {"met", "M"}, {"cys", "C"},
    {"gln", "Q"}, {"asn", "N"}, {"ser", "S"}, {"thr", "T"}, {"tyr", "Y"},
    {"asp", "D"}, {"glu", "E"}, {"lys", "K"}, {"arg", "R"}, {"his", "H"},
};

}  // namespace

std::string amino_convert(std::string_view text) {
  std::string out;
  const int64_t n = base::CountFields(text, ",");
  for (int64_t i = 1; i <= n; ++i) {
    std::string item = base::NthField(text, ",", i);
    for (const auto& [name, code] : kCodes) item = base::ReplaceAll(item, name, code);
    out += item;
  }
  return out;
}

std::string amino_code(std::string_view name) {
  if (name.size() == 3)
    for (const auto& [three, code] : kCodes)
      if (base::equals_nocase(name, three)) return code;
  return std::string(name);
}

}  // namespace vextal::protein
