/*
 * Carries out the commands that free or fix atoms for optimisation, and toggles the two
 * positioning options for atoms n1 to n2. A flag command sets its switches, marks the chosen atoms
 * in the flag arrays of Globals, and only then has the deck writer turn those arrays into text.
 * Nothing here touches a window: flags in Globals and MainWindowState change at once, while
 * captions, text and messages travel back in the DeckOutcome.
 */
#include "core/deck_cleanup_flags.h"

#include <string>

#include "base/convert.h"
#include "base/numeric.h"
#include "base/text.h"
#include "core/deck_zmatrix_write.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::core {

namespace {

int64_t field_number(std::string_view text) { return base::itrunc(base::val(text)); }

bool is_hydrogen(std::string_view symbol) {
  return base::equals_nocase(symbol, "h") || base::equals_nocase(symbol, " H");
}

// The deck kind picks the array triple, so flags of the other kind keep their old values.
void set_flags(Globals& g, bool zmatrix, int64_t i, int64_t value) {
  if (zmatrix)
    g.oppr43[i] = g.oppa432[i] = g.oppt4321[i] = value;
  else
    g.oppx[i] = g.oppy[i] = g.oppz[i] = value;
}

// The coordinates the first atoms of a Z-matrix do not have stay fixed.
void fix_first_three(Globals& g, bool zmatrix, bool opt_all, int64_t i) {
  // The tests are cumulative: atom 1 meets all three, atom 2 the last two, atom 3 only the
  // dihedral one.
  if (zmatrix) {
    if (i == 1) g.oppr43[i] = 0;
    if (i <= 2) g.oppa432[i] = 0;
    if (i <= 3) g.oppt4321[i] = 0;
    return;
  }
  if (i == 1) g.oppx[i] = 0;
  // With opt_all, atom 2 keeps y and z and atom 3 keeps z, so only atom 1 is held.
  if (i == 1 || (!opt_all && i == 2)) g.oppy[i] = 0;
  if (i == 1 || (!opt_all && i <= 3)) g.oppz[i] = 0;
}

}  // namespace

DeckOutcome optimisation_flags(Globals& g, MainWindowState& w, FlagCommand command,
                               std::string_view text, std::string_view n1_text,
                               std::string_view n2_text, const CartesianWriteOptions& writer) {
  using enum FlagCommand;
  DeckOutcome out;
  // "Opt (n1-n2)" pushes one too: its regenerated deck replaces the text like the others'.
  out.push_undo = true;
  // The text is stored only while newtext is set, and clearing it keeps a second command from
  // overwriting that record with an already changed deck.
  if (command != OptNone && command != Convertall1 && g.newtext) {
    g.originaltext = std::string(text);
    g.newtext = false;
  }
  if (command == ConvertOptH || command == ConvertOptn1n2 || command == dont_opt_n1_n2) {
    w.Qselectbymouse = false;
    out.end_renumber_mode = true;
  }
  if (command == dont_opt_n1_n2) {
    out.force_planar_caption = std::string(kPlanarCaption);
    w.Qn1n2planar = false;
    out.force_sequential_caption = std::string(kSequentialCaption);
    w.Qn1n2sequential = false;
  }
  const bool ranged = command == ConvertOptn1n2 || command == dont_opt_n1_n2;
  const int64_t n1 = ranged ? field_number(n1_text) : 0;
  const int64_t n2 = ranged ? field_number(n2_text) : 0;
  // Atoms that are not chosen keep their flags, so commands add up: "Opt (H)" frees hydrogens
  // without fixing the carbons.
  const int64_t value =
      command == OptNone || command == dont_opt_selected || command == dont_opt_n1_n2 ? 0 : 1;

  const bool zmatrix = g.Qint;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    bool chosen = false;
    switch (command) {
      case OptNone:
      case Convertall1:
        chosen = true;
        break;
      case ConvertOptH:
        chosen = is_hydrogen(g.atom[i]);
        break;
      case Optimize_selected:
      case dont_opt_selected:
        chosen = g.selected[i];
        break;
      case ConvertOptn1n2:
      case dont_opt_n1_n2:
        // Both ends count: fields "3" and "5.8" give atoms 3, 4 and 5. Because i runs only from 1
        // to natoms, the fields need no bounds check of their own.
        chosen = i >= n1 && i <= n2;
        break;
    }
    if (chosen) set_flags(g, zmatrix, i, value);
    // Must follow set_flags, which may just have freed a coordinate that has to stay fixed. It
    // runs for unchosen atoms too.
    fix_first_three(g, zmatrix, command == Convertall1, i);
  }

  if (zmatrix) {
    out.text = Internal_To_Text(g);
  } else {
    // The whole Cartesian deck is kept besides its text, since the window needs its other requests
    // as well.
    out.cartesian = XYZ_To_Text(g, writer);
    out.text = out.cartesian->text;
  }
  out.text_matches_molecule = true;
  return out;
}

DeckOutcome force_positioning(MainWindowState& w, PositioningOption option,
                              std::string_view chksym) {
  DeckOutcome out;
  w.Qselectbymouse = false;
  out.end_renumber_mode = true;
  const bool sequential = option == PositioningOption::sequential;
  // A reference, so the toggle below writes straight into the window state's own flag.
  bool& on = sequential ? w.Qn1n2sequential : w.Qn1n2planar;
  const std::string_view plain = sequential ? kSequentialCaption : kPlanarCaption;
  std::string caption(plain);
  if (on) {
    on = false;
  } else {
    on = true;
    caption = std::string(chksym) + caption;
    // The explanation appears only on switching on; switching off just restores the plain caption.
    out.messages.push_back(
        sequential ? "This option forces all atoms with numbers >=n1 and <=n2 to be positioned"
                     " using internal coords referenced by the three atoms immediately "
                     "preceeding these atoms in number.  Flip internal-->xyz-->internal to "
                     "activate."
                   : "This option forces all atoms with numbers >=n1 and <=n2 to be positioned"
                     " using diherdral angles of 0 or 180.  The choice will be determined by "
                     "context.  Flip internal-->xyz-->internal to activate.");
  }
  (sequential ? out.force_sequential_caption : out.force_planar_caption) = std::move(caption);
  return out;
}

}  // namespace vextal::core
