/*
 * Brings a typed residue list to one spelling, so that entries can be compared as plain text with
 * one-letter codes spelled out.
 */
#include "protein/residue_names.h"

#include "base/text.h"
#include "protein/amino_codes.h"
#include "protein/residue_numbers.h"

namespace vextal::protein {

std::string cleanup(std::string_view list) {
  std::string t = base::Trim(list) + ",";
  t = base::ReplaceAll(t, " ", "");
  for (int k = 0; k < 3; ++k) t = base::ReplaceAll(t, ",,", ",");
  if (!t.empty() && t[0] == ',') t.erase(0, 1);
  t = base::Lowercase(t);
  std::string out;
  out.reserve(t.size() + 16);
  // One pass over the fields (a pasted list may hold a million of them).
  size_t from = 0;
  // The comma that ends t leaves an empty last field, which adds one comma too many: "d85,"
  // becomes "asp85,," and the last ReplaceAll brings it to "asp85,".
  while (from <= t.size() && !t.empty()) {
    size_t comma = t.find(',', from);
    if (comma == std::string::npos) comma = t.size();
    std::string f = t.substr(from, comma - from);
    if (!f.empty() && leading_number(std::string_view(f).substr(1)) > 0) {
      const std::string_view name = amino_name_of_code(f[0]);
      if (!name.empty()) f.replace(0, 1, name);
    }
    out += f + ",";
    from = comma + 1;
  }
  return base::ReplaceAll(out, ",,", ",");
}

}  // namespace vextal::protein
