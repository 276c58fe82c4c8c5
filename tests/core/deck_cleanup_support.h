#pragma once
// Helpers for the deck cleanup tests: the cleanup's input for a text, reading the last row
// each popup was given, and a small molecule to tell a kept molecule from a replaced one.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/deck_cleanup.h"
#include "core/deck_cleanup_outcome.h"
#include "deck_support.h"

namespace vextal::test {

inline core::CleanupInput cleanup_input(std::string_view text, int64_t mode = 0) {
  core::CleanupInput in;
  in.mode = mode;
  in.text = text;
  in.n1_text = "1";
  in.n2_text = "2";
  return in;
}

/// The row the popup was last given, or nullopt when the changes leave it alone.
inline std::optional<int64_t> last_row(const std::vector<core::PanelChange>& changes,
                                       core::PanelControl c) {
  std::optional<int64_t> row;
  for (const core::PanelChange& p : changes)
    if (p.control == c) row = p.row;
  return row;
}

/// The text the field was last given, or nullopt.
inline std::optional<std::string> last_text(const std::vector<core::PanelChange>& changes,
                                            core::PanelControl c) {
  std::optional<std::string> text;
  for (const core::PanelChange& p : changes)
    if (p.control == c) text = p.text;
  return text;
}

/// Position of the first change of control c, or changes.size() when there is none.
inline size_t first_change(const std::vector<core::PanelChange>& changes, core::PanelControl c) {
  return static_cast<size_t>(
      std::find_if(changes.begin(), changes.end(),
                   [c](const core::PanelChange& p) { return p.control == c; }) -
      changes.begin());
}

/// Four atoms off the axes, as the molecule a refused deck must leave in place.
inline Deck earlier_molecule() {
  Deck d{{"N", 0.1, 0.2, 0.3}, {"C", 1.4, 0.2, 0.3}, {"O", 1.9, 1.3, 0.3}, {"H", 2.5, 1.1, 1.0}};
  d.g.Qxyz = true;
  d.g.Qclean = true;
  return d;
}

}  // namespace vextal::test
