/*
 * Moves or drops atom lines by rearranging the molecule's per-atom arrays and writing the deck
 * anew, so the text itself is never cut or spliced. A tool reads the text into the molecule, marks
 * atoms in a vector indexed by atom number, and turns the marks into a list of old numbers in
 * their new order. That list drives reorder_atoms and then goes back to the caller with the new
 * deck. The marks must be taken before the reordering, because it renumbers the atoms and can
 * lower natoms. A refusal returns the caller's own text before anything is rearranged.
 */
#include "core/deck_lines.h"

#include <cstdint>
#include <vector>

#include "base/array.h"
#include "base/line_endings.h"
#include "core/deck_cartesian_read.h"
#include "core/deck_cartesian_write.h"
#include "core/globals.h"
#include "core/symbols.h"

namespace vextal::core {

namespace {

constexpr const char* kArchive = "This appears to be an arc file, please do conversion";
constexpr const char* kConvert =
    "Please convert to Cartesian coordinates before selecting this option";
constexpr const char* kNoneSelected = "no atoms were selected, and no action was taken";
constexpr const char* kNoneMarked =
    "no atoms were marked for optimization, and no action was taken";
constexpr const char* kAllSelected = "all atoms were selected, so none were removed";

DeckToolResult unchanged(std::string_view text, std::string message) {
  return {std::string(text), true, std::move(message), {}, {}};
}

// Reads the deck into the molecule. On a refusal fills `out` and returns false; a deck
// without atoms counts as one with nothing chosen.
bool read_deck(Globals& g, std::string_view text, std::string_view given, DeckToolResult& out,
               const char* nothing_message) {
  // The reader parses `text`, but a refusal hands back `given`. The two differ in remove_selected,
  // which parses a copy with converted line ends and must return the user's text as it was.
  const DeckReadResult r = Collect_Cartesian(g, text);
  if (r.ok) return true;
  switch (r.refusal) {
    case DeckRefusal::archive:
      out = unchanged(given, kArchive);
      break;
    case DeckRefusal::zmatrix_deck:
      out = unchanged(given, kConvert);
      break;
    case DeckRefusal::no_atoms:
      // With no atoms in the molecule either, the tool's own wording is used, which may be empty
      // to stay silent. If the molecule still holds atoms, the reader's reason is shown instead.
      out = unchanged(given, g.natoms == 0 ? nothing_message : r.message);
      break;
    default:
      out = unchanged(given, r.message);
  }
  return false;
}

template <typename T>
void permute(base::Array<T>& a, const std::vector<int64_t>& order) {
  // The values are gathered first because writing in place would overwrite entries that a later
  // position still needs. The order {3, 1} on A, B, C gives C, A in slots 1 and 2; slot 3 keeps
  // its old C, since slots past the order's length are not touched.
  std::vector<T> moved;
  moved.reserve(order.size());
  for (int64_t k : order) moved.push_back(a[k]);
  for (size_t i = 0; i < moved.size(); ++i) a[static_cast<int64_t>(i) + 1] = std::move(moved[i]);
}

// The same for an array sized by its own command, when it holds every atom of the order.
template <typename T>
void permute_if_sized(base::Array<T>& a, const std::vector<int64_t>& order) {
  // One atom number past the upper bound leaves the array wholly as it is, so it is never indexed
  // beyond its end nor reordered in part.
  for (int64_t k : order)
    if (k > a.ubound()) return;
  permute(a, order);
}

// Puts atoms order[0], order[1], ... (old numbers) at 1, 2, ...; atoms left out are dropped.
void reorder_atoms(Globals& g, const std::vector<int64_t>& order) {
  // The arrays here must all be permuted by the same order, or an atom would end up with another's
  // coordinates, flags or charge. Per-atom data added to the molecule needs its line here too.
  permute(g.atom, order);
  permute(g.x, order);
  permute(g.y, order);
  permute(g.z, order);
  permute(g.oppx, order);
  permute(g.oppy, order);
  permute(g.oppz, order);
  permute(g.atomcharge, order);
  permute(g.atom_valence, order);
  permute(g.residuename, order);
  permute(g.selected, order);
  permute_if_sized(g.atomcharge_merged, order);
  permute_if_sized(g.residue_number_pointer, order);
  g.natoms = static_cast<int64_t>(order.size());
  // These two are worked out afresh instead of being permuted: n4 is the atom's own new number,
  // and Qoppatom needs all three flags above zero, so flags of 1, 1, -1 give false. The loop
  // therefore has to follow the permuting of the flags and the new natoms.
  for (int64_t i = 1; i <= g.natoms; ++i) {
    g.n4[i] = i;
    g.Qoppatom[i] = g.oppx[i] > 0 && g.oppy[i] > 0 && g.oppz[i] > 0;
  }
  g.assign_vanderwalls();
}

// The atoms not chosen, then the chosen ones (or the other way round), each group in order.
std::vector<int64_t> two_groups(const std::vector<bool>& chosen, bool chosen_first) {
  // The first pass collects the group that goes in front, the second the rest, each by rising atom
  // number. With atoms 2 and 4 chosen out of 4, the order is 2, 4, 1, 3 when the chosen go first
  // and 1, 3, 2, 4 otherwise. Slot 0 stands for no atom and is skipped.
  std::vector<int64_t> order;
  order.reserve(chosen.size());
  for (int pass = 0; pass < 2; ++pass) {
    const bool want = (pass == 0) == chosen_first;
    for (size_t i = 1; i < chosen.size(); ++i)
      if (chosen[i] == want) order.push_back(static_cast<int64_t>(i));
  }
  return order;
}

// Marks here mean removal. With atom 2 of 3 marked the order is 1, 3, and its length of 2 becomes
// the new natoms.
std::vector<int64_t> kept(const std::vector<bool>& removed) {
  std::vector<int64_t> order;
  for (size_t i = 1; i < removed.size(); ++i)
    if (!removed[i]) order.push_back(static_cast<int64_t>(i));
  return order;
}

// Tests the atoms under their present numbers and leaves the molecule alone. The vector has natoms
// + 1 slots so that it can be indexed by atom number directly; `count` is reset here, so the
// caller's starting value does not matter.
template <typename Pred>
std::vector<bool> choose(const Globals& g, Pred pred, int64_t& count) {
  std::vector<bool> chosen(static_cast<size_t>(g.natoms) + 1, false);
  count = 0;
  for (int64_t i = 1; i <= g.natoms; ++i)
    if (pred(i)) chosen[static_cast<size_t>(i)] = true, ++count;
  return chosen;
}

// The limit is passed in because after a removal natoms no longer covers the old slots, whose
// selection flags would otherwise stay set.
void clear_selection(Globals& g, int64_t upto) {
  for (int64_t i = 1; i <= upto; ++i) g.selected[i] = false;
}

// Must run after reorder_atoms, since the text is produced from the molecule as it then stands.
DeckToolResult written(const Globals& g, std::vector<int64_t> order) {
  DeckToolResult out{cartesian_deck_text(g), false, {}, {}, {}};
  out.order = std::move(order);
  return out;
}

}  // namespace

DeckToolResult move_marked(Globals& g, std::string_view text, const LineMarker& mark, bool to_top) {
  DeckToolResult out;
  if (!read_deck(g, text, text, out, kNoneSelected)) return out;
  LineMarks marks = mark(g);
  // The marks must cover slot 0 and each atom; a vector of another size is treated as nothing
  // chosen, which also keeps the indexing below within bounds.
  if (marks.refusal.empty() && marks.chosen.size() != static_cast<size_t>(g.natoms) + 1)
    marks.refusal = kNoneSelected;
  int64_t count = 0;
  if (marks.refusal.empty())
    for (int64_t i = 1; i <= g.natoms; ++i) count += marks.chosen[static_cast<size_t>(i)] ? 1 : 0;
  if (marks.refusal.empty() && count == 0) marks.refusal = kNoneSelected;
  if (!marks.refusal.empty()) {
    // The marker's notes are handed on with a refusal too, so the user still sees them before the
    // message.
    out = unchanged(text, marks.refusal);
    out.notes = std::move(marks.notes);
    return out;
  }
  // The flags are set while the old numbers still hold, because `chosen` is indexed by them; the
  // reordering then carries each flag along with its atom.
  for (int64_t i = 1; i <= g.natoms; ++i) {
    const int64_t f = marks.chosen[static_cast<size_t>(i)] ? marks.chosen_flag : marks.other_flag;
    g.oppx[i] = g.oppy[i] = g.oppz[i] = f;
  }
  clear_selection(g, g.natoms);
  std::vector<int64_t> order = two_groups(marks.chosen, to_top);
  reorder_atoms(g, order);
  out = written(g, std::move(order));
  out.notes = std::move(marks.notes);
  return out;
}

DeckToolResult SelToBot(Globals& g, std::string_view text, bool creation_mode) {
  DeckToolResult out;
  if (!read_deck(g, text, text, out, creation_mode ? "" : kNoneSelected)) return out;
  int64_t count = 0;
  const auto chosen = choose(
      g, [&](int64_t i) { return g.selected[i]; }, count);
  if (count == 0 && !creation_mode) return unchanged(text, kNoneSelected);
  // With atoms 2 and 3 of 5 selected the order is 1, 4, 5, 2, 3, and `selected` is permuted with
  // the rest, leaving 4 and 5 selected. In creation mode with nothing selected the order is 1 to
  // 5, and the deck is still written anew.
  std::vector<int64_t> order = two_groups(chosen, false);
  reorder_atoms(g, order);
  g.Qselected = true;
  return written(g, std::move(order));
}

DeckToolResult SelToTop(Globals& g, std::string_view text) {
  DeckToolResult out;
  if (!read_deck(g, text, text, out, kNoneSelected)) return out;
  int64_t count = 0;
  const auto chosen = choose(
      g, [&](int64_t i) { return g.selected[i]; }, count);
  if (count == 0) return unchanged(text, kNoneSelected);
  std::vector<int64_t> order = two_groups(chosen, true);
  reorder_atoms(g, order);
  g.Qselected = true;
  return written(g, std::move(order));
}

DeckToolResult HtoBot(Globals& g, std::string_view text, bool creation_mode) {
  DeckToolResult out;
  if (!read_deck(g, text, text, out, creation_mode ? "" : kNoneSelected)) return out;
  int64_t count = 0;
  const auto chosen = choose(
      g, [&](int64_t i) { return same_symbol(g.atom[i], "h"); }, count);
  // The hydrogens are the selection while they move; none is left selected afterwards.
  const int64_t n = g.natoms;
  // Comes before the count test so that a deck without hydrogens loses its selection as well.
  // `chosen` already holds the hydrogens, so nothing needed below is lost.
  clear_selection(g, n);
  if (count == 0 && !creation_mode) return unchanged(text, kNoneSelected);
  std::vector<int64_t> order = two_groups(chosen, false);
  reorder_atoms(g, order);
  g.Qselected = false;
  return written(g, std::move(order));
}

DeckToolResult opttobot(Globals& g, std::string_view text, bool creation_mode) {
  DeckToolResult out;
  if (!read_deck(g, text, text, out, creation_mode ? "" : kNoneMarked)) return out;
  int64_t count = 0;
  // A single non-zero flag is enough here, unlike Qoppatom, which wants all three positive: an
  // atom with flags 0, 0, -1 moves.
  const auto chosen = choose(
      g, [&](int64_t i) { return g.oppx[i] != 0 || g.oppy[i] != 0 || g.oppz[i] != 0; }, count);
  if (count == 0 && !creation_mode) return unchanged(text, kNoneMarked);
  std::vector<int64_t> order = two_groups(chosen, false);
  reorder_atoms(g, order);
  g.Qselected = false;
  return written(g, std::move(order));
}

DeckToolResult remove_selected(Globals& g, std::string_view text, bool creation_mode,
                               std::string_view native_eol) {
  const std::string converted = base::replace_line_endings(text, native_eol);
  DeckToolResult out;
  if (!read_deck(g, converted, text, out, creation_mode ? "" : kNoneSelected)) return out;
  // Set once the deck has been accepted, so a deck the reader refuses leaves the line end in force
  // alone, and before the new deck is written with it.
  g.rtrn = std::string(native_eol);
  int64_t count = 0;
  const auto chosen = choose(
      g, [&](int64_t i) { return g.selected[i]; }, count);
  if (count == 0 && !creation_mode) return unchanged(text, kNoneSelected);
  // The old count is kept because reorder_atoms lowers natoms. Removing 2 of 5 atoms leaves natoms
  // at 3 while slots 4 and 5 still hold old flags, so the clearing must run to 5.
  const int64_t n = g.natoms;
  std::vector<int64_t> order = kept(chosen);
  reorder_atoms(g, order);
  clear_selection(g, n);
  g.Qselected = false;
  return written(g, std::move(order));
}

DeckToolResult remove_unselected(Globals& g, std::string_view text, bool creation_mode) {
  DeckToolResult out;
  if (!read_deck(g, text, text, out, creation_mode ? "" : kAllSelected)) return out;
  int64_t count = 0;
  // The test is turned round: the marked atoms are those to drop, so a count of zero means that
  // all atoms are selected.
  const auto chosen = choose(
      g, [&](int64_t i) { return !g.selected[i]; }, count);
  if (count == 0 && !creation_mode) return unchanged(text, kAllSelected);
  const int64_t n = g.natoms;
  std::vector<int64_t> order = kept(chosen);
  reorder_atoms(g, order);
  clear_selection(g, n);
  g.Qselected = false;
  return written(g, std::move(order));
}

DeckToolResult remove_dummies(Globals& g, std::string_view text) {
  DeckToolResult out;
  if (!read_deck(g, text, text, out, "")) return out;
  const int64_t n = g.natoms;
  // Clearing before the search covers the case without dummies too. The reordering then has just
  // false flags to carry, so no second clearing is needed.
  clear_selection(g, n);
  int64_t count = 0;
  const auto chosen = choose(
      g, [&](int64_t i) { return same_symbol(g.atom[i], "x") || same_symbol(g.atom[i], "xx"); },
      count);
  if (count == 0) return unchanged(text, "");
  std::vector<int64_t> order = kept(chosen);
  reorder_atoms(g, order);
  g.Qselected = false;
  return written(g, std::move(order));
}

}  // namespace vextal::core
