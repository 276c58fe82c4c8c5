/*
 * Turns the texts of the number fields into atom numbers and changes selection flags only once
 * those numbers have passed their checks. The two range commands share one path: parse, check, add
 * the range, bring Qselected up to date. The bond command instead works out which end of the bond
 * n3 hangs on and lets select_bond_side replace the selection. What is left for the window to do,
 * such as a redraw, a message or ending renumber mode, travels back in the outcome.
 */
#include "interact/selection_range.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "base/text.h"
#include "core/bond_graph.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "interact/selection_bonds.h"
#include "interact/selection_flags.h"

namespace vextal::interact {

namespace {

// The first refusal among the named fields, empty when every number is an atom.
std::string first_refusal(const core::Globals& g,
                          std::initializer_list<std::pair<std::string_view, int64_t>> fields) {
  // Fields are tested in the order listed and the first bad one is reported alone: with 10 atoms,
  // n1 = 0 and n2 = 99 give the message for n1.
  for (const auto& [name, value] : fields)
    if (std::string r = atom_number_refusal(name, value, g.natoms); !r.empty()) return r;
  return {};
}

SelectionOutcome refused(core::Globals& g, std::string message, bool end_renumber_mode) {
  update_Qselected(g);
  SelectionOutcome out;
  out.refused = true;
  out.message = std::move(message);
  out.end_renumber_mode = end_renumber_mode;
  return out;
}

// Writes the flags without a bounds check, so both ends must have passed first_refusal. An empty
// range (to below from) sets nothing but still refreshes Qselected.
void add_range(core::Globals& g, int64_t from, int64_t to) {
  for (int64_t i = from; i <= to; ++i) g.selected[i] = true;
  update_Qselected(g);
}

}  // namespace

SelectionOutcome select_n1_n2(core::Globals& g, std::string_view n1_text,
                              std::string_view n2_text) {
  const int64_t n1 = field_number(n1_text);
  const bool n2_blank = base::Trim(n2_text).empty();
  // A blank n2 takes the value of n1, so it passes the check and the range holds one atom.
  const int64_t n2 = n2_blank ? n1 : field_number(n2_text);
  if (std::string r = first_refusal(g, {{"n1", n1}, {"n2", n2}}); !r.empty())
    return refused(g, std::move(r), true);
  add_range(g, n1, std::max(n1, n2));
  SelectionOutcome out;
  out.end_renumber_mode = true;
  out.redraw = true;
  return out;
}

SelectionOutcome select_n1_n2_n3(core::Globals& g, const core::MainWindowState& w,
                                 std::string_view n1_text, std::string_view n2_text,
                                 std::string_view n3_text) {
  const int64_t n1 = field_number(n1_text), n2 = field_number(n2_text), n3 = field_number(n3_text);
  // Equality is tested before the range, so 0, 0, 5 gets the bond message and not the one about
  // n1.
  if (n1 == n2 || n1 == n3 || n2 == n3) return refused(g, std::string(kBondFieldsMessage), true);
  if (std::string r = first_refusal(g, {{"n1", n1}, {"n2", n2}, {"n3", n3}}); !r.empty())
    return refused(g, std::move(r), true);

  const bool to_n1 = core::real_bond(g, w, n3, n1), to_n2 = core::real_bond(g, w, n3, n2);
  int64_t anchor = 0, other = 0;
  if (to_n1 && to_n2) {
    const double d1 = distance2(g, n3, n1), d2 = distance2(g, n3, n2);
    // The squared distances suffice for comparing. On a tie with n1 = 5 and n2 = 3, first is false
    // and atom 3 becomes the anchor.
    const bool first = d1 < d2 || (d1 == d2 && n1 < n2);
    anchor = first ? n1 : n2;
    other = first ? n2 : n1;
  } else if (to_n1 || to_n2) {
    anchor = to_n1 ? n1 : n2;
    other = to_n1 ? n2 : n1;
  }
  // With no anchor the selection is cleared, as it is when the side is found.
  select_bond_side(g, w, anchor, other);
  SelectionOutcome out;
  out.end_renumber_mode = true;
  out.redraw = true;
  if (anchor == 0) out.message = kNotBondedMessage;
  return out;
}

SelectionOutcome select_n1_n2_plain(core::Globals& g, std::string_view n1_text,
                                    std::string_view n2_text) {
  const int64_t n1 = field_number(n1_text), n2 = field_number(n2_text);
  if (std::string r = first_refusal(g, {{"n1", n1}, {"n2", n2}}); !r.empty())
    return refused(g, std::move(r), false);
  // No std::max here, unlike select_n1_n2: 7 and 3 add nothing, where that command would add atom
  // 7.
  add_range(g, n1, n2);
  SelectionOutcome out;
  out.redraw = true;
  return out;
}

}  // namespace vextal::interact
