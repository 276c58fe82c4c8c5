/*
 * Turns arrow keys in the n1 box into turns of the whole molecule or moves of the selected atoms,
 * and flips the check marks that choose between the two. The handlers change the globals and
 * window state directly, but hand marks, focus, deck rewriting and redrawing back in an outcome
 * for the caller to apply. Where the deck is about to be replaced, typed text is read first, and a
 * failed read stops the change to the molecule.
 */
#include "interact/tools_arrows.h"

#include <algorithm>

#include "base/convert.h"
#include "base/line_endings.h"
#include "base/symbols.h"
#include "base/text.h"
#include "core/geometry_internal.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::interact {

namespace {

constexpr std::string_view kEol = "\n";

std::string titled(std::string_view text) {
  return std::string(kArrowKeysTitle) + std::string(kEol) + std::string(kEol) + std::string(text);
}

// True once per window for element k, which it marks as used. An index past the array's end gives
// false, so that help is then not shown at all.
bool take_warning(core::MainWindowState& w, int64_t k) {
  if (k > w.Qwarning.ubound() || w.Qwarning[k]) return false;
  w.Qwarning[k] = true;
  return true;
}

}  // namespace

std::string arrow_move_help() {
  const std::string quote = "\"";
  const std::string ang(base::angstrom_sign);
  return titled(
      "If you wish to manipulate atom positions using the arrow keys, select the atoms "
      " to move, turn on " +
      quote + "allow arrow keys .." + quote +
      " under the Create menu and make sure "
      " you are in cartesian coordinates.  "
      "  It is also necessary to have the n1, n2 or n3 box have the focus as the "
      "other editfields interpret the arrow keys as cursor moves."
      " Each press moves (or, if shift key down, rotates) the atoms by 0.5 " +
      ang +
      " in the plane."
      " If you press the option key at the same time, the atoms are moved 0.1 " +
      ang +
      "."
      "  You do not need to be in creation mode to move atoms this way.");
}

ArrowModeOutcome allow_arrow_keys_Action(core::Globals& g, core::MainWindowState& w,
                                         const ArrowMarks& marks, bool cylinder_bonds_checked,
                                         const DeckTexts& deck) {
  ArrowModeOutcome out;
  out.marks = marks;
  out.marks.allow_arrow_keys = !marks.allow_arrow_keys;
  // Switching off stops here: rotation marks, deck and canvas mode stay as they are.
  if (!out.marks.allow_arrow_keys) return out;
  out.focus_n1 = true;
  out.marks.rotate = {};
  if (g.Qint) {
    const TypedRead typed = read_typed_deck(g, deck);
    append_message(out.message, typed.message);
    // Unreadable typed text stays as typed, and the deck stays a Z-matrix.
    if (typed.ok) {
      // read_typed_deck has already run internal_to_xyz if it read typed Z-matrix text, so the
      // conversion is needed here just for an untouched deck.
      if (!typed.read) append_message(out.message, core::internal_to_xyz(g).message);
      out.rewrite_deck = true;
      // The flags turn over after the read because read_typed_deck picks its reader by Qint; set
      // earlier, they would send Z-matrix text to the Cartesian reader.
      g.Qxyz = true;
      g.Qint = false;
      out.run_enabling_pass = true;
    }
  }
  out.select_mode = select_button_Action(g, w, cylinder_bonds_checked);
  return out;
}

ArrowModeOutcome rotate_using_arrows_Action(core::MainWindowState& w, const ArrowMarks& marks,
                                            int64_t index) {
  ArrowModeOutcome out;
  out.marks = marks;
  if (index < 1 || index > 3) return out;
  std::array<bool, 4>& r = out.marks.rotate;
  // Turning 1 or 3 off leaves the other marks alone: with 2 and 3 on, index 3 leaves just 2.
  r[index] = !r[index];
  const bool on = r[index];
  if (index == 1 && on) r[3] = false;
  if (index == 3 && on) r[1] = false;
  if (index == 2) {
    if (on) {
      r[3] = true;
    } else {
      r[1] = false;
      r[3] = false;
    }
  }
  if (out.marks.rotating()) out.marks.allow_arrow_keys = false;
  // The help also comes when the first choice turns a mark off.
  if (take_warning(w, kRotateHelpWarning)) out.message = std::string(kRotateHelp);
  return out;
}

ArrowKeyOutcome n1_input_KeyDown(core::Globals& g, core::MainWindowState& w, const ArrowKeys& keys,
                                 const ArrowMarks& marks, const DeckTexts& deck) {
  ArrowKeyOutcome out;
  if (w.Qshow_levels) return out;
  const int64_t h = keys.right ? 1 : keys.left ? -1 : 0;
  const int64_t v = keys.up ? 1 : keys.down ? -1 : 0;
  // Opposite signs cancel here, so when h and v are both set they agree and one signed t serves
  // both turns: right with up gives 2, left with down -2, left with up 0.
  if (h + v == 0) return out;

  if (marks.rotating()) {
    // Typed deck text is read first: the turn must start from it and the rewritten deck keep it.
    const TypedRead typed = read_typed_deck(g, deck);
    out.message = typed.message;
    if (!typed.ok) return out;
    // Left with Shift and Option goes from -10 to -1 to -0.1 degrees.
    double t = h < 0 || v < 0 ? -10.0 : 10.0;
    if (keys.shift) t /= 10;
    if (keys.option) t /= 10;
    if (h != 0) {
      if (marks.rotate[1]) g.rotate(0, 0, t, w);
      if (marks.rotate[3]) g.rotate(0, t, 0, w);
    }
    // Up and down turn about x whichever rotation mark is on; the choice of mark matters for h
    // alone.
    if (v != 0) g.rotate(t, 0, 0, w);
    // A Z-matrix does not change when the molecule turns, so only a Cartesian deck is behind.
    out.rewrite_deck = g.Qxyz;
    out.redraw = true;
    return out;
  }

  if (marks.allow_arrow_keys) {
    if (g.Qxyz) {
      const TypedRead typed = read_typed_deck(g, deck);
      if (!typed.ok) {
        out.refused = true;
        out.message = typed.message;
        return out;
      }
    }
    // Calls the five-argument atom-move overload, so this is no recursion.
    ArrowKeyOutcome moved = n1_input_KeyDown(g, w, keys, true, false);
    if (!moved.message.empty()) moved.message = titled(moved.message);
    return moved;
  }

  if (take_warning(w, kMoveHelpWarning)) out.message = arrow_move_help();
  return out;
}

std::string n1_input_Open() { return "1"; }

std::string n2_input_Open(std::string_view text_area) {
  const int64_t lines = base::CountFields(text_area, base::detect_line_ending(text_area));
  return base::str(std::max<int64_t>(lines, 1));
}

}  // namespace vextal::interact
