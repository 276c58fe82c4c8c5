#pragma once
// The frozen-core list window of a Gaussian job: the orbitals to freeze chosen by their
// symmetry labels, and the list written into a saved deck.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/array.h"

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::jobs {

/// The orbital labels of the last Gaussian output read: occupied 1..nesocc, virtual
/// 1..nesvir (virtual orbital j is orbital nesocc + j).
struct OrbitalLabels {
  const base::Array<std::string>& symocc;
  const base::Array<std::string>& symvir;
  int64_t nesocc = 0, nesvir = 0;
};

/// Items 2 to 6, 8 and 9 build a new list window by their label rule, item 7 appends every
/// virtual orbital j > nesocc to `current`; any other item gives `current` back. The text
/// form is clean_list's.
std::string fc_list_window(int64_t item, const OrbitalLabels& levels, std::string_view current,
                           std::string_view eol);

/// The "Failure in Window Analysis" text for orbital data that cannot be used.
std::string window_analysis_failure(int64_t nesocc, int64_t nesvir, bool Qlevels,
                                    std::string_view eol);

/// add_listwindow: while Qlistwindow, the text with "ListWindow" put into its route line,
/// each line followed by `eol`, one more `eol`, and the list window; else the text.
std::string add_listwindow(const core::Globals& g, std::string_view text, std::string_view eol);

}  // namespace vextal::jobs
