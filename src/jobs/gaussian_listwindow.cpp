/*
 * Turns a numbered choice and the symmetry labels of the orbitals into a comma-separated list of
 * orbital numbers, and puts such a list into a Gaussian deck. Occupied orbitals are numbered from
 * 1 to nesocc and the virtual ones follow on, so virtual j is orbital nesocc + j. The deck step
 * does not call the list builder: it takes its text from g.listwindow, which has to be filled
 * beforehand.
 */
#include "jobs/gaussian_listwindow.h"

#include <initializer_list>
#include <vector>

#include "base/convert.h"
#include "base/numeric.h"
#include "base/text.h"
#include "core/globals.h"
#include "jobs/gaussian_deck.h"
#include "protein/clean_list.h"

namespace vextal::jobs {

namespace {

// A match is a case-blind substring, so "A1" is also found in "a1g".
bool has_any(std::string_view label, std::initializer_list<std::string_view> texts) {
  for (std::string_view t : texts)
    if (base::find_nocase(label, t) != std::string_view::npos) return true;
  return false;
}

bool frozen_by(int64_t item, std::string_view label) {
  switch (item) {
    case 2:
      return has_any(label, {"AG", "BU"});
    case 3:
      return has_any(label, {"A1", "B2"});
    case 4:
      return has_any(label, {"b1u", "ag", "au", "b1g", "b3g", "b2u"});
    case 5:
      // Items 5 and 6 are inverted: they name the labels to keep, and every other label is frozen.
      // "E1U" gives true here, "A1G" false.
      return !has_any(label, {"a1g", "a2u"});
    case 6:
      return !has_any(label, {"a1'", "a2\""});
    case 8:
      return has_any(label, {"A'"});
    case 9:
      return has_any(label, {"A\""});
    default:
      return false;
  }
}

}  // namespace

std::string fc_list_window(int64_t item, const OrbitalLabels& levels, std::string_view current,
                           std::string_view eol) {
  std::string text;
  // Item 7 ignores the labels and adds to the current list the virtuals beyond the first nesocc.
  // With nesocc 5 and nesvir 8, j runs from 6 to 8 and gives 11, 12 and 13; with nesvir no larger
  // than nesocc nothing is added.
  if (item == 7) {
    text = std::string(current);
    if (!text.empty()) text += ",";
    for (int64_t j = levels.nesocc + 1; j <= levels.nesvir; ++j)
      text += base::str(levels.nesocc + j) + ",";
    return protein::clean_list(text, eol);
  }
  if (item < 2 || item > 9) return std::string(current);
  // The second bound keeps the index inside the label array when it is shorter than the count.
  for (int64_t i = 1; i <= levels.nesocc && i <= levels.symocc.ubound(); ++i)
    if (frozen_by(item, levels.symocc[i])) text += base::str(i) + ",";
  for (int64_t j = 1; j <= levels.nesvir && j <= levels.symvir.ubound(); ++j)
    if (frozen_by(item, levels.symvir[j])) text += base::str(levels.nesocc + j) + ",";
  return protein::clean_list(text, eol);
}

std::string window_analysis_failure(int64_t nesocc, int64_t nesvir, bool Qlevels,
                                    std::string_view eol) {
  const std::string e(eol);
  return "Failure in Window Analysis" + e + e +
         "Program could not find valid data to assign levels: " + e +
         "n occupied = " + base::str(nesocc) + ", n virtual = " + base::str(nesvir) +
         ", Qlevels = " + (Qlevels ? "True" : "False") + e +
         "Check to make sure the output file you opened has orbital energies.  If not, revert or "
         "run a single point calculation with the same basis set in order to generate both "
         "symmetries and energies.  YOU MUST USE DIRECT OPEN GAUSSIAN FILE menu option to "
         "collect orbital energies, not buffered.";
}

// Only the first line that starts with '#' after trimming is considered; each path through the
// loop body ends there with a break.
std::string add_listwindow(const core::Globals& g, std::string_view text, std::string_view eol) {
  if (!g.Qlistwindow) return std::string(text);
  std::vector<std::string> lines = split_at(text, eol);
  for (std::string& L : lines) {
    const std::string T = base::Trim(L);
    if (T.empty() || T.front() != '#') continue;
    if (base::find_nocase(L, "listwindow") != std::string::npos) break;
    const size_t w = base::find_nocase(T, "window=");
    if (w == std::string::npos) {
      // For example "#p mp2(fc)" becomes "#p mp2(fc,ListWindow)".
      L = base::Replace(T, ")", ",ListWindow)");
      break;
    }
    // The 7 skips "window=" itself. "window=12" gives 12 and the whole text is replaced by
    // "ListWindow"; when n is 0 the line stays as it was.
    const int64_t n = base::itrunc(base::val(T.substr(w + 7)));
    if (n != 0) L = base::Replace(T, "window=" + base::str(n), "ListWindow");
    break;
  }
  std::string r;
  for (const std::string& line : lines) (r += line) += eol;
  // Each line already ends with eol, so this extra one makes the blank line that sets the list
  // apart from the deck.
  return r + std::string(eol) + g.listwindow;
}

}  // namespace vextal::jobs
