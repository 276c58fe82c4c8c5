#pragma once
// The keyword line built from the job panel: the MOPAC keyword line, the options of an
// MNDO-CI job, and the tail every line goes through (orbital window, blanks).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::jobs {

/// What the MOPAC panel shows: popup texts as they stand, field texts untrimmed.
struct MopacPanel {
  std::string hamiltonian, optimizer, keywords;
  std::string gradient, time, charge, others;  ///< EditField1 to EditField4
};

/// The MOPAC keyword line before the tail: Hamiltonian keyword, optimiser keyword (BFGS, the
/// default, writes none), the keyword group, " GNORM=", "T=" and " CHARGE=" each with its
/// field (an empty field writes no keyword; a charge of 0 none), the further keywords, then
/// " PRECISE " for a gradient norm below 1 and " XYZ " for a deck that is not a Z-matrix and
/// names no XYZ already.
std::string mopac_keyword_line(const MopacPanel& panel, bool zmatrix_deck);

/// The MNDO-CI options from the panel: the Hamiltonian, the four field values (numbers; text
/// that is none reads 0), the charge from the charge popup's row (row 4 is neutral; with no
/// row selected the molecule's charge stays) and the solvent model's row (none selected: 0).
void store_verivu_options(core::Globals& g, std::string_view hamiltonian, int64_t solvent_row,
                          int64_t charge_row, std::string_view f1, std::string_view f2,
                          std::string_view f3, std::string_view f4);

/// The chosen orbital window `fcwindow` put in place of the first "window=-32" and the first
/// "window=-16" (each case-blind, each at most once) when it is longer than 8 characters.
std::string with_orbital_window(std::string_view text, std::string_view fcwindow);

/// Trimmed, and three times every two blanks made one (a run of up to eight ends as one).
std::string collapse_blanks(std::string_view text);

/// The list-window notice, when the line or one of the deck lines after the first names
/// "listwindow" while a list window is set, and the basis chosen differs from the one the
/// list was derived for (compared case-blind). nullopt when there is nothing to say.
std::optional<std::string> listwindow_notice(const core::Globals& g, std::string_view keyword_text,
                                             const std::vector<std::string>& deck_lines,
                                             std::string_view basis);

}  // namespace vextal::jobs
