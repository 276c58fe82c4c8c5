/*
 * Splits box texts by position into a lowercased name and a number, and gathers those of the first
 * twenty boxes; the first refusal ends the reading with its message, ok still false and no
 * entries.
 */
#include "protein/residue_boxes.h"

#include <cmath>

#include "base/convert.h"
#include "base/trim.h"

namespace vextal::protein {

namespace {

std::string_view trimmed(std::string_view s) { return base::trimmed(s, " \t\r\n"); }

}  // namespace

ResidueEntry residue_entry(std::string_view text) {
  const std::string_view t = trimmed(text);
  ResidueEntry e;
  e.name = std::string(t.substr(0, 3));
  for (char& c : e.name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  // The size test gives a bare name the number 0, while "Asp85" gives 85.
  const double v = t.size() > 3 ? std::trunc(base::val(t.substr(3))) : 0.0;
  // Below 2^63 in magnitude: every such whole double converts exactly.
  if (!(std::fabs(v) < 9223372036854775808.0)) {
    e.in_range = false;
    return e;
  }
  e.number = static_cast<int64_t>(v);
  return e;
}

ResidueBoxesVerdict read_residue_boxes(const std::vector<std::string>& texts) {
  ResidueBoxesVerdict r;
  for (size_t i = 20; i < texts.size() && i < 25; ++i)
    if (!trimmed(texts[i]).empty()) {
      r.message = std::string(kBoxesBeyondTwenty);
      return r;
    }
  for (size_t i = 0; i < texts.size() && i < 20; ++i) {
    // A bare three-character name is skipped here without a message.
    if (trimmed(texts[i]).size() < 4) continue;
    ResidueEntry e = residue_entry(texts[i]);
    if (!e.in_range) {
      // Entries of earlier boxes are dropped, so a refusal hands over no partial list.
      r.entries.clear();
      r.message = "Residue box " + std::to_string(i + 1) + ": the residue number is out of range.";
      return r;
    }
    r.entries.push_back(std::move(e));
  }
  r.ok = true;
  return r;
}

}  // namespace vextal::protein
