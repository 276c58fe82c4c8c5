/*
 * Picks out the molecule's fluorine atoms in two ways. The two move functions hand
 * core::move_marked a callback that marks them for the deck, while the Z-matrix function writes
 * flags straight into the globals. Both rest on is_fluorine, so a symbol is judged alike in
 * either.
 */
#include "protein/fluorine_markers.h"

#include <string>

#include "base/text.h"
#include "core/globals.h"
#include "core/symbols.h"

namespace vextal::protein {

bool is_fluorine(std::string_view symbol) { return core::same_symbol(base::Trim(symbol), "f"); }

namespace {

core::DeckToolResult move_fluorines(core::Globals& g, std::string_view text, bool to_top) {
  const core::LineMarker mark = [to_top](const core::Globals& m) {
    core::LineMarks marks;
    // Atoms count from 1, so element 0 is spare and stays false.
    marks.chosen.assign(static_cast<size_t>(m.natoms) + 1, false);
    for (int64_t i = 1; i <= m.natoms; ++i)
      marks.chosen[static_cast<size_t>(i)] = is_fluorine(m.atom[i]);
    // At the top the markers only lead the deck; at the bottom they are what gets optimised.
    marks.chosen_flag = to_top ? 0 : 1;
    marks.other_flag = 0;
    return marks;
  };
  return core::move_marked(g, text, mark, to_top);
}

}  // namespace

core::DeckToolResult fluorines_to_bottom(core::Globals& g, std::string_view text) {
  return move_fluorines(g, text, false);
}

core::DeckToolResult fluorines_to_top(core::Globals& g, std::string_view text) {
  return move_fluorines(g, text, true);
}

int64_t mark_zmatrix_fluorines(core::Globals& g) {
  int64_t count = 0;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    const int64_t f = is_fluorine(g.atom[i]) ? 1 : 0;
    count += f;
    // Fluorines at atoms 2 and 4 get 1 0 0 and 1 1 1, and both are counted.
    g.oppr43[i] = i >= 2 ? f : 0;
    g.oppa432[i] = i >= 3 ? f : 0;
    g.oppt4321[i] = i >= 4 ? f : 0;
  }
  return count;
}

}  // namespace vextal::protein
